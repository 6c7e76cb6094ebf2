/*
 * Feeds level files to LevelManager and checks both the parsed waves and the log, then lands with
 * some of them to see the waves arrive. UseLevelFile only stores a resource name, so the file is
 * read by a later call that asks for a wave, and stderr is captured around such calls. The landing
 * tests choose file, column and round before Depart, then run time until monsters exist and
 * measure their number, life and position.
 */
#include "battle/LevelManager.h"
#include "battle/Monster.h"
#include "LevelFileFixture.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST_F(LevelFileTest, AuthoringErrorsAreLoggedOnceAndSkipped)
{
    Load();
    LevelManager& levels = UseLevelFile("authoring_errors");
    struct Case {
        int wave;
        // Groups kept after parsing; waves 3, 5 and 9 keep the faulty one too, although it spawns
        // nothing.
        size_t groups;
        std::string log; // empty: no complaint
        // Complaints expected from the first reading; waves 10 and 11 give two each.
        int lines = 1;
    };
    const Case cases[] = {
        {0, 1, "the count \"x\" is not a whole number"},
        {1, 0, "the content string is empty"},
        {2, 0, "no such wave"},
        {3, 2, "no monster template \"Monsters/ghost\"; the group spawns nothing"},
        {4, 1, "must be a plain name"},
        {5, 2, "unknown spawn way \"sideways\" (random, sector, line, oxGroup or average); the group spawns nothing"},
        {6, 1, "expected name_count_spawnWay"},
        {7, 0, "no such wave"}, // written "07": indexes are matched as text
        {8, 1, ""},
        {9, 2, "the count -4 is negative; the group spawns nothing"},
        {10, 1, "the count \"2147483648\" is out of range", 2},
        {11, 2, "unknown spawn way \"a\\\\b\\x0a\"", 2}, // a\b and a line feed, escaped
    };
    for (const Case& c : cases) {
        // The second reading must return the same number of groups in silence: what was reported
        // has to be remembered, or a wave read again would repeat its complaints.
        for (int reading = 0; reading < 2; ++reading) {
            ::testing::internal::CaptureStderr();
            MonsterLevel wave = levels.ParseMonsterLevel(c.wave);
            const std::string log = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(wave.monsterGroups.size(), c.groups) << "wave " << c.wave;
            if (c.log.empty() || reading == 1) {
                EXPECT_EQ(Count(log, "level file"), 0) << "wave " << c.wave << ", reading " << reading << ": " << log;
                continue;
            }
            EXPECT_EQ(Count(log, "level file"), c.lines) << "wave " << c.wave << ": " << log;
            EXPECT_NE(log.find(c.log), std::string::npos) << "wave " << c.wave << ": " << log;
            EXPECT_NE(log.find("wave " + std::to_string(c.wave)), std::string::npos) << log;
        }
    }
}

TEST_F(LevelFileTest, KeptGroupsSayWhatTheyBring)
{
    Load();
    LevelManager& levels = UseLevelFile("authoring_errors");
    const MonsterLevel ghost = levels.ParseMonsterLevel(3);
    ASSERT_EQ(ghost.monsterGroups.size(), 2u);
    EXPECT_FALSE(ghost.monsterGroups[0].monsterPrefab) << "a group without a template";
    EXPECT_EQ(ghost.monsterGroups[0].monsterCount, 2);
    EXPECT_EQ(ghost.monsterGroups[0].thisSpawnWay, "random");
    EXPECT_EQ(ghost.monsterGroups[1].monsterPrefab->name, "slime");
    const MonsterLevel sideways = levels.ParseMonsterLevel(5);
    ASSERT_EQ(sideways.monsterGroups.size(), 2u) << "a group of an unknown spawn way stays in its wave";
    EXPECT_EQ(sideways.monsterGroups[0].thisSpawnWay, "sideways");
    EXPECT_EQ(sideways.monsterGroups[0].monsterCount, 1);
    const MonsterLevel negative = levels.ParseMonsterLevel(9);
    ASSERT_EQ(negative.monsterGroups.size(), 2u);
    // The file says -4; it is stored as 0, so a loop over the count does nothing.
    EXPECT_EQ(negative.monsterGroups[0].monsterCount, 0);
    EXPECT_EQ(negative.monsterGroups[1].monsterCount, 1);
}

