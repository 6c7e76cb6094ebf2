/*
 * Plays the base inside a running game: its life, shield and life arc, the pay for mined loads,
 * defeat and the landing after it, the camera shake and the developer key. A test calls Load,
 * which leaves the ship in space, or Land, which brings the game to the playing state. It then
 * acts on the base and reads the results from the singletons that share the state: Base,
 * CoinsManager, GameManager and MonsterManager. Upgrade levels are written to DataManager first
 * and taken over by the base through GetData.
 */
#include "battle/BaseLifeSlider.h"
#include "../content/LandingFixture.h"
#include "economy/CoinsManager.h"
#include "engine/app/WindowSettings.h"
#include "engine/render/LineRenderer.h"
#include "engine/math/Mathf.h"
#include "space/MainCam.h"

#include <algorithm>
#include <cmath>

namespace {

class BaseTest : public LandingFixture {
protected:
    void TearDown() override
    {
        // Developer mode is a static switch that would outlast the test, so it goes off here, even
        // when a failed assertion ended the test early.
        Application::SetDeveloperMode(false);
        LandingFixture::TearDown();
    }

    void PressD() { Rig().Key(KeyCode::D); }
};

TEST_F(BaseTest, LifeArcShortensWithLifeAndMarksEveryFivePoints)
{
    Load();
    BaseLifeSlider& slider = *Base::instance->baseLifeSlider;
    LineRenderer& arc = *slider.lifeCircleValueLine;
    // Full life is 30 points and fractions are cut off: 0.5 gives 15, while 0.02 gives 0.6 and so
    // none. A negative share must also give none.
    const std::pair<float, int> lengths[] = {{1, 30}, {0.5f, 15}, {0.02f, 0}, {0, 0}, {-1, 0}};
    for (const auto& [percent, points] : lengths) {
        slider.SetLifeCircleLine(percent);
        EXPECT_EQ(arc.positionCount(), points) << "percent " << percent;
    }
    slider.SetLifeCircleLine(1);
    EXPECT_NEAR(arc.positions.front().x, -0.5f, 1e-5f) << "the arc starts at the angle pi";
    EXPECT_NEAR(arc.positions.back().x, 0.5f, 1e-5f) << "and ends at 2 pi";
    // Of 30 points none lies exactly in the middle; index 15 is just past it, hence the wider
    // tolerance.
    EXPECT_NEAR(arc.positions[15].z, -0.5f, 0.01f) << "passing in front of the base";

    // Past 100 marks (an edited save's life), a mark every 10, ..., 505 points instead.
    const std::pair<float, size_t> marks[] = {{12, 2}, {10, 2}, {4, 0}, {25, 5}, {500, 100}, {505, 50}, {50010, 99}};
    // A mark on the maximum itself counts, so 10 has marks at 5 and 10. A life of 505 would need
    // 101 marks of five points, so the step becomes 10 and 50 marks remain; 50010 with a step of
    // 505 gives 99.
    for (const auto& [lifeMax, count] : marks) {
        slider.SetSeparators(lifeMax);
        runtime->Frame(frame);
        EXPECT_EQ(slider.separatorsList.size(), count) << "lifeMax " << lifeMax;
        size_t shown = 0;
        for (Transform* child : slider.transform().Children())
            shown += child->gameObject().activeSelf() && child->gameObject().name == "SeparatorTemplate";
        EXPECT_EQ(shown, count) << "old marks are removed, the template stays hidden";
    }
}

TEST_F(BaseTest, HitsTakeLifeUnlessTheShieldIsUp)
{
    Land();
    Base& base = *Base::instance;
    base.Hitted(2);
    EXPECT_FLOAT_EQ(base.lifeCurrent, 8);
    // 8 of 10 life is 0.8 of the 30 points.
    EXPECT_EQ(base.baseLifeSlider->lifeCircleValueLine->positionCount(), 24);
    base.InvincibleShieldSwitchOn();
    base.Hitted(5);
    EXPECT_FLOAT_EQ(base.lifeCurrent, 8);
    base.InvincivleShieldSwitchOff();
    // The hit is larger than the 8 life left, so life has to stop at 0 instead of reaching -1.
    base.Hitted(9);
    EXPECT_FLOAT_EQ(base.lifeCurrent, 0);
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::gameOver);
}

