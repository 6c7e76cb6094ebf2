#include "WeaponFixture.h"
#include "content/DevArsenal.h"
#include "engine/ui/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/Text.h"
#include "weapons/WeaponCDIcon.h"
#include "weapons/WeaponDamageSettlementManager.h"

#include <cmath>

namespace {

using Type = WeaponDamageSliderType;

TEST(WeaponDamageTextTest, ShowsOneDecimal)
{
    struct Case {
        float damage;
        const char* text;
    };
    const Case cases[] = {{4.56f, "4.6"}, {4.52f, "4.5"}, {0, "0.0"}, {0.04f, "0.0"}, {12345.67f, "12345.7"},
                          {NAN, "0.0"}};
    for (const Case& c : cases)
        EXPECT_EQ(WeaponDamageSlider::FormatDamage(c.damage), c.text) << c.damage;
}

class WeaponStatisticsTest : public WeaponFixture {
protected:
    WeaponDamageSlider& Row(Type type) { return *WeaponDamageSlider::SliderOf(type); }
    WeaponDamageSettlementManager& Panel() { return *WeaponDamageSettlementManager::instance; }
};

TEST_F(WeaponStatisticsTest, ARowIsShownWhileItsWeaponIsUnlockedAndCountsEvenWhenHidden)
{
    LandWith(true, false, true, false);
    const bool shown[] = {false, true, false, true, false};
    for (int t = 0; t < WeaponDamageSlider::typeCount; ++t) {
        const float scale = Row(static_cast<Type>(t)).transform().localScale.x;
        EXPECT_FLOAT_EQ(scale, shown[t] ? WeaponDamageSlider::shownScale : 0) << WeaponDamageSlider::TypeName(static_cast<Type>(t));
    }
    WeaponDamageSlider& laser = Row(Type::laser);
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
    Row(Type::missile).DealDamage(0.5f);
    Panel().UpdateDamageSliders();
    EXPECT_FLOAT_EQ(barWidth(Type::missile), 100) << "half of 1";
    Row(Type::gun).DealDamage(40);
    Row(Type::missile).DealDamage(9.5f);
    Panel().UpdateDamageSliders();
    EXPECT_FLOAT_EQ(barWidth(Type::gun), 200) << "the best has the whole bar";
    EXPECT_FLOAT_EQ(barWidth(Type::missile), 50);
    EXPECT_FLOAT_EQ(barWidth(Type::laser), 0);
    WeaponDamageSlider& gun = Row(Type::gun);
    EXPECT_FLOAT_EQ(gun.damageSliderImage->transform().localPosition.x, 0);
    EXPECT_FLOAT_EQ(gun.damageSliderImage->gameObject().GetComponent<RectTransform>()->sizeDelta.y, 50);
    EXPECT_FLOAT_EQ(gun.damageTotalText->transform().localPosition.x, -137);
    EXPECT_FLOAT_EQ(Row(Type::laser).damageTotalText->transform().localPosition.x, 60);
}

TEST_F(WeaponStatisticsTest, TheRowsAreLaidOutEvery31stFrame)
{
    LandWith(false, false, false, false);
    Row(Type::gun).DealDamage(5);
    Panel().frameIndex = 0;
    auto width = [this] { return Row(Type::gun).damageSliderImage->gameObject().GetComponent<RectTransform>()->sizeDelta.x; };
    const float before = width();
    runtime->RunFrames(30, frame);
    EXPECT_FLOAT_EQ(width(), before);
    runtime->Frame(frame);
    EXPECT_FLOAT_EQ(width(), 200);
}

TEST_F(WeaponStatisticsTest, ANewLandingStartsTheStatisticsAgain)
{
    LandWith(false, false, false, false);
    Row(Type::teslaTower).DealDamage(800);
    Panel().UpdateDamageSliders();
    Base::instance->SwitchOff();
    Base::instance->SwitchOn();
    for (int t = 0; t < WeaponDamageSlider::typeCount; ++t)
        EXPECT_FLOAT_EQ(Row(static_cast<Type>(t)).damageTotal, 0);
    EXPECT_FLOAT_EQ(Panel().damageMax, 1);
}

TEST_F(WeaponStatisticsTest, TheCoolDownRingDrawsTheArcOfTheFill)
{
    struct Case {
        float fill;
        int points;
    };
    const Case cases[] = {{-0.5f, 0}, {0, 0}, {0.5f, 15}, {0.99f, 29}, {1, 30}, {3, 30}, {NAN, 0}};
    Load();
    GameObject& object = Instantiate(*Resources::LoadTemplate("Prefab/WeaponCDPercentCircleIcon"), {1, 0, 1},
                                     Quaternion::identity());
    WeaponCDIcon& icon = *object.GetComponent<WeaponCDIcon>();
    ASSERT_TRUE(icon.lineRenderer);
    LineRenderer& line = *icon.lineRenderer;
    icon.SetRadiusMultiplier(2);
    for (const Case& c : cases) {
        icon.SetCDCircle(c.fill);
        ASSERT_EQ(line.positionCount(), c.points) << c.fill;
        EXPECT_EQ(icon.pointCount, c.points);
        for (const Vector3 p : line.positions)
            EXPECT_NEAR(p.magnitude(), 0.3f, 1e-5f);
        if (c.points > 0) {
            EXPECT_NEAR(line.positions.front().z, -0.3f, 1e-5f) << "starts at -z";
        }
    }
    icon.SetCDCircle(1);
    EXPECT_NEAR(Vector3::Distance(line.positions.front(), line.positions.back()), 0, 1e-5f) << "closed";
    EXPECT_NEAR(line.positions[15].z, 0.3f * std::sin(2 * Mathf::PI * 15 / 29 - Mathf::PI / 2), 1e-5f);
}

} // namespace
