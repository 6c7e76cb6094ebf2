/*
 * Calls the reinforcement during a landing without waves and checks the panel, the planes, their
 * bullets and the base's shield. A press on screen goes through the panel as a player's would,
 * while StandInButtonClick() makes the call directly. Most checks are made just before and just
 * after a known moment, counted from the call. The first call of a landing is free, the second
 * asks for an advert and closes the panel, and a new landing starts this over.
 */
#include "../panels/PanelSceneFixture.h"
#include "battle/Base.h"
#include "options/AdvertHook.h"
#include "engine/ui/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "space/LunchButton.h"
#include "weapons/Bullet.h"
#include "weapons/FighterPlane.h"
#include "weapons/StandInBullet.h"
#include "weapons/StandInPanel.h"

namespace {

// The reinforcement call pressed on screen during a landing whose waves are held back.
class StandInTest : public PanelSceneFixture {
protected:
    // The guns are locked before Land() so that they cannot hurt placed monsters. The spawn timer
    // can be raised only once the landing has a MonsterManager, and the advert count is cleared
    // last so that it covers just the test's own calls.
    void LandHeld()
    {
        DataManager::weaponGunUnlocked = false;
        Land();
        MonsterManager::instance->spawnTimer = 1e5f;
        AdvertHook::ResetRequests();
    }

    static StandInPanel& Panel() { return *StandInPanel::instance; }
    void PressCall() { Press(CentreOf(Panel().cdMask->gameObject())); }

    // Maximum and current life are set together, because a plane's bullet takes its share from the
    // maximum and the tests measure the loss from full life.
    Monster& Place(Vector3 position, int32_t life)
    {
        Monster& m = Spawn("brute", position);
        m.speed = 0;
        m.lifeMax = life;
        m.lifeCurrent = static_cast<float>(life);
        return m;
    }

