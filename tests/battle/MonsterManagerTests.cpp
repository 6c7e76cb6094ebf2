/*
 * Runs the wave director and the static monster queries of MonsterManager inside a loaded scene. A
 * test loads the scene, may replace the wave content, then departs or lands, and moves game time
 * on before it reads the director's fields or the spawned monsters. Upgrade levels and wave
 * content go in before the landing starts, so that the first wave is built from them. A destroyed
 * monster stays listed until the frame ends, which is why several tests run a frame between a kill
 * and the check on the list. The director, the base and the DataManager settings are reached
 * through statics, so a test changes them in place.
 */
#include "battle/Monster.h"
#include "LevelFileFixture.h"
#include "economy/Coin.h"
#include "economy/CoinsManager.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <vector>

namespace {

class WaveDirectorTest : public LandingFixture {};

TEST_F(WaveDirectorTest, FirstWaveComesNineSecondsOfGameTimeAfterTheReset)
{
    Load();
    Depart();
    const double reset = Time::time();
    ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 12));
    // The 12 seconds above are just a ceiling for the wait; this line holds the real rule, 9
    // seconds give or take 0.05.
    EXPECT_NEAR(Time::time() - reset, 9, 0.05f);
    EXPECT_EQ(MonsterManager::instance->waveIndex, 1);
    EXPECT_FLOAT_EQ(MonsterManager::instance->spawnTimeMax, 12) << "the next pause is the catalogue's";
}

TEST_F(WaveDirectorTest, WaveSkipperStartsLaterInTheRounds)
{
    // Set before Land(), since the landing turns the level into a starting wave. The expected
    // values fit rounds of 16 waves: 20 skipped waves are one full round, which leaves round 2,
    // plus 4 waves into it.
    DataManager::baseWaveSkipperLevel = 5; // skips 20 waves
    Land();
    const MonsterManager& director = *MonsterManager::instance;
    EXPECT_EQ(director.waveIndex, 4);
    EXPECT_EQ(director.roundIndex, 2);
    EXPECT_EQ(director.AbsoluteWaveIndex(), 20);
}

// One scene for the query test: where the monsters stand and what the queries must say about them.
// Indices refer to positions in monsters, which is also the order of spawning.
struct QueryCase {
    const char* name;
    std::vector<Vector3> monsters;
    // Null and 0 are different answers: null means that no monster exists, 0 that monsters exist
    // but none is near enough to be in view.
    std::optional<size_t> inView;     // none: monstersInView is null
    int closestTo2;                   // index of the monster nearest (2, 0, 0), -1 for none
    size_t inRing;                    // monsters with 2 < d < 4
};

class MonsterQueryTest : public WaveDirectorTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(MonsterQueryTest, AnswersAboutTheMonstersInView)
{
    const QueryCase& c = GetParam();
    Load();
    std::vector<Monster*> spawned;
    for (Vector3 p : c.monsters)
        spawned.push_back(&Spawn("slime", p));

    const std::optional<std::vector<Monster*>> inView = MonsterManager::monstersInView();
    // Both optionals have to agree here, because the next block dereferences c.inView after
    // testing inView alone.
    ASSERT_EQ(inView.has_value(), c.inView.has_value());
    if (inView) {
        EXPECT_EQ(inView->size(), *c.inView);
    }

    // Out-of-view monsters don't count as candidates: in AllOutOfRange one stands 3 units from
    // this point and the answer is still null.
    Monster* closest = MonsterManager::cloestMonster({2, 0, 0});
    EXPECT_EQ(closest, c.closestTo2 < 0 ? nullptr : spawned[c.closestTo2]);

    const size_t viewCount = inView ? inView->size() : 0;
    Monster* any = MonsterManager::randomMonster();
    if (viewCount == 0) {
        EXPECT_EQ(any, nullptr);
        EXPECT_FALSE(MonsterManager::randomEnemiesList(5).has_value());
    } else {
        EXPECT_NE(std::find(inView->begin(), inView->end(), any), inView->end());
        // With 4 monsters in view, asking for 1, 2 and 5 must give 1, 2 and 4: a request larger
        // than the view is cut to it and not filled up with repeats.
        for (int wanted : {1, 2, 5}) {
            std::optional<std::vector<Monster*>> drawn = MonsterManager::randomEnemiesList(wanted);
            ASSERT_TRUE(drawn.has_value());
            EXPECT_EQ(drawn->size(), std::min<size_t>(wanted, viewCount));
            // A set drops repeats, so equal sizes prove that no monster was drawn twice.
            std::set<Monster*> distinct(drawn->begin(), drawn->end());
            EXPECT_EQ(distinct.size(), drawn->size());
            for (Monster* m : *drawn)
                EXPECT_NE(std::find(inView->begin(), inView->end(), m), inView->end());
        }
    }
    EXPECT_EQ(MonsterManager::monstersInRangeAAndB(2, 4).size(), c.inRing);
}

