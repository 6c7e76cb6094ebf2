/*
 * Checks the weapons' damage rows from the number to the pixels: how totals are written, when they
 * are reset, how bars are scaled and where text and bars land in a rendered picture. Damage given
 * to a row changes its total and text at once, but its bar waits for the panel's next layout,
 * which tests either call directly or reach by running frames. Each row keeps a total for the wave
 * and another for the landing. The cool-down ring of a weapon icon is checked at the end.
 */
#include "WeaponFixture.h"
#include "../engine/render/ScreenshotRig.h"
#include "content/DevArsenal.h"
#include "engine/app/App.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/Text.h"
#include "weapons/WeaponCDIcon.h"
#include "weapons/WeaponDamageSettlementManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Type = WeaponDamageSliderType;

TEST(WeaponDamageTextTest, ShowsOneDecimal)
{
    struct Case {
        float damage;
        const char* text;
    };
    // Values are rounded to tenths: 4.56 is 45.6 tenths, so 46 and "4.6", while 0.04 is 0.4 tenths
    // and reads "0.0". A value that is not a number also reads "0.0".
    const Case cases[] = {{4.56f, "4.6"}, {4.52f, "4.5"}, {0, "0.0"}, {0.04f, "0.0"}, {12345.67f, "12345.7"},
                          {NAN, "0.0"}};
    for (const Case& c : cases)
        EXPECT_EQ(WeaponDamageSlider::FormatDamage(c.damage), c.text) << c.damage;
    // Every size and sign reads as the C library's "%.1f" of the rounded tenths.
    for (const double magnitude : {1e-3, 0.05, 0.95, 7.0, 99.95, 1e4, 123456.75, 1e9, 9.99e13, 1e14, 5e15, 1e300}) {
        // The factors give values just above and just below each magnitude, and both signs are
        // tried. 0.05 is half a tenth and rounds away from zero to "0.1"; -0.001 rounds to a
        // negative zero, which prints as "-0.0".
        for (const double damage : {magnitude, -magnitude, magnitude * 1.0001, -magnitude * 0.9999}) {
            // 1e300 prints as 301 digits with a point, a decimal and perhaps a sign, which fits
            // easily.
            char expected[400];
            std::snprintf(expected, sizeof expected, "%.1f", std::round(damage * 10) / 10);
            EXPECT_EQ(WeaponDamageSlider::FormatDamage(damage), expected) << damage;
        }
    }
}

// The row's text keeps "#0.0" below 1000 and shortens longer totals to one decimal and a unit.
TEST(WeaponDamageTextTest, TheRowShortensLongTotals)
{
    struct Case {
        double damage;
        const char* text;
    };
    // The unit is chosen after rounding: 999.94 stays "999.9", but 999.96 would read 1000.0 and so
    // becomes "1.0k". The same happens at 999951 and at 999.96e12, where the units end and an
    // exponent takes over. Infinity reads "0.0", as NaN does.
    const Case cases[] = {{0, "0.0"},          {4.56f, "4.6"},         {999.5, "999.5"},     {999.94, "999.9"},
                          {999.96, "1.0k"},    {13800, "13.8k"},       {138000, "138.0k"},   {999949, "999.9k"},
                          {999951, "1.0M"},    {16012800, "16.0M"},    {999.9e6, "999.9M"},  {2.5e9, "2.5B"},
                          {7.1e12, "7.1T"},    {999.96e12, "1.0e15"},  {1.2e15, "1.2e15"},   {3.4e38, "3.4e38"},
                          {NAN, "0.0"},        {INFINITY, "0.0"}};
    for (const Case& c : cases)
        EXPECT_EQ(WeaponDamageSlider::ShortDamage(c.damage), c.text) << c.damage;
}

class WeaponStatisticsTest : public WeaponFixture {
protected:
    WeaponDamageSlider& Row(Type type) { return *WeaponDamageSlider::SliderOf(type); }
    WeaponDamageSettlementManager& Panel() { return *WeaponDamageSettlementManager::instance; }
};

TEST_F(WeaponStatisticsTest, ARowIsShownWhileItsWeaponIsUnlockedAndCountsEvenWhenHidden)
{
    LandWith(true, false, true, false);
    // Indexed by the row type's value, so the order must follow the enum: gun, missile, laser,
    // lightning, tesla tower.
    const bool shown[] = {false, true, false, true, false};
    for (int t = 0; t < WeaponDamageSlider::typeCount; ++t) {
        const float scale = Row(static_cast<Type>(t)).transform().localScale.x;
        EXPECT_FLOAT_EQ(scale, shown[t] ? WeaponDamageSlider::shownScale : 0) << WeaponDamageSlider::TypeName(static_cast<Type>(t));
    }
    WeaponDamageSlider& laser = Row(Type::laser);
    // The laser is locked and its row scaled to 0, yet its damage must be added and written, so
    // the total is right when the row appears.
    laser.DealDamage(4.56f);
    EXPECT_EQ(laser.damageTotalText->text, "4.6");
    DataManager::weaponLaserUnlocked = true;
    Rebuild();
    EXPECT_FLOAT_EQ(laser.transform().localScale.x, WeaponDamageSlider::shownScale) << "shown after the purchase";
}

