/*
 * Plays real landings in short time steps and follows the mining robots from their building to
 * their removal. The levels in DataManager decide how many robots the landing builds, so most
 * tests set them before Land(); after a later change GetRobots() has to be called by hand. A robot
 * cycles through InBase, ToMine, Mining and Back, and its load reaches the coin ledger and the
 * current wave's record only once it is home. Whether a wave is running decides if robots may
 * leave, so tests pin that down with Lurker() or HoldTheNextWave(). Tests that loop over cases end
 * each case with Restart().
 */
#include "../content/LandingFixture.h"
#include "economy/CoinsManager.h"
#include "mining/GetMineralValueText.h"
#include "mining/Mine.h"
#include "mining/MinesManager.h"
#include "mining/Robot.h"
#include "mining/RobotManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "weapons/WeaponCDIcon.h"

#include <algorithm>
#include <vector>

namespace {

using State = Robot::RobotState;

class RobotTest : public LandingFixture {
protected:
    // Drops handles whose robot has been destroyed but keeps the list's order, so index i means
    // the same robot in two successive calls. The raw pointers hold only as long as the robots
    // live.
    static std::vector<Robot*> Live(const std::vector<Handle<Robot>>& list)
    {
        std::vector<Robot*> robots;
        for (const Handle<Robot>& robot : list) {
            if (robot)
                robots.push_back(robot.get());
        }
        return robots;
    }
    static std::vector<Robot*> GoldRobots() { return Live(RobotManager::instance->goldMiningRobotList); }
    static std::vector<Robot*> DiamondRobots() { return Live(RobotManager::instance->diamondMiningRobotList); }
    static WaveDataSettlement& Record() { return *MonsterManager::instance->currentWaveDataSettement(); }

    // Keeps the director between waves for as long as a test needs.
    static void HoldTheNextWave() { MonsterManager::instance->spawnTimer = 1000; }

    // A monster far outside the battlefield that never comes closer: a wave is running.
    Monster& Lurker()
    {
        // Zero speed and a distance of 40 keep it alive and out of reach, so the wave can't be
        // cleared until the test destroys it.
        Monster& monster = Spawn("brute", {0, 0, 40});
        monster.speed = 0;
        return monster;
    }

    // False for a missing renderer as well as for a disabled or inactive one.
    static bool Picture(const Robot& robot)
    {
        const SpriteRenderer* picture = robot.robotSpriteRenderer.get();
        return picture && picture->isActiveAndEnabled();
    }
};

TEST_F(RobotTest, TheCatalogueCountsTheRobotsAndALowerCountRemovesNone)
{
    Land();
    EXPECT_TRUE(GoldRobots().empty()) << "a fresh install has no gold robot";
    ASSERT_EQ(DiamondRobots().size(), 1u) << "and one diamond robot";

    // The landing has already built its robots, so the new level has no effect until GetRobots()
    // reads it.
    DataManager::miningGoldRobotLevel = 2;
    RobotManager::instance->GetRobots();
    const std::vector<Robot*> firstTwo = GoldRobots();
    ASSERT_EQ(firstTwo.size(), 2u);
    // Moved off the base so that a rebuilt or re-placed robot would be noticed: new robots start
    // at the base's position.
    firstTwo[0]->transform().SetPosition({1, 0, 1});
    DataManager::miningGoldRobotLevel = 3;
    RobotManager::instance->GetRobots();
    const std::vector<Robot*> three = GoldRobots();
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0], firstTwo[0]);
    EXPECT_EQ(three[1], firstTwo[1]);
    EXPECT_EQ(three[0]->transform().position(), Vector3(1, 0, 1)) << "the robots already out stay where they are";
    EXPECT_EQ(three[2]->transform().position(), Base::instance->transform().position());
    EXPECT_EQ(three[2]->thisRobotType, Robot::RobotType::GoldRobot);

    // GetRobots() only tops a list up. Going from level 3 to level 1 leaves three gold robots,
    // which with the one diamond robot make the four counted below.
    DataManager::miningGoldRobotLevel = 1;
    RobotManager::instance->GetRobots();
    EXPECT_EQ(GoldRobots().size(), 3u);
    EXPECT_EQ(FindObjectsOfType<Robot>().size(), 4u);
}