// In Normal the monsters stand 1, 2.5, 3.5, 6 and 1.5 units from the origin. The one at 6 is out
// of view, which leaves 4; index 1 is half a unit from (2, 0, 0) while index 0 is a whole unit
// away; and 2.5 and 3.5 fall between 2 and 4.
INSTANTIATE_TEST_SUITE_P(Scenes, MonsterQueryTest,
                         ::testing::Values(QueryCase{"Empty", {}, std::nullopt, -1, 0},
                                           QueryCase{"AllOutOfRange", {{5, 0, 0}, {0, 0, -6.5f}}, 0, -1, 0},
                                           QueryCase{"Normal",
                                                     {{1, 0, 0}, {2.5f, 0, 0}, {0, 0, 3.5f}, {6, 0, 0}, {-1.5f, 0, 0}},
                                                     4, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both monsters stand one unit from the origin, so spawn order alone decides. Killing the first
// shows that death removes a monster from view at once, while its removal from the full list waits
// for the end of the frame.
TEST_F(WaveDirectorTest, EqualDistancesGoToTheEarlierMonsterAndDeadOnesAreOutOfView)
{
    Load();
    Monster& first = Spawn("slime", {0, 0, 1});
    Monster& second = Spawn("slime", {0, 0, -1});
    EXPECT_EQ(MonsterManager::cloestMonster({0, 0, 0}), &first);
    first.Dead();
    EXPECT_EQ(MonsterManager::cloestMonster({0, 0, 0}), &second);
    EXPECT_TRUE(MonsterManager::AnyMonsterExists()) << "still present until the frame ends";
    EXPECT_EQ(MonsterManager::AllMonsters().size(), 2u);
    runtime->Frame(frame);
    EXPECT_EQ(MonsterManager::AllMonsters().size(), 1u);
}

// Removing many monsters in one frame must close the gaps without reordering the survivors,
// because ties between equally near monsters are settled by list order. A removal that swaps the
// last entry into the gap would fail here.
TEST_F(WaveDirectorTest, TheCrowdKeepsItsOrderThroughManyDeathsInOneFrame)
{
    Load();
    std::vector<Monster*> crowd;
    for (int i = 0; i < 300; ++i)
        crowd.push_back(&Spawn("slime", {0.01f * static_cast<float>(i), 0, 1}));
    // Two of every three die in the same frame, one is hidden and comes back, the rest stay.
    std::vector<Monster*> expected;
    // Indices 2, 5, 8 and so on survive, 100 of 300. Index 7 would have died by this rule but is
    // left out, so that it can be hidden below.
    for (size_t i = 0; i < crowd.size(); ++i) {
        if (i % 3 == 2)
            expected.push_back(crowd[i]);
        else if (i != 7)
            Destroy(crowd[i]->gameObject());
    }
    // Hiding takes the monster off the list as destruction does, but the object lives on and
    // crowd[7] stays a valid pointer.
    crowd[7]->gameObject().SetActive(false);
    runtime->Frame(frame);
    EXPECT_EQ(MonsterManager::AllMonsters(), expected);
    // A monster shown again joins at the end, behind those that never left.
    crowd[7]->gameObject().SetActive(true);
    // No frame runs between showing the monster and the check, so it has to rejoin the list
    // immediately.
    expected.push_back(crowd[7]);
    EXPECT_EQ(MonsterManager::AllMonsters(), expected);
    // A tie goes to the earlier monster in the list.
    Monster& twin = Spawn("slime", crowd[7]->transform().position());
    // The twin stands on the same point as crowd[7], so both are at distance 0. The excluded
    // monster is crowd[2], the first survivor, which isn't part of the tie.
    EXPECT_EQ(MonsterManager::NearestOtherMonster(crowd[7]->transform().position(), expected.front()), crowd[7]);
    Destroy(crowd[7]->gameObject());
    runtime->Frame(frame);
    EXPECT_EQ(MonsterManager::NearestOtherMonster(twin.transform().position(), expected.front()), &twin);
    // crowd[7] was the last entry before the twin; taking it out moves the twin into its place.
    expected.pop_back();
    expected.push_back(&twin);
    EXPECT_EQ(MonsterManager::AllMonsters(), expected);
}

TEST_F(WaveDirectorTest, DistancesThatRoundToTheSameValueAreATie)
{
    Load();
    // Squared, the second is one rounding step nearer; as distances from the origin they are equal.
    Monster& first = Spawn("slime", {0, 0, 1.10000026f});
    Monster& second = Spawn("slime", {0.5f, 0, -0.979796171f});
    const Vector3 a = first.transform().position();
    const Vector3 b = second.transform().position();
    // These two assertions guard the premise. If the distances differed, or the squares were
    // equal, the final check would no longer tell a comparison of distances from a comparison of
    // squares: by squares the second monster would win.
    ASSERT_EQ(Vector3::Distance(a, Vector3::zero()), Vector3::Distance(b, Vector3::zero()));
    ASSERT_LT(b.sqrMagnitude(), a.sqrMagnitude());
    EXPECT_EQ(MonsterManager::cloestMonster(Vector3::zero()), &first);
}

// Counts the coins in the active scene. Since a coin goes away once it has been collected, a count
// of 0 also serves as the signal that all gold has arrived.
int CoinsInScene()
{
    return static_cast<int>(FindObjectsOfType<Coin>().size());
}

// No frame runs between the hits, so the dead slime still exists and can be hit again. The first
// hit of 5 already exceeds its life; the other two must add neither a coin nor gold in the record.
TEST_F(WaveDirectorTest, AMonsterIsPaidOnceHoweverOftenItIsHitInItsLastStep)
{
    Load();
    Monster& slime = Spawn("slime", {2, 0, 0});
    slime.Hitted(5);
    slime.Hitted(5);
    slime.Hitted(1);
    EXPECT_TRUE(slime.IsDead());
    EXPECT_EQ(CoinsInScene(), 1);
    ASSERT_NE(MonsterManager::instance->currentWaveDataSettement(), nullptr);
    EXPECT_EQ(MonsterManager::instance->currentWaveDataSettement()->goldFromMonster, 1);
}

TEST_F(WaveDirectorTest, FractionalValuesCarryOverToLaterKills)
{
    Load();
    MonsterManager& director = *MonsterManager::instance;
    // Three kills worth 0.4 add up to 0.4, 0.8 and 1.2. The third crosses 1 and pays one coin, and
    // 0.2 stays in monsterValueTotal for later kills.
    const int expectedCoins[] = {0, 0, 1};
    for (int kill = 0; kill < 3; ++kill) {
        director.MonsterDead({1, 0, 1}, 0.4f);
        EXPECT_EQ(CoinsInScene(), expectedCoins[kill]) << "kill " << kill;
    }
    EXPECT_NEAR(director.monsterValueTotal, 0.2f, 1e-5f);
}

TEST_F(WaveDirectorTest, KillsPayGoldThroughCoinsThatFlyToTheBase)
{
    Land();
    CoinsManager& ledger = *CoinsManager::instance;
    const int before = ledger.coinCount;
    Monster& beetle = Spawn("beetle", {3, 0, 1}); // worth 2
    beetle.Hitted(1000);
    EXPECT_EQ(CoinsInScene(), 2);
    EXPECT_EQ(ledger.coinCount, before) << "gold arrives with the coins, not before";
    // The ledger is compared after the last coin has gone, because the gold is credited on arrival
    // and the amount in between depends on the flight.
    ASSERT_TRUE(RunUntil([] { return CoinsInScene() == 0; }, 10));
    EXPECT_EQ(ledger.coinCount, before + 2);
    EXPECT_EQ(ledger.goldCountText->text, std::to_string(before + 2));
}

TEST_F(WaveDirectorTest, ClearingAWaveOpensTheNextRecord)
{
    Land();
    MonsterManager& director = *MonsterManager::instance;
    ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 12));
    // Killing before the whole wave is out would leave monsters still to come, and the wave would
    // not count as cleared.
    RunSeconds(2); // the rest of the wave arrives
    ASSERT_EQ(director.waveDataSettlementList.size(), 1u);
    EXPECT_FALSE(director.waveDataSettlementList[0].monsterLevel.monsterGroups.empty()) << "the record holds the wave";
    // Killed monsters stay in the list until the frame ends, so the loop reaches the whole wave
    // while it kills.
    for (Monster* m : MonsterManager::AllMonsters())
        m->Hitted(1000);
    // The removals take effect at the end of the first frame; the frames after it let the director
    // notice the empty field and open the next record.
    runtime->RunFrames(3, frame);
    EXPECT_EQ(director.waveDataSettlementList.size(), 2u);
    EXPECT_EQ(director.thisGameState, MonsterManager::GameState::MiningTime);
    EXPECT_GT(director.waveDataSettlementList[0].goldFromMonster, 0);
}

// SpawnCounts multiplies a group's count by the round, treats negative results as 0 and hands out
// the cap from the first group to the last. The extreme inputs check that the products don't
// overflow 32 bits on the way.
TEST_F(WaveDirectorTest, SpawnCountsMultiplyByTheRoundAndStopAtTheCap)
{
    Load();
    const GameObject* slime = Resources::LoadTemplate("Monsters/slime");
    ASSERT_NE(slime, nullptr);
    // Builds a wave with one group per count. All groups share a real template, because a group
    // without one gets a count of 0.
    auto Wave = [slime](std::vector<int32_t> counts) {
        MonsterLevel wave;
        for (int32_t n : counts)
            wave.monsterGroups.push_back(MonsterGroup{slime, n, "line"});
        return wave;
    };
    constexpr int32_t cap = MonsterManager::maxMonstersPerWave;
    struct Case {
        std::vector<int32_t> counts;
        int32_t round;
        std::vector<int32_t> expected;
    };
    // With a cap of 2000, {1500, 1500, 7} becomes 1500, then the 500 that remain, then 0. A
    // negative group gives no room to the others and takes none: {-5, 3} in round 2 is {0, 6}.
    const Case cases[] = {
        {{2, 5}, 3, {6, 15}},
        {{cap}, 1, {cap}},
        {{cap + 1}, 1, {cap}},
        {{INT32_MAX}, INT32_MAX, {cap}},
        {{1500, 1500, 7}, 1, {1500, cap - 1500, 0}}, // earlier groups first
        {{-5, 3}, 2, {0, 6}},
        {{INT32_MIN, 1}, INT32_MAX, {0, cap}},
        {{1000}, INT32_MIN, {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonsterManager::SpawnCounts(Wave(c.counts), c.round).counts, c.expected) << "round " << c.round;

    MonsterLevel ghost = Wave({4, 1});
    ghost.monsterGroups[0].monsterPrefab = nullptr;
    EXPECT_EQ(MonsterManager::SpawnCounts(ghost, 1).counts, (std::vector<int32_t>{0, 1}))
        << "a group without a template";
    // One product of two INT32_MAX is 2^62 - 2^32 + 1, so two of them still fit in 64 bits, but
    // the third group's 5 * INT32_MAX would push the sum past 2^63. The total therefore stops at
    // 2^62.
    EXPECT_EQ(MonsterManager::SpawnCounts(Wave({INT32_MAX, INT32_MAX, 5}), INT32_MAX).asked, int64_t{1} << 62)
        << "the asked total saturates";
    // The asked total is taken before the cut: 3000 here, although the counts add up to 2000. The
    // log message needs the larger number.
    EXPECT_EQ(MonsterManager::SpawnCounts(Wave({1500, 1500}), 1).asked, 3000);
}

// Lands with wave content given as text, where a group reads template_count_way and commas
// separate the groups.
class WaveContentTest : public LevelFileTest {
protected:
    void SetUp() override
    {
        LevelFileTest::SetUp();
        DataManager::weaponGunUnlocked = false; // nothing dies: the counts stay visible
    }

    // The scene has to be loaded before UseWave can replace its content, and the content has to be
    // in place before Depart starts the way to the first wave.
    void LandWith(const std::string& content)
    {
        Load();
        UseWave(content);
        Depart();
    }

    static size_t Alive() { return MonsterManager::AllMonsters().size(); }
};

// Checks three limits together: the total stops at the cap, no frame brings more than
// maxSpawnsPerFrame monsters, and the spreading doesn't drag on.
TEST_F(WaveContentTest, HugeCountsAreCutAndArriveAFewHundredAFrame)
{
    constexpr size_t cap = MonsterManager::maxMonstersPerWave;
    constexpr size_t perFrame = MonsterManager::maxSpawnsPerFrame;
    struct Case {
        std::string content;
        size_t spawned;
        std::string log; // empty: no complaint
    };
    // A count of exactly 2000 must pass without a message, 2001 must not. In the two-group case
    // neither group exceeds the cap, but their sum of 2400 does.
    const Case cases[] = {
        {"slime_2147483647_line", cap, "wave 0 of round 1 asks for 2147483647 monsters; it is cut to 2000"},
        {"slime_100000_sector", cap, "asks for 100000 monsters"},
        {"slime_2001_oxGroup", cap, "asks for 2001 monsters"},
        {"slime_1200_line,urchin_1200_sector", cap, "asks for 2400 monsters"},
        {"slime_2000_line", cap, ""},
        {"slime_-5_line,slime_3_line", 3, "the count -5 is negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        ::testing::internal::CaptureStderr();
        LandWith(c.content);
        ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 10));
        size_t mostInOneFrame = Alive();
        int frames = 1;
        // Runs until a frame adds no monster. before starts at 0 so that the loop is entered, and
        // the limit of 100 frames ends it if monsters keep coming.
        for (size_t before = 0; Alive() != before && frames < 100; ++frames) {
            before = Alive();
            runtime->Frame(frame);
            mostInOneFrame = std::max(mostInOneFrame, Alive() - before);
        }
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(Alive(), c.spawned);
        EXPECT_LE(mostInOneFrame, perFrame);
        // The frame of the first monsters counts as 1 and the closing frame adds none, so a full
        // wave at full pace takes cap / perFrame + 1 frames. The bound allows one more, for a
        // remainder.
        EXPECT_LE(frames, static_cast<int>(cap / perFrame) + 2) << "the whole wave is out within a few frames";
        if (c.log.empty())
            EXPECT_EQ(log.find("error"), std::string::npos) << log;
        else
            EXPECT_NE(log.find(c.log), std::string::npos) << log;
    }
}

TEST_F(WaveContentTest, TimedSpawnWaysKeepTheirPaceWithAHugeCount)
{
    struct Case {
        std::string content;
        float interval;
    };
    // These ways place monsters one by one, 0.05 or 0.1 seconds apart, so the cap must not turn
    // them into a burst.
    const Case cases[] = {{"slime_2147483647_random", 0.05f}, {"slime_2147483647_average", 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        ::testing::internal::CaptureStderr();
        LandWith(c.content);
        ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 10));
        RunSeconds(2);
        const std::string log = ::testing::internal::GetCapturedStderr();
        // Each wait ends on a frame, so a monster comes every interval or up to a frame later.
        EXPECT_GE(static_cast<float>(Alive()), 2 / (c.interval + frame));
        // In 2 seconds at most 40 intervals of 0.05 or 20 of 0.1 fit; the extra 2 cover the
        // monsters at both ends of the span.
        EXPECT_LE(static_cast<float>(Alive()), 2 + 2 / c.interval);
        EXPECT_NE(log.find("it is cut to 2000"), std::string::npos) << log;
    }
}

// A group that can't be placed (no such template, or an unknown spawn way) stays in its wave with
// what the file says, so the settlement lists it, and spawns nothing; the other groups come.
TEST_F(WaveContentTest, AGroupThatCantBePlacedStaysInTheWaveAndSpawnsNothing)
{
    struct Case {
        const char* content;
        bool hasTemplate;
        int32_t count;
        const char* way;
    };
    for (const Case& c : {Case{"ghost_2_random,slime_1_line", false, 2, "random"},
                          Case{"slime_3_sideways,slime_1_line", true, 3, "sideways"}}) {
        LandWith(c.content);
        ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 10)) << c.content;
        // Gives the faulty group time to spawn, so that a single monster alive means it was left
        // out and not merely late.
        RunSeconds(2);
        EXPECT_EQ(Alive(), 1u) << c.content;
        const WaveDataSettlement* record = MonsterManager::instance->currentWaveDataSettement();
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(record->monsterLevel.monsterGroups.size(), 2u) << c.content;
        const MonsterGroup& kept = record->monsterLevel.monsterGroups[0];
        // The record keeps the group even with a null template, so code that reads a record has to
        // expect one.
        EXPECT_EQ(static_cast<bool>(kept.monsterPrefab), c.hasTemplate) << c.content;
        EXPECT_EQ(kept.monsterCount, c.count) << c.content;
        EXPECT_EQ(kept.thisSpawnWay, c.way) << c.content;
    }
}

