#include "battle/Monster.h"
#include "../content/LandingFixture.h"
#include "economy/Coin.h"
#include "economy/CoinsManager.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace {

class WaveDirectorTest : public LandingFixture {};

TEST_F(WaveDirectorTest, FirstWaveComesNineSecondsOfGameTimeAfterTheReset)
{
    Load();
    Depart();
    const float reset = Time::time();
    ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 12));
    EXPECT_NEAR(Time::time() - reset, 9, 0.05f);
    EXPECT_EQ(MonsterManager::instance->waveIndex, 1);
    EXPECT_FLOAT_EQ(MonsterManager::instance->spawnTimeMax, 12) << "the next pause is the catalogue's";
}

TEST_F(WaveDirectorTest, WaveSkipperStartsLaterInTheRounds)
{
    DataManager::baseWaveSkipperLevel = 5; // skips 20 waves
    Land();
    const MonsterManager& director = *MonsterManager::instance;
    EXPECT_EQ(director.waveIndex, 4);
    EXPECT_EQ(director.roundIndex, 2);
    EXPECT_EQ(director.AbsoluteWaveIndex(), 20);
}

struct QueryCase {
    const char* name;
    std::vector<Vector3> monsters;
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
    ASSERT_EQ(inView.has_value(), c.inView.has_value());
    if (inView) {
        EXPECT_EQ(inView->size(), *c.inView);
    }

    Monster* closest = MonsterManager::cloestMonster({2, 0, 0});
    EXPECT_EQ(closest, c.closestTo2 < 0 ? nullptr : spawned[c.closestTo2]);

    const size_t viewCount = inView ? inView->size() : 0;
    Monster* any = MonsterManager::randomMonster();
    if (viewCount == 0) {
        EXPECT_EQ(any, nullptr);
        EXPECT_FALSE(MonsterManager::randomEnemiesList(5).has_value());
    } else {
        EXPECT_NE(std::find(inView->begin(), inView->end(), any), inView->end());
        for (int wanted : {1, 2, 5}) {
            std::optional<std::vector<Monster*>> drawn = MonsterManager::randomEnemiesList(wanted);
            ASSERT_TRUE(drawn.has_value());
            EXPECT_EQ(drawn->size(), std::min<size_t>(wanted, viewCount));
            std::set<Monster*> distinct(drawn->begin(), drawn->end());
            EXPECT_EQ(distinct.size(), drawn->size());
            for (Monster* m : *drawn)
                EXPECT_NE(std::find(inView->begin(), inView->end(), m), inView->end());
        }
    }
    EXPECT_EQ(MonsterManager::monstersInRangeAAndB(2, 4).size(), c.inRing);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonsterQueryTest,
                         ::testing::Values(QueryCase{"Empty", {}, std::nullopt, -1, 0},
                                           QueryCase{"AllOutOfRange", {{5, 0, 0}, {0, 0, -6.5f}}, 0, -1, 0},
                                           QueryCase{"Normal",
                                                     {{1, 0, 0}, {2.5f, 0, 0}, {0, 0, 3.5f}, {6, 0, 0}, {-1.5f, 0, 0}},
                                                     4, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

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

TEST_F(WaveDirectorTest, DistancesThatRoundToTheSameValueAreATie)
{
    Load();
    // Squared, the second is one rounding step nearer; as distances from the origin they are equal.
    Monster& first = Spawn("slime", {0, 0, 1.10000026f});
    Monster& second = Spawn("slime", {0.5f, 0, -0.979796171f});
    const Vector3 a = first.transform().position();
    const Vector3 b = second.transform().position();
    ASSERT_EQ(Vector3::Distance(a, Vector3::zero()), Vector3::Distance(b, Vector3::zero()));
    ASSERT_LT(b.sqrMagnitude(), a.sqrMagnitude());
    EXPECT_EQ(MonsterManager::cloestMonster(Vector3::zero()), &first);
}

int CoinsInScene()
{
    return static_cast<int>(FindObjectsOfType<Coin>().size());
}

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
    ASSERT_TRUE(RunUntil([] { return CoinsInScene() == 0; }, 10));
    EXPECT_EQ(ledger.coinCount, before + 2);
    EXPECT_EQ(ledger.goldCountText->text, std::to_string(before + 2));
}

TEST_F(WaveDirectorTest, ClearingAWaveOpensTheNextRecord)
{
    Land();
    MonsterManager& director = *MonsterManager::instance;
    ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 12));
    RunSeconds(2); // the rest of the wave arrives
    ASSERT_EQ(director.waveDataSettlementList.size(), 1u);
    EXPECT_FALSE(director.waveDataSettlementList[0].monsterLevel.monsterGroups.empty()) << "the record holds the wave";
    for (Monster* m : MonsterManager::AllMonsters())
        m->Hitted(1000);
    runtime->RunFrames(3, frame);
    EXPECT_EQ(director.waveDataSettlementList.size(), 2u);
    EXPECT_EQ(director.thisGameState, MonsterManager::GameState::MiningTime);
    EXPECT_GT(director.waveDataSettlementList[0].goldFromMonster, 0);
}

} // namespace