// A level of an edited save asks for ten thousand robots: each kind stops at the cap, with a line
// in the log, and the landing goes on.
TEST_F(RobotTest, EachKindOfRobotStopsAtItsCap)
{
    Land();
    DataManager::miningGoldRobotLevel = 10000;
    DataManager::miningDiamondRobotLevel = 10000;
    // The log has to be loud before the capture starts, or the line about the cap would not reach
    // stderr. It is silenced again as soon as the text is taken.
    SetLogQuiet(false);
    ::testing::internal::CaptureStderr();
    RobotManager::instance->GetRobots();
    const std::string log = ::testing::internal::GetCapturedStderr();
    SetLogQuiet(true);
    EXPECT_EQ(GoldRobots().size(), RobotManager::maxRobotsPerKind);
    EXPECT_EQ(DiamondRobots().size(), RobotManager::maxRobotsPerKind);
    EXPECT_NE(log.find("Robots/RobotGold stays at 100 robots"), std::string::npos) << log;
    // The landing must also keep stepping with both kinds full, without further robots appearing.
    RunSeconds(1);
    EXPECT_EQ(FindObjectsOfType<Robot>().size(), 2 * RobotManager::maxRobotsPerKind);
}

TEST_F(RobotTest, AfterAWaveTheRobotsLeaveOneAfterAnother)
{
    struct Case {
        int32_t goldRobotLevel;
        std::vector<float> departures; // seconds after the wave clear
    };
    // The first robot leaves 0.5 s after the clear and each further one 0.5 s after the one
    // before, so three robots give 0.5, 1.0 and 1.5.
    const Case cases[] = {{1, {0.5f}}, {3, {0.5f, 1.0f, 1.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goldRobotLevel);
        DataManager::miningGoldRobotLevel = c.goldRobotLevel;
        Land();
        Monster& lurker = Lurker();
        // The lurker has to be taken up as a running wave first; otherwise there would be no clear
        // to measure from.
        ASSERT_TRUE(RunUntil([] { return MonsterManager::instance->thisGameState == MonsterManager::GameState::MonsterTime; }, 1));
        ASSERT_TRUE(RunUntil([] { return GoldRobots().size() > 0 && GoldRobots().back()->thisRobotState == State::InBase; }, 8));
        // Held before the lurker dies, so that no new wave can call the robots back during the
        // three seconds of measuring.
        HoldTheNextWave();
        Destroy(lurker.gameObject());
        // The director sees the field empty on its next step and calls the wave clear.
        Step();
        const double clear = Time::time();
        // -1 marks a robot that has not left yet. The search below ends when no -1 remains.
        std::vector<float> left(c.departures.size(), -1);
        ASSERT_TRUE(RunUntil(
            [&] {
                // Robots index into the departure times, so a case must list one departure for
                // each gold robot it builds.
                const std::vector<Robot*> robots = GoldRobots();
                for (size_t i = 0; i < robots.size(); ++i) {
                    // Only the first sighting counts. The state is sampled between steps, which is
                    // why the times are compared with a tolerance of 0.05 s.
                    if (left[i] < 0 && robots[i]->thisRobotState == State::ToMine)
                        left[i] = Time::time() - clear;
                }
                return std::find(left.begin(), left.end(), -1.0f) == left.end();
            },
            3));
        for (size_t i = 0; i < left.size(); ++i)
            EXPECT_NEAR(left[i], c.departures[i], 0.05f) << "robot " << i;
        // The next case needs a fresh landing, built with its own robot level.
        Restart();
    }
}

TEST_F(RobotTest, RobotsMineBetweenWavesAndDeliverIntoTheLedgerAndTheWaveRecord)
{
    DataManager::miningGoldRobotLevel = 1;
    Land();
    HoldTheNextWave();
    CoinsManager& ledger = *CoinsManager::instance;
    Robot& gold = *GoldRobots().front();
    Robot& diamond = *DiamondRobots().front();
    ASSERT_TRUE(RunUntil([&] { return diamond.thisRobotState == State::Mining; }, 6));
    EXPECT_FALSE(Picture(diamond)) << "hidden while digging";
    // The robot digs at the mine's own position, not beside it.
    EXPECT_LT(Vector3::Distance(diamond.transform().position(), Mine::diamondMine->transform().position()), 1e-5f);
    ASSERT_TRUE(RunUntil([&] { return diamond.carryMineral; }, 10));
    EXPECT_TRUE(Picture(diamond));
    EXPECT_EQ(diamond.robotSpriteRenderer->sprite, diamond.backBaseSprite);
    EXPECT_EQ(ledger.diamondCount, 0) << "nothing is paid before the load is home";

    // The two robots get home at different moments, so this waits for both. The exact counts below
    // also show that neither delivered twice in the meantime.
    ASSERT_TRUE(RunUntil([&] { return ledger.diamondCount > 0 && ledger.coinCount > 0; }, 10));
    // One load each at the fresh "miningMineralValue" of 1.
    EXPECT_EQ(ledger.diamondCount, 1);
    EXPECT_EQ(ledger.coinCount, 1);
    EXPECT_EQ(Record().diamondFromMine, 1);
    EXPECT_EQ(Record().goldFromMine, 1);
    // Mined gold is booked apart from gold dropped by monsters, though both belong to the same
    // wave record.
    EXPECT_EQ(Record().goldFromMonster, 0);
    EXPECT_FALSE(diamond.carryMineral);
    EXPECT_FALSE(Picture(gold)) << "back in the base, out of sight";
}

TEST_F(RobotTest, NoRobotLeavesWhileAWaveIsRunning)
{
    Land();
    Lurker();
    Robot& robot = *DiamondRobots().front();
    // Long enough to tell: with the next wave held off, the same robot is already digging within
    // six seconds of landing.
    RunSeconds(20);
    EXPECT_EQ(robot.thisRobotState, State::InBase);
    EXPECT_EQ(CoinsManager::instance->diamondCount, 0);
    EXPECT_EQ(Record().diamondFromMine, 0);
}

TEST_F(RobotTest, ANewWaveCallsTheRobotsBackAndOnlyALoadAlreadyDugIsDelivered)
{
    struct Case {
        State caughtIn;
        int32_t delivered;
    };
    // Only a robot on its way back has finished digging. One caught on the way out or in the
    // middle of a dig turns round empty and pays nothing.
    const Case cases[] = {{State::ToMine, 0}, {State::Mining, 0}, {State::Back, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.caughtIn));
        Land();
        HoldTheNextWave();
        Robot& robot = *DiamondRobots().front();
        ASSERT_TRUE(RunUntil([&] { return robot.thisRobotState == c.caughtIn; }, 16));
        // Takes the robot a little way into the state, so the call doesn't coincide with the
        // moment of the change.
        RunSeconds(0.3f);
        // Spawned before the wave begins so that the wave stays uncleared; an empty field would
        // soon let the robots out again and spoil the final wait.
        Lurker();
        MonsterManager::instance->WaveBegin();
        // No step runs in between: WaveBegin() itself turns the robot round and makes its picture
        // visible.
        EXPECT_EQ(robot.thisRobotState, State::Back);
        EXPECT_TRUE(Picture(robot));
        ASSERT_TRUE(RunUntil([&] { return robot.thisRobotState == State::InBase; }, 8));
        EXPECT_EQ(CoinsManager::instance->diamondCount, c.delivered);
        RunSeconds(3);
        EXPECT_EQ(robot.thisRobotState, State::InBase) << "it waits for the wave to end";
        Restart();
    }
}