TEST_F(LevelFileTest, ControlBytesFromTheFileAreEscapedInTheLog)
{
    Load();
    LevelManager& levels = UseLevelFile("authoring_errors");
    ::testing::internal::CaptureStderr();
    levels.ParseMonsterLevel(11);
    const std::string log = ::testing::internal::GetCapturedStderr();
    // A raw escape byte could drive the terminal that shows the log; the next check wants it as
    // the four printed characters \x1b.
    EXPECT_EQ(log.find('\x1b'), std::string::npos) << "a terminal escape reached the log";
    EXPECT_NE(log.find("Monsters/sl\\x1b[2Jime"), std::string::npos) << log;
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
    // Nothing in this test has read the file before this call, so the complaint falls inside the
    // capture.
    EXPECT_FALSE(levels.GetCurrentLevelContent(0).has_value());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("not well-formed"), std::string::npos) << log;
}

TEST_F(LevelFileTest, TheLandingGoesOnPastAMissingWave)
{
    Load();
    UseLevelFile("missing_first_wave");
    Depart();
    MonsterManager& director = *MonsterManager::instance;
    RunSeconds(10);
    // waveIndex already points to the next wave, so 1 means that wave 0 has begun.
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
    // Set before Depart so that the first wave already belongs to round 3.
    MonsterManager::instance->roundStart = 3;
    Depart();
    ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 10));
    const std::vector<Monster*> monsters = MonsterManager::AllMonsters();
    ASSERT_EQ(monsters.size(), 6u) << "slime_2_line in round 3";
    for (Monster* m : monsters)
        EXPECT_EQ(m->lifeMax, 100 * 3 + 400);
    const float range = DataManager::gunRangeValueCurrent();
    // Taking the maximum frees the check from the list's order. Six monsters make five steps, so
    // the last stands at range + 2.5 + 1.75.
    float farthest = 0;
    for (Monster* m : monsters)
        farthest = std::max(farthest, m->transform().position().magnitude());
    EXPECT_NEAR(farthest, range + 2.5f + 5 * 0.35f, 0.05f) << "a line steps 0.35 outwards per monster";
}

TEST_F(LevelFileTest, EveryWaveOfTheGameInEveryColumnReadsCleanly)
{
    Load();
    LevelManager& levels = *LevelManager::instance;
    // Guards against testing a fixture: the loop is meant for the game's own file.
    ASSERT_EQ(levels.levelResourceName, "levelsXML");
    for (const char* column : {"levelContent", "levelContent2", "levelContent3"}) {
        levels.levelContentName = column;
        for (int wave = 0; wave <= MonsterManager::instance->monsterLevelsCount; ++wave) {
            // A missing wave gives an empty string here, for which one group is expected below;
            // the parser returns none, so the test fails.
            const std::string content = levels.GetCurrentLevelContent(wave).value_or("");
            ::testing::internal::CaptureStderr();
            MonsterLevel parsed = levels.ParseMonsterLevel(wave);
            const std::string log = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(log, "") << column << " wave " << wave;
            // Groups are separated by commas: two commas mean three groups, and a dropped group
            // shows as a shortfall.
            EXPECT_EQ(parsed.monsterGroups.size(), static_cast<size_t>(Count(content, ",") + 1))
                << column << " wave " << wave << ": " << content;
        }
    }
}

float AngleOf(const Monster* m)
{
    // Height is left out: the angle lies in the x-z plane, measured from x towards z.
    const Vector3 p = m->transform().position();
    return std::atan2(p.z, p.x);
}

// Angle from `from` to `to`, in (-pi, pi].
float Turn(float from, float to)
{
    // fmod keeps the sign of its first operand, so d lies within one full turn either way and a
    // single correction is enough. From 3 to -3 the difference is -6, which becomes 0.283.
    float d = std::fmod(to - from, 2 * Mathf::PI);
    if (d > Mathf::PI)
        d -= 2 * Mathf::PI;
    if (d <= -Mathf::PI)
        d += 2 * Mathf::PI;
    return d;
}