    // Destroyed objects are removed at the end of each frame, so after a frame every one found is live.
    template <typename T>
    static size_t Live()
    {
        return FindObjectsOfType<T>().size();
    }
};

TEST_F(StandInTest, TheFirstCallIsFreeTheSecondCostsAnAdvertAndClosesThePanel)
{
    LandHeld();
    ASSERT_NE(StandInPanel::instance, nullptr);
    EXPECT_TRUE(Panel().Shown()) << "a landing shows the panel";
    EXPECT_EQ(Panel().standInCount, 1);
    EXPECT_TRUE(Panel().lastCountText->gameObject().activeSelf());
    EXPECT_FALSE(Panel().adIcon->gameObject().activeSelf());

    PressCall();
    // The last of the six planes arrives 0.5 s after the press, so all are present by 0.7 s.
    Frames(0.7f);
    EXPECT_EQ(Live<FighterPlane>(), 6u);
    EXPECT_EQ(AdvertHook::requestCount(), 0) << "the free call shows no advert";
    EXPECT_TRUE(Panel().Shown());
    EXPECT_TRUE(Panel().adIcon->gameObject().activeSelf()) << "the advert symbol after the free call";
    EXPECT_FALSE(Panel().lastCountText->gameObject().activeSelf());

    // Only about a tenth of the 6.7 s cool-down has passed, yet the advert call goes through: it
    // does not wait for the refill.
    PressCall();
    Frames(0.7f);
    EXPECT_EQ(AdvertHook::requestCount(), 1);
    EXPECT_FALSE(Panel().Shown()) << "the second call closes the panel for the landing";
    // The first six planes are still flying, so the two calls add up to twelve.
    EXPECT_EQ(Live<FighterPlane>(), 12u) << "the advert call brings its planes all the same";
    // Each call has one StandInBullet that lasts as long as the call, so counting them tells how
    // many calls are running.
    EXPECT_EQ(Live<StandInBullet>(), 2u);

    PressCall();
    Frames(0.2f);
    EXPECT_EQ(Live<StandInBullet>(), 2u) << "a closed panel takes no press";
}

TEST_F(StandInTest, TheBaseIgnoresHitsForFourPointSixSecondsFromThePress)
{
    LandHeld();
    const float full = Base::instance->lifeCurrent;
    Panel().StandInButtonClick();
    // The two hits fall at 4.5 s and 4.7 s, on either side of the shield's end at 4.6 s.
    RunSeconds(4.5f);
    Base::instance->Hitted(1);
    EXPECT_EQ(Base::instance->lifeCurrent, full) << "still shielded";
    RunSeconds(0.2f);
    EXPECT_EQ(Live<StandInBullet>(), 0u) << "the call is over";
    Base::instance->Hitted(1);
    EXPECT_EQ(Base::instance->lifeCurrent, full - 1);
}

TEST_F(StandInTest, APlaneBulletTakesAQuarterOfMaximumLifeWhateverTheGunDamage)
{
    for (int level : {0, DataManager::maxLevel}) {
        DataManager::gunDamageLevel = level;
        LandHeld();
        Monster& m = Place({2.5f, 0, 0}, 400);
        Panel().StandInButtonClick();
        // The first plane starts firing 1 s after it appears; let a few bullets land.
        bool hit = RunUntil([&] { return m.lifeCurrent < 400; }, 3);
        ASSERT_TRUE(hit) << "gun level " << level;
        // A quarter of 400 is 100, so the loss must be a multiple of 100 however many bullets have
        // landed; two bullets make 200.
        EXPECT_EQ(static_cast<int>(400 - m.lifeCurrent) % 100, 0) << "gun level " << level;
        // Run by hand to give the next gun level a fresh fixture. The order leaves the fixture set
        // up at the end, as the framework's own TearDown() expects.
        TearDown();
        SetUp();
    }
}

TEST_F(StandInTest, PlanesWithoutAMonsterInViewHoldFireAndLeaveAfterSixSeconds)
{
    LandHeld();
    Panel().StandInButtonClick();
    // Planes begin to fire 1 s after they appear, so by 3 s a missing bullet means that they are
    // holding fire.
    RunSeconds(3);
    EXPECT_EQ(Live<FighterPlane>(), 6u);
    EXPECT_EQ(Live<Bullet>(), 0u);
    for (FighterPlane* p : FindObjectsOfType<FighterPlane>())
        EXPECT_TRUE(p->working);
    // The last plane arrives 0.5 s after the press, fades out 6 s later and is gone after 1 s.
    RunSeconds(4.3f);
    // The last plane is gone at 0.5 + 6 + 1 = 7.5 s; the checks fall at 7.3 s and 7.6 s.
    EXPECT_GE(Live<FighterPlane>(), 1u);
    RunSeconds(0.3f);
    EXPECT_EQ(Live<FighterPlane>(), 0u);
}

TEST_F(StandInTest, PlanesRightOfTheCentreAreTurnedToFaceIt)
{
    LandHeld();
    Panel().StandInButtonClick();
    RunSeconds(0.7f);
    for (FighterPlane* p : FindObjectsOfType<FighterPlane>()) {
        const float turn = p->planeSpriteRenderer->transform().localRotation.eulerAngles().y;
        EXPECT_NEAR(turn, p->transform().position().x > 0 ? 180 : 0, 1e-3f) << p->transform().position().x;
    }
}

TEST_F(StandInTest, TheMaskShrinksTowardTheBottomAsTheCoolDownRefills)
{
    LandHeld();
    Panel().StandInButtonClick();
    RunSeconds(2);
    const float t = Panel().timer;
    // The cool-down refills by 0.15 a second, so 2 s give 0.3 and a full refill takes about 6.7 s.
    EXPECT_NEAR(t, 0.3f, 0.02f);
    const RectTransform& mask = *Panel().cdMask->gameObject().GetComponent<RectTransform>();
    EXPECT_NEAR(mask.sizeDelta.x, StandInPanel::maskWidth, 1e-4f);
    // At 0.3 the mask keeps 70% of its height and its centre has dropped by 77 * 0.3 = 23.1.
    EXPECT_NEAR(mask.sizeDelta.y, StandInPanel::maskHeight * (1 - t), 0.5f);
    EXPECT_NEAR(mask.transform().localPosition.y, -77 * t, 0.5f);
    EXPECT_FALSE(Panel().lightningFlow->gameObject().activeSelf());
    RunSeconds(5);
    EXPECT_TRUE(Panel().lightningFlow->gameObject().activeSelf()) << "ready after about 6.7 s";
}

TEST_F(StandInTest, TheLaunchHidesThePanelAndTheNextLandingGivesAFreeCallAgain)
{
    LandHeld();
    Panel().StandInButtonClick();
    // The second click uses up the landing's calls and closes the panel, which ResetData() then
    // has to undo.
    Panel().StandInButtonClick();
    ASSERT_FALSE(Panel().Shown());
    Panel().ResetData();
    ASSERT_TRUE(Panel().Shown());
    RunSeconds(5);
    ASSERT_NE(LunchButton::instance, nullptr);
    LunchButton::instance->onLaunch.Invoke();
    Frame();
    EXPECT_FALSE(Panel().Shown()) << "hidden at the launch";
    GameManager::instance->GameRoundBegin();
    EXPECT_TRUE(Panel().Shown());
    EXPECT_EQ(Panel().standInCount, 1);
    EXPECT_TRUE(Panel().lastCountText->gameObject().activeSelf());
}

} // namespace
