/*
 * Checks the catalogue of upgrades kept in DataManager's static members: levels, unlock flags,
 * values, prices, diamond counts and the game mode. Hand-worked tables give the expected numbers,
 * and the tests reach the catalogue mostly through string keys, as in UpgradeLevel("gunDamage"). A
 * second group covers persistence: what a reset, a save and a load keep, and how stored values out
 * of range are pulled back. Because the state is static, it outlives scenes and loops, so tests
 * that need level 0 again must reset it themselves.
 */
#include "core/DataManager.h"

#include "../persistence/SaveFolderFixture.h"
#include "persistence/GameData.h"
#include "persistence/SaveSystem.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace {

// One expected line of the catalogue. The index into valueAtLevel is the level itself, while
// priceAtLevel is indexed by position in the list 0, 1, 3, so priceAtLevel[2] is the price at
// level 3. Values run to level 4 because the next value is also checked at level 3.
struct LeveledRow {
    const char* key;
    std::array<float, 5> valueAtLevel; // levels 0 to 4
    std::array<int32_t, 3> priceAtLevel; // levels 0, 1, 3
};

// Worked out by hand from the balance sheet: value at levels 0..4, price at levels 0, 1 and 3.
const LeveledRow leveledRows[] = {
    {"gunSpeed", {1, 1.3f, 1.6f, 1.9f, 2.2f}, {1, 3, 7}},
    {"gunDamage", {1, 1.5f, 2, 2.5f, 3}, {2, 4, 8}},
    {"gunSplit", {1, 3, 5, 7, 9}, {10, 20, 40}},
    {"gunRange", {4, 4.3f, 4.6f, 4.9f, 5.2f}, {1, 3, 7}},
    {"gunCount", {1, 2, 3, 4, 5}, {30, 60, 120}},
    {"gunPenetrate", {1, 3, 5, 7, 9}, {100, 200, 400}},
    {"gunCatapult", {0, 1, 2, 3, 4}, {150, 250, 450}},
    {"missileSpeed", {0.25f, 0.35f, 0.45f, 0.55f, 0.65f}, {20, 26, 38}},
    {"missileDamage", {50, 60, 70, 80, 90}, {20, 26, 38}},
    {"missileRadius", {0.75f, 0.95f, 1.15f, 1.35f, 1.55f}, {20, 26, 38}},
    {"missileCount", {1, 2, 3, 4, 5}, {120, 160, 240}},
    {"laserCount", {1, 2, 3, 4, 5}, {160, 240, 400}},
    {"laserSpeed", {0.3f, 0.45f, 0.6f, 0.75f, 0.9f}, {40, 48, 64}},
    {"laserLength", {10, 14, 18, 22, 26}, {44, 52, 68}},
    {"laserDamage", {100, 115, 130, 145, 160}, {38, 46, 62}},
    {"lightningSpeed", {0.25f, 0.45f, 0.65f, 0.85f, 1.05f}, {12, 16, 24}},
    {"lightningLength", {0.75f, 1.1f, 1.45f, 1.8f, 2.15f}, {12, 16, 24}},
    {"lightningDamage", {0.5f, 0.8f, 1.1f, 1.4f, 1.7f}, {12, 16, 24}},
    {"teslaTowerSpeed", {0.3f, 0.5f, 0.7f, 0.9f, 1.1f}, {30, 50, 90}},
    {"teslaTowerLength", {3, 4, 5, 6, 7}, {35, 55, 95}},
    {"teslaTowerDamage", {800, 900, 1000, 1100, 1200}, {30, 50, 90}},
    {"teslaTowerTriggerAgain", {0, 0.1f, 0.2f, 0.3f, 0.4f}, {34, 54, 94}},
    {"baseLifeMax", {10, 15, 20, 25, 30}, {3, 9, 21}},
    {"baseLifeRestore", {0.05f, 0.15f, 0.25f, 0.35f, 0.45f}, {5, 8, 14}},
    {"baseDiamondsReset", {0, 0, 0, 0, 0}, {1, 2, 4}},
    {"baseRelicChooseCount", {2, 3, 4, 5, 6}, {20, 30, 50}},
    {"baseDiamondKeepPercent", {0.5f, 0.6f, 0.7f, 0.8f, 0.9f}, {10, 20, 40}},
    {"baseIntervalBetweenWaves", {12, 15, 18, 21, 24}, {20, 30, 50}},
    {"baseWaveSkipper", {0, 4, 8, 12, 16}, {100, 200, 400}},
    {"baseSetSail", {0, 0, 0, 0, 0}, {10000, 10000, 10000}},
    {"miningSpeed", {1, 1.25f, 1.5f, 1.75f, 2}, {2, 5, 11}},
    {"miningGoldRobot", {0, 1, 2, 3, 4}, {7, 17, 37}},
    {"miningDiamondRobot", {1, 2, 3, 4, 5}, {12, 15, 39}},
    {"miningMovingSpeed", {2, 2.35f, 2.7f, 3.05f, 3.4f}, {15, 30, 60}},
    {"miningMineralValue", {1, 1.3f, 1.6f, 1.9f, 2.2f}, {20, 35, 65}},
    {"diamondAutoSpawnerWaveDiamondBaseValue", {0, 1, 2, 3, 4}, {15, 45, 105}},
    {"diamondAutoSpawnerSpawnerCount", {1, 2, 3, 4, 5}, {200, 500, 1100}},
};