TEST_F(LevelFileTest, SpawnWaysPlaceAndTimeTheirMonsters)
{
    struct Case {
        const char* column;
        std::string way;
        size_t atOnce;
        size_t total;
        float interval; // seconds between later monsters; 0 when all come at once
    };
    const Case cases[] = {
        {"levelContent", "sector", 12, 12, 0},     // slime_12_sector
        {"levelContent2", "average", 1, 5, 0.1f},  // slime_5_average
        {"levelContent3", "random", 1, 4, 0.05f},  // slime_4_random
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        Load();
        // The column is set after UseLevelFile, which resets it to levelContent.
        UseLevelFile("spawn_ways").levelContentName = c.column;
        Depart();
        ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 12));
        const float R = DataManager::gunRangeValueCurrent() + 2.5f;
        EXPECT_EQ(MonsterManager::AllMonsters().size(), c.atOnce);
        std::vector<double> appeared(c.atOnce, Time::time());
        while (appeared.size() < c.total && Time::time() < appeared[0] + 1) {
            runtime->Frame(frame);
            // resize keeps the earlier times and stamps the newcomers with the present one; it
            // relies on no monster leaving during the wait.
            appeared.resize(MonsterManager::AllMonsters().size(), Time::time());
        }
        ASSERT_EQ(appeared.size(), c.total);
        // Arrivals are only noticed between frames, so a gap may be off by a frame. The sector
        // case has no later monsters and skips this loop.
        for (size_t i = c.atOnce; i < c.total; ++i)
            EXPECT_NEAR(appeared[i] - appeared[i - 1], c.interval, frame + 0.001f) << "monster " << i;

        const std::vector<Monster*> m = MonsterManager::AllMonsters();
        if (c.way == "sector") {
            // A row of 11 on a quarter circle from angle 0 or pi, the twelfth opens the next row
            // 0.5 farther out and pi/20 further round; each monster is nudged by up to 0.05 per axis.
            const float start = AngleOf(m[0]);
            // The nudge can turn an angle of pi into nearly -pi, so the absolute value is
            // compared.
            EXPECT_TRUE(std::abs(start) < 0.02f || std::abs(std::abs(start) - Mathf::PI) < 0.02f) << start;
            // The eleventh stands at 10 * pi / 20, a quarter turn from the first.
            for (size_t i = 1; i < 11; ++i)
                EXPECT_NEAR(Turn(start, AngleOf(m[i])), static_cast<float>(i) * Mathf::PI / 20, 0.025f) << i;
            EXPECT_NEAR(Turn(start, AngleOf(m[11])), Mathf::PI / 20, 0.025f);
            // A nudge of 0.05 on both axes moves a monster by about 0.07 at most, within the 0.1
            // allowed.
            for (size_t i = 0; i < 11; ++i)
                EXPECT_NEAR(m[i]->transform().position().magnitude(), R, 0.1f) << i;
            EXPECT_NEAR(m[11]->transform().position().magnitude(), R + 0.5f, 0.1f);
        } else if (c.way == "average") {
            // Evenly spaced on the circle; they walk straight in, so the angles stay.
            for (size_t i = 1; i < 5; ++i)
                EXPECT_NEAR(Turn(AngleOf(m[i - 1]), AngleOf(m[i])), 2 * Mathf::PI / 5, 1e-3f) << i;
            // Only the last has just arrived; the earlier ones have already walked inwards.
            EXPECT_NEAR(m[4]->transform().position().magnitude(), R, 0.02f);
        } else {
            // The radius is multiplied by a factor of 0.95 to 1.05 before each monster.
            for (size_t i = 0; i < 4; ++i) {
                const float r = m[i]->transform().position().magnitude();
                // The factors multiply up: the fourth monster may spawn between 0.81 and 1.22
                // times R. The extra 0.2 allows for the way walked since.
                EXPECT_GE(r, R * std::pow(0.95f, static_cast<float>(i + 1)) - 0.2f) << i;
                EXPECT_LE(r, R * std::pow(1.05f, static_cast<float>(i + 1))) << i;
            }
        }
    }
}

} // namespace