// Bars are measured against the best total of the landing, but never against less than 1.
TEST_F(WeaponStatisticsTest, BarsCompareWithTheBestTotalAndNeverWithLessThanOne)
{
    LandWith(false, false, false, false);
    auto barWidth = [this](Type t) { return Row(t).damageSliderImage->gameObject().GetComponent<RectTransform>()->sizeDelta.x; };
    // Alone on the board 0.5 would be the best total and fill the bar; measured against the floor
    // of 1 it gets half of 200.
    Row(Type::missile).DealDamage(0.5f);
    Panel().UpdateDamageSliders();
    EXPECT_FLOAT_EQ(barWidth(Type::missile), 100) << "half of 1";
    Row(Type::gun).DealDamage(40);
    // The missile's total becomes 0.5 + 9.5 = 10, a quarter of the gun's 40, hence 50 of 200.
    Row(Type::missile).DealDamage(9.5f);
    Panel().UpdateDamageSliders();
    EXPECT_FLOAT_EQ(barWidth(Type::gun), 200) << "the best has the whole bar";
    EXPECT_FLOAT_EQ(barWidth(Type::missile), 50);
    EXPECT_FLOAT_EQ(barWidth(Type::laser), 0);
    WeaponDamageSlider& gun = Row(Type::gun);
    EXPECT_FLOAT_EQ(gun.damageSliderImage->transform().localPosition.x, 0);
    EXPECT_FLOAT_EQ(gun.damageSliderImage->gameObject().GetComponent<RectTransform>()->sizeDelta.y, 50);
    // The label makes room for the bar: it sits at -137 beside a full bar and at 60 beside an
    // empty one.
    EXPECT_FLOAT_EQ(gun.damageTotalText->transform().localPosition.x, -137);
    EXPECT_FLOAT_EQ(Row(Type::laser).damageTotalText->transform().localPosition.x, 60);
}

TEST_F(WeaponStatisticsTest, TheRowsAreLaidOutEvery31stFrame)
{
    LandWith(false, false, false, false);
    Row(Type::gun).DealDamage(5);
    // Starting the count at 0 fixes when the next layout comes: 30 frames leave the bar as it was
    // and the 31st updates it.
    Panel().frameIndex = 0;
    auto width = [this] { return Row(Type::gun).damageSliderImage->gameObject().GetComponent<RectTransform>()->sizeDelta.x; };
    const float before = width();
    runtime->RunFrames(30, frame);
    EXPECT_FLOAT_EQ(width(), before);
    runtime->Frame(frame);
    EXPECT_FLOAT_EQ(width(), 200);
}

// Through the level file's waves: every wave begins with the rows at 0 and the maximum at 1,
// while the rows' landing totals add the waves up; a new landing starts those again and leaves
// the rows to the next wave.
TEST_F(WeaponStatisticsTest, TheTotalsRestartWithEveryWaveAndTheLandingKeepsTheirSum)
{
    // Uses Land() and leaves the spawn timer alone, because this test needs the level's own waves
    // and working guns.
    Land();
    MonsterManager& director = *MonsterManager::instance;
    WeaponDamageSlider& gun = Row(Type::gun);
    // Dealt before the first wave, so the first reset has something to clear and the landing total
    // has a known start.
    Row(Type::teslaTower).DealDamage(500);
    Panel().UpdateDamageSliders();
    ASSERT_FLOAT_EQ(Panel().damageMax, 500);
    Time::SetTimeScale(4);
    double waves = 500;
    for (int wave = 0; wave < 3; ++wave) {
        const int32_t index = director.waveIndex;
        float before = 0;
        const bool begun = RunUntil([&] {
            if (director.waveIndex != index)
                return true;
            // The row is already cleared when the new wave index shows, so its total is noted at
            // every check and the last note is the finished wave's.
            before = gun.damageTotal;
            return false;
        }, 120);
        ASSERT_TRUE(begun) << "wave " << wave;
        // Nothing has come down before the first wave begins, so the guns are expected to have
        // dealt damage only from the second turn on.
        if (wave > 0) {
            EXPECT_GT(before, 0) << "the guns fought wave " << wave;
        }
        waves += before;
        for (int t = 0; t < WeaponDamageSlider::typeCount; ++t) {
            EXPECT_FLOAT_EQ(Row(static_cast<Type>(t)).damageTotal, 0) << "wave " << wave << ", " << t;
            EXPECT_EQ(Row(static_cast<Type>(t)).damageTotalText->text, "0.0") << "wave " << wave << ", " << t;
        }
        EXPECT_FLOAT_EQ(Panel().damageMax, 1) << "wave " << wave;
        // The noted totals are samples of a float, so the sum may differ by a thousandth; on the
        // opening 500 that is 0.5.
        EXPECT_NEAR(WeaponDamageSettlementManager::DamageTotal(), waves, 1e-3 * waves) << "wave " << wave;
    }
    Time::SetTimeScale(1);
    // Three wave resets have cleared the tower's row, but its landing total still holds what was
    // dealt at the start.
    EXPECT_DOUBLE_EQ(Row(Type::teslaTower).landingDamageTotal, 500);
    // The gun's row must be above 0 here, or a row that was kept could not be told from one that
    // was cleared.
    ASSERT_TRUE(RunUntil([&] { return gun.damageTotal > 0; }, 30));
    const float wave = gun.damageTotal;
    // Switching the base off and on begins a new landing, which clears the landing totals and
    // leaves the rows alone.
    Base::instance->SwitchOff();
    Base::instance->SwitchOn();
    EXPECT_DOUBLE_EQ(WeaponDamageSettlementManager::DamageTotal(), 0);
    EXPECT_FLOAT_EQ(gun.damageTotal, wave) << "the row waits for the next wave";
}