TEST_F(RobotTest, TheDiggingRingClosesAsALoadIsDugAndEmptiesOnTheWayBack)
{
    Land();
    HoldTheNextWave();
    ASSERT_FALSE(DiamondRobots().empty());
    Robot& robot = *DiamondRobots().front();
    ASSERT_TRUE(robot.weaponCDIcon);
    const WeaponCDIcon& ring = *robot.weaponCDIcon;
    EXPECT_EQ(&ring.transform().parent()->gameObject(), &robot.gameObject());
    EXPECT_FLOAT_EQ(ring.radiusMultiplier, 3);
    EXPECT_EQ(ring.pointCount, 0);

    ASSERT_TRUE(RunUntil([&] { return robot.thisRobotState == State::Mining; }, 16));
    RunSeconds(0.5f);
    const int32_t early = ring.pointCount;
    // The ring shows the share of the 1.5 s dig already done, cut down to whole points. At a timer
    // of 0.75 it would hold half of fullPointCount.
    EXPECT_EQ(early, static_cast<int32_t>(robot.timer / 1.5f * WeaponCDIcon::fullPointCount));
    RunSeconds(0.5f);
    EXPECT_GT(ring.pointCount, early) << "it closes as the robot digs";
    ASSERT_TRUE(RunUntil([&] { return robot.thisRobotState == State::Back; }, 16));
    EXPECT_EQ(ring.pointCount, 0) << "emptied once the load is out";

    // Caught digging by a wave: the ring goes with the lost dig.
    ASSERT_TRUE(RunUntil([&] { return robot.thisRobotState == State::Mining; }, 30));
    // Some points must be showing first, or the empty ring after the call would prove nothing.
    RunSeconds(0.5f);
    ASSERT_GT(ring.pointCount, 0);
    Lurker();
    MonsterManager::instance->WaveBegin();
    // Checked without a step, so the ring has to be emptied by the call itself and not by the
    // robot's next update.
    EXPECT_EQ(ring.pointCount, 0);
}