using CatalogueTest = SaveFolderTest;

// Climbs one upgrade at a time and never lowers a level, so callers reset first when they need a
// smaller one. The key must be a leveled one and the target at most maxLevel; otherwise the level
// read back never reaches the target and the loop does not end.
void RaiseTo(const std::string& key, int32_t level)
{
    while (DataManager::getLevelByString(key) < level)
        DataManager::UpgradeLevel(key);
}

TEST_F(CatalogueTest, EveryLeveledKeyReadsItsLevelValueNextValueAndPrice)
{
    // These must stay in step with the order of priceAtLevel, which is read with the same index i.
    const std::array<int32_t, 3> levels = {0, 1, 3};
    for (const LeveledRow& row : leveledRows) {
        // RaiseTo can only climb, so each row starts again from level 0. For gunDamage at level 3
        // the checks then expect value 2.5, next value 3 and price 8.
        DataManager::ResetTest();
        for (size_t i = 0; i < levels.size(); ++i) {
            const int32_t level = levels[i];
            RaiseTo(row.key, level);
            SCOPED_TRACE(std::string(row.key) + " at level " + std::to_string(level));
            EXPECT_EQ(DataManager::getLevelByString(row.key), level);
            EXPECT_FLOAT_EQ(DataManager::getCurrentValueByString(row.key), row.valueAtLevel[level]);
            EXPECT_FLOAT_EQ(DataManager::getNextValueByString(row.key), row.valueAtLevel[level + 1]);
            EXPECT_EQ(DataManager::getPriceByString(row.key), row.priceAtLevel[i]);
            // A leveled key counts as unlocked whatever its weapon's flag says: ResetTest has just
            // locked the gun, yet gunSpeed must still read true.
            EXPECT_TRUE(DataManager::getWeaponUnlockedStateByString(row.key));
        }
    }
}

TEST_F(CatalogueTest, RaisingOneKeyLeavesEveryOtherKeyAlone)
{
    for (const LeveledRow& raised : leveledRows) {
        DataManager::ResetTest();
        DataManager::UpgradeLevel(raised.key);
        // Comparing the key pointers is enough here, since both rows come from the same table and
        // a row meets itself exactly once. Only that one may read level 1.
        for (const LeveledRow& other : leveledRows)
            EXPECT_EQ(DataManager::getLevelByString(other.key), other.key == raised.key ? 1 : 0)
                << "raised " << raised.key << ", read " << other.key;
    }
}

