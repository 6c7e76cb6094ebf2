#include "battle/LevelManager.h"
#include "battle/Monster.h"
#include "../content/LandingFixture.h"

#include <string>

namespace {

// Level files come from tests/fixtures/levels (resource names "levels/<file>"), beside the game's
// own assets: the data folder is a temporary tree linking both.
class LevelFileTest : public LandingFixture {
protected:
    void SetUp() override
    {
        LandingFixture::SetUp();
        dataDir = saveDir / "data";
        std::filesystem::create_directories(dataDir);
        for (const auto& entry : std::filesystem::directory_iterator(Application::dataPath()))
            std::filesystem::create_directory_symlink(entry.path(), dataDir / entry.path().filename());
        std::filesystem::create_directory_symlink(std::filesystem::path(MOTHERLODE_FIXTURES) / "levels", dataDir / "levels");
        Application::SetDataPath(dataDir.string());
        Resources::Clear();
    }
    void TearDown() override
    {
        Application::SetDataPath("");
        Resources::Clear();
        LandingFixture::TearDown();
    }

    LevelManager& UseLevelFile(const std::string& name)
    {
        LevelManager& levels = *LevelManager::instance;
        levels.levelResourceName = "levels/" + name;
        levels.randomLevelContent = false;
        levels.levelContentName = "levelContent";
        return levels;
    }

    std::filesystem::path dataDir;
};

int Count(const std::string& text, const std::string& piece)
{
    int n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

TEST_F(LevelFileTest, AuthoringErrorsAreLoggedOnceAndSkipped)
{
    Load();
    LevelManager& levels = UseLevelFile("authoring_errors");
    struct Case {
        int wave;
        size_t groups;
        std::string log; // empty: no complaint
    };
    const Case cases[] = {
        {0, 1, "the count \"x\" is not a whole number"},
        {1, 0, "the content string is empty"},
        {2, 0, "no such wave"},
        {3, 1, "no monster template \"Monsters/ghost\""},
        {4, 1, "must be a plain name"},
        {5, 1, "unknown spawn way \"sideways\""},
        {6, 1, "expected name_count_spawnWay"},
        {7, 0, "no such wave"}, // written "07": indexes are matched as text
        {8, 1, ""},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        MonsterLevel wave = levels.ParseMonsterLevel(c.wave);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(wave.monsterGroups.size(), c.groups) << "wave " << c.wave;
        if (c.log.empty()) {
            EXPECT_EQ(Count(log, "level file"), 0) << log;
            continue;
        }
        EXPECT_EQ(Count(log, "level file"), 1) << "wave " << c.wave << ": " << log;
        EXPECT_NE(log.find(c.log), std::string::npos) << "wave " << c.wave << ": " << log;
        EXPECT_NE(log.find("wave " + std::to_string(c.wave)), std::string::npos) << log;
    }
}

TEST_F(LevelFileTest, GroupsKeepTheirOrderAndExtraPiecesAreIgnored)
{
    Load();
    LevelManager& levels = UseLevelFile("authoring_errors");
    MonsterLevel six = levels.ParseMonsterLevel(6);
    ASSERT_EQ(six.monsterGroups.size(), 1u);
    EXPECT_EQ(six.monsterGroups[0].monsterCount, 1);
    EXPECT_EQ(six.monsterGroups[0].thisSpawnWay, "random");
    MonsterLevel eight = levels.ParseMonsterLevel(8);
    ASSERT_EQ(eight.monsterGroups.size(), 1u);
    EXPECT_EQ(eight.monsterGroups[0].monsterPrefab->name, "slime") << "the first of two equal indexes wins";
    EXPECT_EQ(levels.GetCurrentLevelContent(8).value_or(""), "slime_1_line");
}

TEST_F(LevelFileTest, ABrokenFileReadsAsNoWavesAndSaysWhy)
{
    Load();
    LevelManager& levels = UseLevelFile("broken");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(levels.GetCurrentLevelContent(0).has_value());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("not well-formed"), std::string::npos) << log;
}

TEST_F(LevelFileTest, TheLandingGoesOnPastAMissingWave)
{
    Load();
    UseLevelFile("missing_first_wave");
    ASSERT_TRUE(RunUntil([] { return GameManager::instance->thisGameState == GameState::playing; }, 5));
    MonsterManager& director = *MonsterManager::instance;
    RunSeconds(10);
    EXPECT_EQ(director.waveIndex, 1) << "wave 0 has started, with nothing in it";
    EXPECT_FALSE(MonsterManager::AnyMonsterExists());
    EXPECT_EQ(director.thisGameState, MonsterManager::GameState::MiningTime);
    EXPECT_EQ(director.waveDataSettlementList.size(), 1u) << "an empty wave is never cleared";
    ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 13)) << "wave 1 comes after a full pause";
    runtime->Frame(frame);
    EXPECT_EQ(MonsterManager::AllMonsters().size(), 2u);
}

TEST_F(LevelFileTest, RoundThreeTriplesEveryGroupAndStrengthensItsMonsters)
{
    Load();
    UseLevelFile("two_slimes");
    MonsterManager::instance->roundStart = 3;
    ASSERT_TRUE(RunUntil([] { return GameManager::instance->thisGameState == GameState::playing; }, 5));
    ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 10));
    const std::vector<Monster*> monsters = MonsterManager::AllMonsters();
    ASSERT_EQ(monsters.size(), 6u) << "slime_2_line in round 3";
    for (Monster* m : monsters)
        EXPECT_EQ(m->lifeMax, 100 * 3 + 400);
    const float range = DataManager::gunRangeValueCurrent();
    float farthest = 0;
    for (Monster* m : monsters)
        farthest = std::max(farthest, m->transform().position().magnitude());
    EXPECT_NEAR(farthest, range + 2.5f + 5 * 0.35f, 0.05f) << "a line steps 0.35 outwards per monster";
}

} // namespace