TEST_F(BaseTest, DefeatKeepsTheDiamondFractionAndDropsTheGold)
{
    Land();
    CoinsManager& ledger = *CoinsManager::instance;
    ledger.coinCount = 30;
    ledger.diamondCount = 7;
    Base::instance->Dead();
    EXPECT_EQ(ledger.coinCount, 0);
    // Half of 7 is 3.5, and the fraction is dropped.
    EXPECT_EQ(ledger.diamondCount, 3);
    EXPECT_EQ(ledger.goldCountText->text, "0");
}

TEST_F(BaseTest, RaisedMaximumLeavesTheLifeToRegenerate)
{
    Land();
    Base& base = *Base::instance;
    base.Hitted(1);
    DataManager::baseLifeMaxLevel = 1;
    // GetData raises the maximum from 10 to 15 but must not heal: the 9 life left after the hit
    // stays, and only regeneration at 0.05 a second adds to it, giving 9.1 after two seconds.
    base.GetData();
    EXPECT_FLOAT_EQ(base.lifeMax, 15);
    EXPECT_FLOAT_EQ(base.lifeCurrent, 9);
    RunSeconds(2);
    EXPECT_NEAR(base.lifeCurrent, 9 + 2 * 0.05f, 0.01f);
}

TEST_F(BaseTest, MiningDeliveriesPayTheFractionAsAChance)
{
    Land();
    Base& base = *Base::instance;
    DataManager::miningMineralValueLevel = 1; // 1.3 a load
    base.GetData();
    CoinsManager& ledger = *CoinsManager::instance;
    int twos = 0;
    const int loads = 400;
    for (int i = 0; i < loads; ++i) {
        const int before = ledger.coinCount;
        base.GetGoldMineral();
        const int paid = ledger.coinCount - before;
        ASSERT_TRUE(paid == 1 || paid == 2) << paid;
        twos += paid == 2;
    }
    // A load worth 1.3 pays 1 for certain and a second coin with a chance of 0.3. Over 400 loads
    // the share of twos has a standard deviation of about 0.023, so the tolerance of 0.08 leaves
    // some three and a half deviations for bad luck.
    EXPECT_NEAR(twos / static_cast<float>(loads), 0.3f, 0.08f);
    // The wave's mining total can equal the whole purse only because no other gold came in during
    // this landing.
    EXPECT_EQ(MonsterManager::instance->currentWaveDataSettement()->goldFromMine, ledger.coinCount);
    base.GetDiamondMineral();
    EXPECT_GE(ledger.diamondCount, 1);
    EXPECT_EQ(MonsterManager::instance->currentWaveDataSettement()->diamondFromMine, ledger.diamondCount);
}

TEST_F(BaseTest, AfterADefeatTheResetBaseLandsAgainWithFullLifeAndWorkingGuns)
{
    Land();
    Base& base = *Base::instance;
    base.Hitted(4);
    base.Dead();
    // The handle is copied because it turns false once its object is destroyed, which is how the
    // check after ResetBase sees that the ruin is gone.
    Handle<GameObject> ruin = base.baseDestroyedRuin;
    ASSERT_TRUE(ruin);

    MonsterManager::instance->DestroyAliveMonsters();
    GameManager::instance->ShipLunch();
    base.ResetBase();
    runtime->Frame(frame);
    EXPECT_FALSE(ruin) << "the ruin is removed";
    EXPECT_FLOAT_EQ(base.lifeCurrent, base.lifeMax);
    EXPECT_EQ(base.baseLifeSlider->lifeCircleValueLine->positionCount(), 30);
    for (const Handle<GameObject>* part : {&base.baseSelf, &base.baseShadow, &base.weaponsRoot})
        EXPECT_FALSE((*part)->activeSelf()) << (*part)->name << " stays off until the landing";
    EXPECT_FALSE(base.baseLifeSlider->gameObject().activeSelf());

    MonsterManager& director = *MonsterManager::instance;
    // A half-run timer makes the restart visible: SwitchOn has to fill it up to spawnTimeMax
    // again.
    director.spawnTimer = 0.5f;
    base.SwitchOn();
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::playing);
    EXPECT_FLOAT_EQ(director.spawnTimer, director.spawnTimeMax) << "the waves start afresh";
    for (const Handle<GameObject>* part : {&base.baseSelf, &base.baseShadow, &base.weaponsRoot})
        EXPECT_TRUE((*part)->activeSelf()) << (*part)->name;
    EXPECT_TRUE(base.baseLifeSlider->gameObject().activeSelf());
    Monster& brute = Spawn("brute", {2, 0, 0});
    const float life = brute.lifeCurrent;
    EXPECT_TRUE(RunUntil([&] { return brute.lifeCurrent < life; }, 2)) << "the new guns fire";
}