TEST_F(WaveContentTest, AnAuthoringErrorIsLoggedOnceAcrossRounds)
{
    LandWith("slime_1_line,slime_1_sideways");
    MonsterManager& director = *MonsterManager::instance;
    director.monsterLevelsCount = 0; // every wave is wave 0 of a new round
    ::testing::internal::CaptureStderr();
    for (int wave = 0; wave < 3; ++wave) {
        ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 15)) << wave;
        // Emptying the field lets the director go on to the next wave, and makes the next wait end
        // on a new monster instead of an old one.
        MonsterManager::instance->DestroyAliveMonsters();
        runtime->Frame(frame);
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    // Shows that the rounds did advance; otherwise a single log line would prove nothing about
    // repeats.
    EXPECT_EQ(director.roundIndex, 3);
    EXPECT_EQ(Count(log, "unknown spawn way"), 1) << log;
}

TEST_F(WaveContentTest, ThousandsOfBadGroupsGiveAFewLines)
{
    std::string content = "slime_1_line";
    // Every group gets a different count, so the error texts differ and can't be merged as repeats
    // of one message.
    for (int i = 0; i < 5000; ++i)
        content += ",slime_" + std::to_string(i) + "_nowhere";
    Load();
    LevelManager& levels = UseWave(content);
    ::testing::internal::CaptureStderr();
    const MonsterLevel wave = levels.ParseMonsterLevel(0);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(wave.monsterGroups.size(), 5001u) << "groups of an unknown way stay and spawn nothing";
    // Of the 5000 faulty groups 4990 are reported as not listed, so 10 have a line of their own;
    // the summary is the one line more.
    EXPECT_EQ(Count(log, "level file"), LevelFileReader::maxLinesPerWave + 1) << log.substr(0, 2000);
    EXPECT_NE(log.find("4990 more groups with errors are not listed"), std::string::npos);
}

