/*
 * Plays rounds of the main scene and checks how GameManager moves between space, landing, fight,
 * defeat and the upgrade test state. LandingFixture loads the scene, brings the ship down and
 * advances time, while the tests read the outcome from the scene's shared instances. The first
 * test lets the waves bring the base down; the others call Dead or ShipLunch, or set the state
 * while the scene is built, to get to their case directly.
 */
#include "battle/BaseLifeSlider.h"
#include "battle/Monster.h"
#include "../content/LandingFixture.h"
#include "content/MainScene.h"
#include "economy/CoinsManager.h"
#include "weapons/GunController.h"
#include "weapons/LaserSpawnerController.h"
#include "weapons/LightningFenceController.h"
#include "weapons/MissileLuncherController.h"
#include "weapons/TeslaTowerController.h"

namespace {

class GameRoundTest : public LandingFixture {};

TEST_F(GameRoundTest, SceneStartsInSpaceThenLandsAndFightsUntilTheBaseFalls)
{
    Load();
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::inSpace);
    // Gives the scene 600 frames in which it could land by itself, so staying in space shows that
    // time alone does not start a round.
    runtime->RunFrames(600, frame);
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::inSpace) << "no landing without a departure";
    EXPECT_FALSE(MonsterManager::AnyMonsterExists());

    Depart();
    Base& base = *Base::instance;
    EXPECT_TRUE(base.weaponsRoot->activeSelf());
    EXPECT_FLOAT_EQ(base.lifeCurrent, 10);

    bool sawMonsters = false;
    float lowestLifeBeforeDefeat = base.lifeCurrent;
    // The condition also collects data while it runs: it notes whether monsters appeared and how
    // low the life fell.
    ASSERT_TRUE(RunUntil(
        [&] {
            sawMonsters = sawMonsters || MonsterManager::AnyMonsterExists();
            // Sampling stops at the defeat, because the life is 0 from then on and would say
            // nothing about damage taken during the fight.
            if (GameManager::instance->thisGameState != GameState::gameOver)
                lowestLifeBeforeDefeat = std::min(lowestLifeBeforeDefeat, base.lifeCurrent);
            return GameManager::instance->thisGameState == GameState::gameOver;
        },
        900))
        << "the base should fall to the waves without upgrades";
    EXPECT_TRUE(sawMonsters);
    EXPECT_LT(lowestLifeBeforeDefeat, 10);
    EXPECT_FLOAT_EQ(base.lifeCurrent, 0);
    EXPECT_FALSE(base.baseSelf->activeSelf()) << "the defeat switches the scenery off";
    EXPECT_FALSE(base.weaponsRoot->activeSelf());
    EXPECT_TRUE(base.baseDestroyedRuin) << "a ruin marks the defeat";
    EXPECT_EQ(CoinsManager::instance->coinCount, 0) << "gold is lost at the defeat";
    EXPECT_GT(MonsterManager::instance->waveDataSettlementList.size(), 1u) << "at least one wave was cleared";
}

TEST_F(GameRoundTest, HitsAfterTheDefeatTakeNoLifeWhileRegenerationGoesOn)
{
    Land();
    Base& base = *Base::instance;
    base.Dead();
    ASSERT_EQ(GameManager::instance->thisGameState, GameState::gameOver);
    // Set by hand to leave room in both directions: a hit that still counted would bring it to 1,
    // and regeneration can still raise it.
    base.lifeCurrent = 4;
    base.Hitted(3);
    EXPECT_FLOAT_EQ(base.lifeCurrent, 4);
    RunSeconds(1);
    // An unimproved base restores 0.05 life a second, so one second gives 4.05. The tolerance is
    // smaller than that gain, so a base that stopped healing would fail.
    EXPECT_NEAR(base.lifeCurrent, 4 + 0.05f, 0.01f);
}

TEST_F(GameRoundTest, UpgradeTestStateSwitchesTheBattleMachineryOff)
{
    // The four weapons authored on the roster are switched on here, so that the test set-up has
    // something to switch off.
    runtime->RegisterScene("UpgradeTest", [](Scene& scene) {
        BuildMainScene(scene);
        // The state is set inside the builder, so it is in place before the first frame runs.
        scene.FindObjectOfType<GameManager>()->thisGameState = GameState::updateTest;
        // The argument true includes inactive objects in the search; these weapons are still
        // switched off at this point.
        scene.FindObjectOfType<LightningFenceController>(true)->gameObject().SetActive(true);
        scene.FindObjectOfType<MissileLuncherController>(true)->gameObject().SetActive(true);
        scene.FindObjectOfType<LaserSpawnerController>(true)->gameObject().SetActive(true);
        scene.FindObjectOfType<TeslaTowerController>(true)->gameObject().SetActive(true);
    });
    runtime->LoadScene("UpgradeTest");
    runtime->RunFrames(30, frame);
    MonsterManager* director = FindObjectOfType<MonsterManager>(true);
    ASSERT_NE(director, nullptr);
    EXPECT_FALSE(director->gameObject().activeSelf());
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::updateTest);
    // Searched without the argument true, so this asks for active guns only; inactive ones may
    // well exist.
    EXPECT_TRUE(FindObjectsOfType<GunController>().empty()) << "no gun runs";
    EXPECT_FALSE(Base::instance->weaponsRoot->activeInHierarchy());
    EXPECT_FALSE(FindObjectOfType<LightningFenceController>(true)->gameObject().activeSelf());
    EXPECT_FALSE(FindObjectOfType<MissileLuncherController>(true)->gameObject().activeSelf());
    EXPECT_FALSE(FindObjectOfType<LaserSpawnerController>(true)->gameObject().activeSelf());
    EXPECT_FALSE(FindObjectOfType<TeslaTowerController>(true)->gameObject().activeSelf());
}

TEST_F(GameRoundTest, ShipLunchReturnsToSpaceAndTheDirectorRests)
{
    Land();
    GameManager::instance->ShipLunch();
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::inSpace);
    // Read after the launch, so the two seconds that follow would show any further counting by the
    // director.
    const float timer = MonsterManager::instance->spawnTimer;
    RunSeconds(2);
    EXPECT_FLOAT_EQ(MonsterManager::instance->spawnTimer, timer);
}

} // namespace