TEST_F(CatalogueTest, AFreshInstallStartsWithOnlyTheGunAndLevelZero)
{
    EXPECT_TRUE(DataManager::getWeaponUnlockedStateByString("weaponGun"));
    for (const char* locked :
         {"weaponMissile", "weaponLaser", "weaponLightning", "weaponTeslaTower", "miningIgnoreMonster"})
        EXPECT_FALSE(DataManager::getWeaponUnlockedStateByString(locked)) << locked;
    EXPECT_FLOAT_EQ(DataManager::getCurrentValueByString("gunDamage"), 1.0f);
    EXPECT_EQ(DataManager::getPriceByString("gunDamage"), 2);
    EXPECT_FLOAT_EQ(DataManager::getCurrentValueByString("gunCount"), 1);
    EXPECT_FLOAT_EQ(DataManager::getCurrentValueByString("baseLifeMax"), 10);
    // Level 0 does not mean a value of 0: there is no gold robot at the start, but there is one
    // diamond robot.
    EXPECT_FLOAT_EQ(DataManager::getCurrentValueByString("miningGoldRobot"), 0);
    EXPECT_FLOAT_EQ(DataManager::getCurrentValueByString("miningDiamondRobot"), 1);
    EXPECT_EQ(DataManager::thisGameMode(), GameMode::normal);
}