TEST_F(WeaponStatisticsTest, ALongTotalIsShortenedOnItsRow)
{
    LandWith(false, false, false, false);
    WeaponDamageSlider& gun = Row(Type::gun);
    gun.DealDamage(13800);
    EXPECT_EQ(gun.damageTotalText->text, "13.8k");
    // DealDamage() adds to the total, so the first 13800 is taken off to arrive at 16012800. Both
    // amounts are whole numbers below 2^24, which a float holds exactly.
    gun.DealDamage(16012800 - 13800);
    EXPECT_EQ(gun.damageTotalText->text, "16.0M");
    EXPECT_DOUBLE_EQ(gun.landingDamageTotal, 16012800);
}

// The rows drawn on a 1920 x 1080 screen (one canvas unit a pixel): each total is drawn on one
// line inside its label, clear of the icon and left of the bar, at a full, half and empty bar.
class WeaponStatisticsShotTest : public WeaponStatisticsTest {
protected:
    void TearDown() override
    {
        // The screen size is shared by all tests, so the larger one must not outlast this fixture.
        Screen::SetSize(1280, 720);
        WeaponStatisticsTest::TearDown();
    }
    // Renders the current scene for one frame and reads the saved picture back. The shot number in
    // the file name keeps the pictures apart.
    PixelImage Shoot(int shot)
    {
        AppOptions options;
        options.width = 1920;
        options.height = 1080;
        options.frames = 1;
        options.screenshotPath = (saveDir / ("statistics" + std::to_string(shot) + ".png")).string();
        // The last argument of 0 keeps a video driver that the environment has already chosen.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        EXPECT_EQ(App::Run(*runtime, options), 0);
        return PixelImage::Load(options.screenshotPath);
    }
};

struct ScreenBox {
    float minX, minY, maxX, maxY;
};