TEST_F(BaseTest, BrutesHittingTheBaseShakeTheCameraWhichThenRestsAtItsOwnAngleUnlessMotionIsReduced)
{
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        WindowSettings::Current().reducedMotion = reduced;
        Land();
        Base& base = *Base::instance;
        // With this much life the ring of brutes cannot end the game before the ten seconds are
        // over.
        base.lifeMax = base.lifeCurrent = 1e6f;
        const Transform& camera = MainCam::instance->transform();
        // The rest angle is read before the first hit, while no shake has turned the camera.
        const Quaternion rest = camera.localRotation;
        // A ring of brutes at the base: their hits come faster than one shake lasts.
        const int brutes = 12;
        for (int i = 0; i < brutes; ++i) {
            const float angle = 2 * Mathf::PI * static_cast<float>(i) / brutes;
            Spawn("brute", {0.8f * std::cos(angle), 0, 0.8f * std::sin(angle)});
        }
        float widest = 0;
        for (int i = 0; i < 10 * 60; ++i) {
            runtime->Frame(frame);
            widest = std::max(widest, Quaternion::Angle(camera.localRotation, rest));
        }
        EXPECT_LT(base.lifeCurrent, base.lifeMax - 5) << "the brutes kept hitting";
        if (reduced)
            EXPECT_EQ(widest, 0) << "the camera never moves";
        else
            EXPECT_GT(widest, 0.05f) << "the hits shook the camera";
        // Shakes overlap here. If a new one took the tilted camera as its rest angle, the swings
        // would add up and the camera would not return exactly to where it began.
        EXPECT_LT(widest, 0.5f) << "no shake swings beyond its strength";
        // Without attackers no new shake starts, so the last one can run out before the angle is
        // compared.
        MonsterManager::instance->DestroyAliveMonsters();
        RunSeconds(0.3f);
        EXPECT_EQ(camera.localRotation, rest);
    }
    // The setting is shared by the whole process and the last round leaves it on.
    WindowSettings::Current().reducedMotion = false;
}

TEST_F(BaseTest, KeyDDestroysTheBaseOnlyWithTheDeveloperSwitch)
{
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "--dev" : "a player's game");
        Application::SetDeveloperMode(developer);
        Land();
        PressD();
        EXPECT_EQ(GameManager::instance->thisGameState, developer ? GameState::gameOver : GameState::playing);
        // The ruin handle is filled only by a defeat, so it confirms the game state from the side
        // of the base.
        EXPECT_EQ(static_cast<bool>(Base::instance->baseDestroyedRuin), developer);
    }
}

TEST_F(BaseTest, ASecondDefeatTakesNoMoreDiamonds)
{
    Application::SetDeveloperMode(true);
    Land();
    CoinsManager& ledger = *CoinsManager::instance;
    ledger.diamondCount = 8;
    PressD();
    ASSERT_EQ(ledger.diamondCount, 4);
    Handle<GameObject> ruin = Base::instance->baseDestroyedRuin;
    // The second defeat is tried both by key and by a direct call; either one halving again would
    // leave 2 diamonds instead of 4.
    PressD();
    Base::instance->Dead();
    EXPECT_EQ(ledger.diamondCount, 4) << "the carried diamonds were halved again";
    EXPECT_TRUE(ruin) << "the first ruin stays";
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::gameOver);
}

TEST_F(BaseTest, TheShipInSpaceCannotBeDestroyed)
{
    // With the developer switch on, the key itself is enabled, so only the inSpace state can be
    // what protects the ship.
    Application::SetDeveloperMode(true);
    Load();
    ASSERT_EQ(GameManager::instance->thisGameState, GameState::inSpace);
    CoinsManager::instance->diamondCount = 8;
    PressD();
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::inSpace);
    EXPECT_EQ(CoinsManager::instance->diamondCount, 8);
    EXPECT_FALSE(Base::instance->baseDestroyedRuin);
    Depart();
}

} // namespace