// A way for a landing to end while a wave is still coming, with a name for the test.
struct LandingEnd {
    const char* name;
    std::function<void()> end;
};

class SpawningAfterTheLandingTest : public WaveContentTest, public ::testing::WithParamInterface<LandingEnd> {};

// Timed groups that are still spawning must stop when the landing ends, or their monsters would
// turn up after the field was cleared.
TEST_P(SpawningAfterTheLandingTest, StopsWithTheLanding)
{
    // At 0.05 and 0.1 seconds a monster, these groups need about 3 and 4 seconds. After half a
    // second most are still to come, and the 4 seconds waited at the end would bring the rest if
    // spawning went on.
    LandWith("slime_60_random,slime_40_average");
    ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 10));
    RunSeconds(0.5f);
    GetParam().end();
    // What the game-over panel does, and what the voyage home leaves: no monsters, in space.
    MonsterManager::instance->DestroyAliveMonsters();
    GameManager::instance->ShipLunch();
    runtime->Frame(frame);
    ASSERT_FALSE(MonsterManager::AnyMonsterExists());
    RunSeconds(4);
    EXPECT_EQ(Alive(), 0u) << "monsters appeared in space";
}

INSTANTIATE_TEST_SUITE_P(Ends, SpawningAfterTheLandingTest,
                         ::testing::Values(LandingEnd{"Defeat", [] { Base::instance->Hitted(1e9f); }},
                                           LandingEnd{"LaunchHome", [] { Base::instance->SwitchOff(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A defeat leaves the director believing that monsters are alive. When the next landing finds the
// field empty, that must not be taken for a cleared wave, which would add a second record.
TEST_F(WaveContentTest, ALandingAfterADefeatOpensNoRecordOfItsOwn)
{
    LandWith("slime_3_line");
    MonsterManager& director = *MonsterManager::instance;
    ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 10));
    Base::instance->Hitted(1e9f);
    ASSERT_EQ(GameManager::instance->thisGameState, GameState::gameOver);
    runtime->RunFrames(3, frame);
    // Without this stale flag the rest of the test would pass for no reason.
    ASSERT_FALSE(director.allMonsterDead) << "the director saw the monsters after the defeat";
    MonsterManager::instance->DestroyAliveMonsters();
    GameManager::instance->ShipLunch();
    runtime->Frame(frame);
    Base::instance->SwitchOn();
    runtime->RunFrames(3, frame);
    // The flag has caught up with the empty field, and the next line shows that it did so without
    // opening a record.
    EXPECT_TRUE(director.allMonsterDead);
    EXPECT_EQ(director.waveDataSettlementList.size(), 1u) << "the new landing began with a wave cleared";
}

} // namespace