ScreenBox BoxOf(const GameObject& element)
{
    const UiPlacement at = UiLayout::Place(*element.GetComponent<RectTransform>());
    const Vector2 a = at.ToScreen(at.localMin), b = at.ToScreen(at.localMax);
    // The corners may swap sides on the way to the screen, for example when y is flipped, so they
    // are sorted again.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

TEST_F(WeaponStatisticsShotTest, EveryTotalFitsBetweenTheIconAndTheBar)
{
    struct Shown {
        Type type;
        double damage;
        const char* text;
    };
    // The widest texts of each unit at a full bar, about half a bar and an empty one.
    const std::vector<std::vector<Shown>> shots = {
        {{Type::gun, 16012800, "16.0M"}, {Type::missile, 8006400, "8.0M"}, {Type::laser, 0, "0.0"}},
        {{Type::missile, 999.9e6, "999.9M"}, {Type::laser, 500e6, "500.0M"}, {Type::gun, 999.9e3, "999.9k"}},
    };
    DataManager::weaponMissileUnlocked = DataManager::weaponLaserUnlocked = true;
    Land();
    HoldWaves();
    Screen::SetSize(1920, 1080);
    for (size_t shot = 0; shot < shots.size(); ++shot) {
        for (const Shown& row : shots[shot]) {
            // Totals add up, so the row is cleared first; otherwise the second picture would
            // include the first one's damage.
            Row(row.type).ResetDamageValue();
            Row(row.type).DealDamage(static_cast<float>(row.damage));
            ASSERT_EQ(Row(row.type).damageTotalText->text, row.text);
        }
        // The maximum goes back to 1 once the rows are filled, and the layout then finds the best
        // of this picture alone: 8006400 of 16012800 is half a bar.
        Panel().ResetDamageMaxValue();
        Panel().UpdateDamageSliders();
        // Keeps the periodic layout from falling into the one frame that is rendered.
        Panel().frameIndex = 0;
        const PixelImage picture = Shoot(static_cast<int>(shot));
        ASSERT_EQ(picture.width, 1920);
        for (const Shown& shown : shots[shot]) {
            WeaponDamageSlider& row = Row(shown.type);
            const ScreenBox label = BoxOf(row.damageTotalText->gameObject());
            const ScreenBox bar = BoxOf(row.damageSliderImage->gameObject());
            const ScreenBox icon = BoxOf(row.spriteRenderer->gameObject());
            const ScreenBox whole = BoxOf(row.gameObject());
            // The text is the only near-white ink on the row: the bars, the well and the ground
            // behind are darker in one channel at least.
            int ink = 0;
            // The limits start the wrong way round, so the first ink pixel sets both. Without any
            // ink the count below fails.
            float left = 1e9f, right = -1e9f;
            // The search covers the row from the icon to its right end and two pixels above and
            // below the label, so text that spills out of the label is found too.
            for (int y = static_cast<int>(label.minY) - 2; y <= static_cast<int>(label.maxY) + 2; ++y) {
                for (int x = static_cast<int>(icon.maxX) + 1; x <= static_cast<int>(whole.maxX); ++x) {
                    const Color p = ScreenPixel(picture, x, y);
                    // The darkest channel decides: white text passes in all three, while a bright
                    // but coloured pixel fails in one of them.
                    if (std::min({p.r, p.g, p.b}) < 0.6f)
                        continue;
                    ++ink;
                    left = std::min(left, static_cast<float>(x));
                    right = std::max(right, static_cast<float>(x));
                }
            }
            EXPECT_GT(ink, 30) << shown.text << " is drawn";
            // One pixel is allowed on each side for the soft edges of the letters.
            EXPECT_GE(left, label.minX - 1) << shown.text << " stays in its label";
            EXPECT_LE(right, label.maxX + 1) << shown.text << " stays in its label";
            EXPECT_GT(left, icon.maxX + 2) << shown.text << " clears the icon";
            // An empty bar has no edge to keep clear of, and the gun's 999.9k against 999.9M gives
            // only 0.2 of 200 units.
            if (bar.maxX - bar.minX >= 1) {
                EXPECT_LT(right, bar.minX - 1) << shown.text << " ends left of the bar";
            }
        }
    }
}

TEST_F(WeaponStatisticsTest, TheCoolDownRingDrawsTheArcOfTheFill)
{
    struct Case {
        float fill;
        int points;
    };
    // The fill is held between 0 and 1 and gives 30 points a turn, rounded down: 0.99 is 29.7, so
    // 29. NaN draws nothing.
    const Case cases[] = {{-0.5f, 0}, {0, 0}, {0.5f, 15}, {0.99f, 29}, {1, 30}, {3, 30}, {NAN, 0}};
    Load();
    GameObject& object = Instantiate(*Resources::LoadTemplate("Prefab/WeaponCDPercentCircleIcon"), {1, 0, 1},
                                     Quaternion::identity());
    WeaponCDIcon& icon = *object.GetComponent<WeaponCDIcon>();
    ASSERT_TRUE(icon.lineRenderer);
    LineRenderer& line = *icon.lineRenderer;
    icon.SetRadiusMultiplier(2);
    // All cases use the same icon, so the line must also shrink again, as from 30 points to none
    // at the end.
    for (const Case& c : cases) {
        icon.SetCDCircle(c.fill);
        ASSERT_EQ(line.positionCount(), c.points) << c.fill;
        EXPECT_EQ(icon.pointCount, c.points);
        for (const Vector3 p : line.positions)
            EXPECT_NEAR(p.magnitude(), 0.3f, 1e-5f);
        if (c.points > 0) {
            // The arc begins a quarter turn back, at -90 degrees, where the sine is -1 and z is
            // the whole radius of 0.3.
            EXPECT_NEAR(line.positions.front().z, -0.3f, 1e-5f) << "starts at -z";
        }
    }
    icon.SetCDCircle(1);
    // Thirty points have 29 gaps, and the full turn is divided by 29, so the last point falls on
    // the first.
    EXPECT_NEAR(Vector3::Distance(line.positions.front(), line.positions.back()), 0, 1e-5f) << "closed";
    // Point 15 is at 360 * 15 / 29 - 90 = 96.2 degrees, which puts z at about 0.298; dividing by
    // 30 would give 0.3 and fail.
    EXPECT_NEAR(line.positions[15].z, 0.3f * std::sin(2 * Mathf::PI * 15 / 29 - Mathf::PI / 2), 1e-5f);
}

} // namespace