TEST_F(RobotTest, WithIgnoreMonstersTheRobotsWorkThroughTheWaves)
{
    DataManager::miningIgnoreMonsterUnlocked = true;
    Land();
    Lurker();
    Robot& robot = *DiamondRobots().front();
    ASSERT_TRUE(RunUntil([&] { return robot.thisRobotState == State::Mining; }, 8)) << "it leaves during the wave";
    MonsterManager::instance->WaveBegin();
    EXPECT_EQ(robot.thisRobotState, State::Mining) << "a new wave doesn't call it back";
    // The lurker is still alive here, so this load is dug and paid entirely during the wave.
    EXPECT_TRUE(RunUntil([] { return CoinsManager::instance->diamondCount == 1; }, 12));
}

TEST_F(RobotTest, ADeliveryShowsItsValueRisingOverTheBase)
{
    Land();
    // Called directly on the base, so the label can be checked without waiting for a robot.
    // Without an argument it pays one load, here 1.
    Base::instance->GetDiamondMineral();
    std::vector<GetMineralValueText*> labels = FindObjectsOfType<GetMineralValueText>();
    ASSERT_EQ(labels.size(), 1u);
    GetMineralValueText& label = *labels.front();
    // The handle turns empty when the object is destroyed, whereas the plain reference to the
    // label must not be used after that.
    Handle<GameObject> object = &label.gameObject();
    EXPECT_EQ(label.valueText->text, "+ 1");
    EXPECT_EQ(label.valueText->color, label.diamondColor);
    // If both colours were equal, the two colour checks could not tell a gold delivery from a
    // diamond one.
    EXPECT_NE(label.goldColor, label.diamondColor);
    const float startHeight = label.transform().position().y;
    RunSeconds(0.95f);
    ASSERT_TRUE(object);
    EXPECT_NEAR(label.transform().position().y, startHeight + 1, 0.05f);
    RunSeconds(0.1f);
    EXPECT_FALSE(object) << "gone after a second";

    Base::instance->GetGoldMineral();
    // The diamond label is already gone, so the first one found belongs to the gold delivery.
    GetMineralValueText& gold = *FindObjectsOfType<GetMineralValueText>().front();
    EXPECT_EQ(gold.valueText->color, gold.goldColor);
}

TEST_F(RobotTest, InPickDiamondTheMinesAreHiddenAndNoRobotIsBuilt)
{
    // Set before the landing, since the mode decides whether robots are built at all.
    DataManager::gameModeIndex = 1;
    Land();
    EXPECT_TRUE(FindObjectsOfType<Robot>(true).empty());
    EXPECT_TRUE(GoldRobots().empty());
    EXPECT_TRUE(DiamondRobots().empty());
    // Hidden mines stay in the list: both entries can still be dereferenced, and only their
    // objects are switched off.
    ASSERT_EQ(MinesManager::instance->mines.size(), 2u);
    for (const Handle<Mine>& mine : MinesManager::instance->mines)
        EXPECT_FALSE(mine->gameObject().activeSelf());
    RunSeconds(5);
    EXPECT_EQ(CoinsManager::instance->diamondCount, 0);
}

TEST_F(RobotTest, TheLandingsEndRemovesEveryRobot)
{
    DataManager::miningGoldRobotLevel = 2;
    Land();
    // Two gold robots from the level just set and the one diamond robot of a fresh install.
    ASSERT_EQ(FindObjectsOfType<Robot>().size(), 3u);
    ASSERT_EQ(MinesManager::instance->mines.size(), 2u);
    for (const Handle<Mine>& mine : MinesManager::instance->mines)
        EXPECT_TRUE(mine->gameObject().activeInHierarchy());
    // The defeat ends the landing. The removal is checked after one more frame, and the manager
    // itself survives it, merely switched off.
    Base::instance->Dead();
    runtime->Frame(frame);
    EXPECT_TRUE(FindObjectsOfType<Robot>(true).empty());
    EXPECT_TRUE(GoldRobots().empty());
    EXPECT_TRUE(DiamondRobots().empty());
    EXPECT_FALSE(RobotManager::instance->gameObject().activeSelf());
}

} // namespace