// For an unlock key, UpgradeLevel sets the flag instead of raising a level. Level and values stay
// 0, and the price reads the same before and after.
TEST_F(CatalogueTest, UnlockKeysHaveAPriceAndAFlagButNoLevel)
{
    struct Row {
        const char* key;
        int32_t price;
        bool unlockedAtStart;
    };
    const Row rows[] = {
        {"weaponGun", 10, true},         {"weaponMissile", 50, false},    {"weaponLaser", 100, false},
        {"weaponLightning", 20, false},  {"weaponTeslaTower", 160, false}, {"miningIgnoreMonster", 200, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(DataManager::getWeaponUnlockedStateByString(row.key), row.unlockedAtStart);
        EXPECT_EQ(DataManager::getPriceByString(row.key), row.price);
        // For weaponGun this upgrades something already unlocked, which must leave the flag set.
        DataManager::UpgradeLevel(row.key);
        EXPECT_TRUE(DataManager::getWeaponUnlockedStateByString(row.key));
        EXPECT_EQ(DataManager::getLevelByString(row.key), 0);
        EXPECT_EQ(DataManager::getCurrentValueByString(row.key), 0);
        EXPECT_EQ(DataManager::getNextValueByString(row.key), 0);
        EXPECT_EQ(DataManager::getPriceByString(row.key), row.price);
    }
}

TEST_F(CatalogueTest, AKeyThatNamesNoEntryReadsAsNothingAndUnlocked)
{
    // With gunDamage at level 2, a lookup that matched keys loosely would return something other
    // than 0 for near misses such as "GunDamage" or "gunDamage ".
    RaiseTo("gunDamage", 2);
    // The snapshot is taken as a save record, so the comparison at the end covers the saved state
    // as a whole and not just the keys tried here.
    const NrbfRecord before = GameData().ToRecord();
    // Group names of non-weapon roots, suffixed names and near misses are not keys.
    for (const char* key : {"", "mining", "base", "gunDamageLevel", "gunDamagePrice", "GunDamage", "gunDamage "}) {
        SCOPED_TRACE(std::string("key \"") + key + "\"");
        EXPECT_EQ(DataManager::getLevelByString(key), 0);
        EXPECT_EQ(DataManager::getCurrentValueByString(key), 0);
        EXPECT_EQ(DataManager::getNextValueByString(key), 0);
        EXPECT_EQ(DataManager::getPriceByString(key), 0);
        EXPECT_TRUE(DataManager::getWeaponUnlockedStateByString(key));
        // Upgrading an unknown key must change nothing; the record comparison after the loop
        // proves it.
        DataManager::UpgradeLevel(key);
    }
    EXPECT_EQ(GameData().ToRecord(), before);
}

TEST_F(CatalogueTest, TheValueFunctionsAndPricesAreCallableByName)
{
    // The value functions take the level as an argument, whereas the price functions read the
    // stored level. That is why miningDiamondRobotLevel is set first: 3 * 3 * 3 + 12 = 39.
    EXPECT_FLOAT_EQ(DataManager::gunSpeedValueFunc(2), 1.6f);
    EXPECT_FLOAT_EQ(DataManager::teslaTowerDamageValueFunc(3), 1100);
    DataManager::miningDiamondRobotLevel = 3;
    EXPECT_EQ(DataManager::miningDiamondRobotPrice(), 39);
    EXPECT_EQ(DataManager::baseSetSailPrice(), 10000);
    EXPECT_EQ(DataManager::miningIgnoreMonsterPrice(), 200);
}

TEST_F(CatalogueTest, GameModeFollowsTheIndexAndOnlyOneMeansPickDiamond)
{
    const std::pair<int32_t, GameMode> rows[] = {
        {0, GameMode::normal}, {1, GameMode::pickDiamond}, {2, GameMode::normal}, {-1, GameMode::normal}};
    // An index outside the known modes, such as 2 or -1, falls back to the normal mode.
    for (auto [index, mode] : rows) {
        DataManager::gameModeIndex = index;
        EXPECT_EQ(DataManager::thisGameMode(), mode) << "index " << index;
    }
}

TEST_F(CatalogueTest, GunRangeCurrentFollowsTheGunRangeLevel)
{
    // Levels only rise in this loop, so no reset is needed between steps. It ends at level 6,
    // where the range is 4 + 6 * 0.3 = 5.8.
    for (int32_t level = 0; level <= 6; ++level) {
        RaiseTo("gunRange", level);
        EXPECT_FLOAT_EQ(DataManager::gunRangeValueCurrent(), DataManager::getCurrentValueByString("gunRange"));
    }
    EXPECT_FLOAT_EQ(DataManager::gunRangeValueCurrent(), 5.8f);
}

TEST_F(CatalogueTest, ResetDataClearsProgressButKeepsTheModeAndSaves)
{
    for (const LeveledRow& row : leveledRows)
        RaiseTo(row.key, 2);
    DataManager::UpgradeLevel("weaponLaser");
    DataManager::UpgradeLevel("miningIgnoreMonster");
    DataManager::motherShipDiamondCount = 40;
    DataManager::diamondsInventoryCount = 90;
    // A mode other than the default, so that the checks can tell a kept mode from a cleared one.
    DataManager::gameModeIndex = 1;

    DataManager::ResetData();

    // Used twice: on the state in memory right after the reset, then on the state read back by
    // LoadData().
    auto expectFresh = [] {
        for (const LeveledRow& row : leveledRows)
            EXPECT_EQ(DataManager::getLevelByString(row.key), 0) << row.key;
        EXPECT_TRUE(DataManager::weaponGunUnlocked);
        EXPECT_FALSE(DataManager::weaponLaserUnlocked);
        EXPECT_FALSE(DataManager::miningIgnoreMonsterUnlocked);
        EXPECT_EQ(DataManager::motherShipDiamondCount, 0);
        EXPECT_EQ(DataManager::diamondsInventoryCount, 0);
        EXPECT_EQ(DataManager::gameModeIndex, 1);
        EXPECT_EQ(DataManager::weaponLaserPrice, 100);
    };
    expectFresh();
    // The file holds the reset too: levels raised afterwards without saving load back to 0.
    RaiseTo("gunDamage", 3);
    DataManager::LoadData();
    expectFresh();
}

TEST_F(CatalogueTest, ResetTestClearsEveryFlagAndSavesNothing)
{
    RaiseTo("laserSpeed", 2);
    DataManager::ResetTest();
    EXPECT_EQ(DataManager::laserSpeedLevel, 0);
    // Unlike ResetData, ResetTest locks even the gun. Tests that need it must set the flag again
    // afterwards.
    EXPECT_FALSE(DataManager::weaponGunUnlocked);
    EXPECT_FALSE(Exists("player.fun"));
}

// Saving is what separates the two kinds of purchase: UpgradeLevel changes memory only, and
// LoadData replaces memory with what was saved. Here gunDamage is saved at level 1 and raised to 2
// in memory, so the load brings it back to 1.
TEST_F(CatalogueTest, LoadDataDropsLevelsBoughtWithGoldAndKeepsThoseBoughtWithDiamonds)
{
    DataManager::UpgradeLevel("gunDamage");
    DataManager::SaveData(); // a purchase with diamonds is saved at once
    DataManager::UpgradeLevel("gunDamage");
    DataManager::UpgradeLevel("missileCount"); // purchases with gold are not
    DataManager::UpgradeLevel("weaponMissile");
    EXPECT_EQ(DataManager::getLevelByString("gunDamage"), 2);

    DataManager::LoadData();

    EXPECT_EQ(DataManager::getLevelByString("gunDamage"), 1);
    EXPECT_EQ(DataManager::getLevelByString("missileCount"), 0);
    EXPECT_FALSE(DataManager::getWeaponUnlockedStateByString("weaponMissile"));
}

TEST_F(CatalogueTest, LoadedValuesOutsideTheirRangeAreClampedInOneLine)
{
    // Pairs the name of a member in the save record with the static field it is loaded into. The
    // names differ from the fields and are spelled as stored, for example gunNumLevelPermanent for
    // gunCountLevel.
    struct Row {
        const char* member;
        int32_t stored;
        const int32_t* field;
        int32_t loaded;
    };
    constexpr int32_t most = std::numeric_limits<int32_t>::max();
    // Covers values above the limit, exactly at it, inside the range and below zero. Levels are
    // held between 0 and maxLevel, which is 10000, and a negative diamond count becomes 0.
    const Row rows[] = {
        {"gunNumLevelPermanent", 1073741827, &DataManager::gunCountLevel, DataManager::maxLevel},
        {"baseSetSailLevelPermanent", most, &DataManager::baseSetSailLevel, DataManager::maxLevel},
        {"gunDamageLevelPermanent", -7, &DataManager::gunDamageLevel, 0},
        {"miningDiamonRobotLevelPermanent", DataManager::maxLevel, &DataManager::miningDiamondRobotLevel,
         DataManager::maxLevel},
        {"laserSpeedLevelPermanent", 12, &DataManager::laserSpeedLevel, 12},
        {"motherShipDiamondCount", -5, &DataManager::motherShipDiamondCount, 0},
        {"diamondsInventoryCount", std::numeric_limits<int32_t>::min(), &DataManager::diamondsInventoryCount, 0},
    };
    // Starting from a record of the current catalogue leaves the members not named in the rows at
    // ordinary values, so only the planted ones can cause a correction.
    NrbfRecord record = GameData().ToRecord();
    for (const Row& row : rows)
        record.AddInt(row.member, row.stored);
    Plant("player.fun", record);

    testing::internal::CaptureStderr();
    DataManager::LoadData();
    const std::string log = testing::internal::GetCapturedStderr();

    for (const Row& row : rows)
        EXPECT_EQ(*row.field, row.loaded) << row.member;
    // One line break means that the corrections share a single log line, which also has to name
    // the save path.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find(File("player.fun").string()), std::string::npos) << log;
    EXPECT_NE(log.find("gunCountLevel 1073741827 -> 10000"), std::string::npos) << log;
    EXPECT_NE(log.find("diamondsInventoryCount -2147483648 -> 0"), std::string::npos) << log;
    EXPECT_EQ(log.find("laserSpeed"), std::string::npos) << "levels in range are not mentioned: " << log;
    // The gun count is level + 1, so the clamped level 10000 gives 10001.
    EXPECT_FLOAT_EQ(DataManager::getCurrentValueByString("gunCount"), 10001);
}

// Price at level L from the hand-worked prices at 0 and 1: every price but one is linear.
// In double, exact at the highest level and wide enough for any 32-bit level.
double PriceAt(const LeveledRow& row, double level)
{
    // The one quadratic price: 12, 15 and 39 at levels 0, 1 and 3, where a straight line through
    // the first two would give 21.
    if (std::string(row.key) == "miningDiamondRobot")
        return 3 * level * level + 12;
    // For gunDamage this is 2 + (4 - 2) * level, so level 3 costs 8 as in the table.
    return row.priceAtLevel[0] + double(row.priceAtLevel[1] - row.priceAtLevel[0]) * level;
}

// Direct access to the level fields, for setting values that RaiseTo cannot reach. A row has no
// link to its own field, so the test below writes the same level into all of them and then reads
// by key. A new leveled key needs an entry both here and in leveledRows, which the size check
// enforces.
int32_t* const everyLevel[] = {&DataManager::gunSpeedLevel, &DataManager::gunDamageLevel,
    &DataManager::gunSplitLevel, &DataManager::gunRangeLevel, &DataManager::gunCountLevel,
    &DataManager::gunPenetrateLevel, &DataManager::gunCatapultLevel, &DataManager::missileSpeedLevel,
    &DataManager::missileDamageLevel, &DataManager::missileRadiusLevel, &DataManager::missileCountLevel,
    &DataManager::laserCountLevel, &DataManager::laserSpeedLevel, &DataManager::laserLengthLevel,
    &DataManager::laserDamageLevel, &DataManager::lightningSpeedLevel, &DataManager::lightningLengthLevel,
    &DataManager::lightningDamageLevel, &DataManager::teslaTowerSpeedLevel, &DataManager::teslaTowerLengthLevel,
    &DataManager::teslaTowerDamageLevel, &DataManager::teslaTowerTriggerAgainLevel, &DataManager::baseLifeMaxLevel,
    &DataManager::baseLifeRestoreLevel, &DataManager::baseDiamondsResetLevel, &DataManager::baseRelicChooseCountLevel,
    &DataManager::baseDiamondKeepPercentLevel, &DataManager::baseIntervalBetweenWavesLevel,
    &DataManager::baseWaveSkipperLevel, &DataManager::baseSetSailLevel, &DataManager::miningSpeedLevel,
    &DataManager::miningGoldRobotLevel, &DataManager::miningDiamondRobotLevel, &DataManager::miningMovingSpeedLevel,
    &DataManager::miningMineralValueLevel, &DataManager::diamondAutoSpawnerWaveDiamondBaseValueLevel,
    &DataManager::diamondAutoSpawnerSpawnerCountLevel};

TEST_F(CatalogueTest, PricesAndValuesAreExactAtTheHighestLevelAndSaturateBeyondIt)
{
    ASSERT_EQ(std::size(everyLevel), std::size(leveledRows));
    for (const LeveledRow& row : leveledRows) {
        SCOPED_TRACE(row.key);
        for (int32_t* level : everyLevel)
            *level = 0;
        // Climbs through UpgradeLevel 10000 times, which also shows that the highest level can be
        // reached by ordinary upgrades.
        RaiseTo(row.key, DataManager::maxLevel);
        ASSERT_EQ(DataManager::getLevelByString(row.key), DataManager::maxLevel);
        // Exact equality is intended: even the quadratic price, 3 * 10000 * 10000 + 12 =
        // 300000012, still fits in 32 bits.
        EXPECT_EQ(DataManager::getPriceByString(row.key), PriceAt(row, DataManager::maxLevel));
        const float slope = row.valueAtLevel[1] - row.valueAtLevel[0];
        const float atTop = row.valueAtLevel[0] + slope * DataManager::maxLevel;
        // The slope comes from a difference of floats and its rounding error grows with the level,
        // hence the relative tolerance. The fixed part keeps it above zero for rows whose value
        // stays 0.
        EXPECT_NEAR(DataManager::getCurrentValueByString(row.key), atTop, std::abs(atTop) * 1e-5f + 1e-3f);
        EXPECT_NEAR(DataManager::getNextValueByString(row.key), atTop + slope, std::abs(atTop) * 1e-5f + 1e-3f);

        // Levels the game never reaches, set by hand: no arithmetic may wrap around.
        for (int32_t extreme : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
            for (int32_t* level : everyLevel)
                *level = extreme;
            // The clamp must come before the cast, because converting a double outside the 32-bit
            // range is undefined. At the largest level gunDamage would cost 2 + 2 * 2147483647 =
            // 4294967296 and is held at 2147483647. The quadratic price reaches that upper limit
            // at the smallest level too, since the square is positive.
            const double saturated = std::clamp<double>(PriceAt(row, extreme),
                std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
            EXPECT_EQ(DataManager::getPriceByString(row.key), static_cast<int32_t>(saturated)) << extreme;
            EXPECT_FALSE(std::isnan(DataManager::getNextValueByString(row.key))) << extreme;
            // The next value must not drop, as it would if level + 1 wrapped around. Equality is
            // allowed because floats of this size are too coarse to show a single step.
            if (slope > 0 && extreme > 0) {
                EXPECT_GE(DataManager::getNextValueByString(row.key), DataManager::getCurrentValueByString(row.key));
            }
        }
        // Leaves no extreme level behind in the static fields after the last row.
        DataManager::ResetTest();
    }
}

TEST_F(CatalogueTest, NoLevelRisesPastTheHighest)
{
    // One below the limit: the first upgrade reaches it, the second must leave the level alone,
    // and the log has to name the key.
    DataManager::gunCountLevel = DataManager::maxLevel - 1;
    testing::internal::CaptureStderr();
    DataManager::UpgradeLevel("gunCount");
    DataManager::UpgradeLevel("gunCount");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(DataManager::gunCountLevel, DataManager::maxLevel);
    EXPECT_NE(log.find("gunCount"), std::string::npos) << log;
}

TEST_F(CatalogueTest, AReloadWithoutAReadableFileGoesBackToTheLastSavedCatalogue)
{
    DataManager::UpgradeLevel("gunDamage");
    DataManager::SaveData();
    DataManager::UpgradeLevel("gunDamage"); // bought with gold
    DataManager::UpgradeLevel("weaponTeslaTower");
    // With the save gone, LoadData can only fall back to what DataManager remembers from the last
    // SaveData: gunDamage at level 1 and the tesla tower still locked.
    Remove("player.fun");

    testing::internal::CaptureStderr();
    DataManager::LoadData();
    // Ends the capture and drops the text; what is logged about the absent save does not matter to
    // this test.
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(DataManager::gunDamageLevel, 1);
    EXPECT_FALSE(DataManager::weaponTeslaTowerUnlocked);
}

TEST_F(CatalogueTest, GameModeChooseStoresAndSavesTheMode)
{
    DataManager::GameModeChoose(1);
    // Overwrites the mode in memory only, so that reading pickDiamond after the load proves that
    // GameModeChoose saved it.
    DataManager::gameModeIndex = 0;
    DataManager::LoadData();
    EXPECT_EQ(DataManager::thisGameMode(), GameMode::pickDiamond);
}

TEST_F(CatalogueTest, TheCatalogueOutlivesASceneReload)
{
    Runtime runtime(3);
    // The smallest possible scene: one object carrying a DataManager component, which gives
    // DataManager::instance a value once the scene is loaded.
    runtime.RegisterScene("Main", [](Scene& scene) { scene.CreateObject("DataManager").AddComponent<DataManager>(); });
    runtime.LoadScene("Main");
    ASSERT_NE(DataManager::instance, nullptr);
    // UpgradeLevel does not save, so the 15 read after the reload, the value at level 1, comes
    // from the static level and not from a save.
    DataManager::instance->UpgradeLevel("baseLifeMax");
    // The reload is only requested here; the frame that follows gives the runtime the chance to
    // carry it out. The instance is then checked again before use.
    runtime.RequestLoadScene("Main");
    runtime.Frame(0.02f);
    ASSERT_NE(DataManager::instance, nullptr);
    EXPECT_FLOAT_EQ(DataManager::instance->getCurrentValueByString("baseLifeMax"), 15);
}

} // namespace
