/*
 * Checks how the catalogue's levels, unlock flags and counters travel from DataManager into a
 * GameData record, through player.fun and back. Some tests stop at the record that ToRecord()
 * builds, some save and load through the real file, and some plant an edited record for LoadData()
 * to meet. The live values are shared by the whole process, so a test sets them to something known
 * before it relies on them. The last test compares a written file with stored bytes and walks
 * those bytes with a small reader of its own, so a mistake shared by the game's writer and reader
 * would still show.
 */
#include "persistence/GameData.h"

#include "SaveFolderFixture.h"
#include "SavedMemberOrder.h"
#include "core/DataManager.h"
#include "persistence/SaveSystem.h"
#include "engine/save/NrbfReader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using GameDataTest = SaveFolderTest;


// Every leveled key with the member its level is saved in.
const std::pair<const char*, const char*> keyToMember[] = {
    {"gunSpeed", "gunSpeedLevelPermanent"},
    {"gunDamage", "gunDamageLevelPermanent"},
    {"gunSplit", "gunSplitLevelPermanent"},
    {"gunRange", "gunRangeLevelPermanent"},
    {"gunCount", "gunNumLevelPermanent"},
    {"gunPenetrate", "gunPenetrateLevelPermanent"},
    {"gunCatapult", "gunCatapultLevelPermanent"},
    {"missileSpeed", "missileSpeedLevelPermanent"},
    {"missileDamage", "missileDamageLevelPermanent"},
    {"missileRadius", "missileRadiusLevelPermanent"},
    {"missileCount", "missileCountLevelPermanent"},
    {"laserCount", "laserCountLevelPermanent"},
    {"laserSpeed", "laserSpeedLevelPermanent"},
    {"laserLength", "laserLengthLevelPermanent"},
    {"laserDamage", "laserDamageLevelPermanent"},
    {"lightningSpeed", "lightningSpeedLevelPermanent"},
    {"lightningLength", "lightningLengthLevelPermanent"},
    {"lightningDamage", "lightningDamageLevelPermanent"},
    {"teslaTowerSpeed", "teslaTowerSpeedLevelPermanent"},
    {"teslaTowerLength", "teslaTowerLengthLevelPermanent"},
    {"teslaTowerDamage", "teslaTowerDamageLevelPermanent"},
    {"teslaTowerTriggerAgain", "teslaTowerTriggerAgainLevelPermanent"},
    {"baseLifeMax", "baseLifeMaxLevelPermanent"},
    {"baseLifeRestore", "baseLifeRestoreLevelPermanent"},
    {"baseDiamondsReset", "baseDiamondsResetLevelPermanent"},
    {"baseRelicChooseCount", "baseRelicChooseCountLevelPermanent"},
    {"baseDiamondKeepPercent", "baseDiamondKeepPercentLevelPermanent"},
    {"baseIntervalBetweenWaves", "baseIntervalBetweenWavesLevelPermanent"},
    {"baseWaveSkipper", "baseWaveSkipperLevelPermanent"},
    {"baseSetSail", "baseSetSailLevelPermanent"},
    {"miningSpeed", "miningSpeedLevelPermanent"},
    {"miningGoldRobot", "miningGoldRobotLevelPermanent"},
    {"miningDiamondRobot", "miningDiamonRobotLevelPermanent"},
    {"miningMovingSpeed", "miningMovingSpeedLevelPermanent"},
    {"miningMineralValue", "miningMineralValueLevelPermanent"},
    {"diamondAutoSpawnerWaveDiamondBaseValue", "diamondAutoSpawnerWaveDiamondBaseValueLevelPermanent"},
    {"diamondAutoSpawnerSpawnerCount", "diamondAutoSpawnerSpawnerCountLevelPermanent"},
};

// The gun is left out: a fresh player already has it unlocked, so it can never be the one flag
// that a test switches on.
const char* const unlockKeys[] = {"weaponMissile", "weaponLaser", "weaponLightning", "weaponTeslaTower",
                                  "miningIgnoreMonster"};

TEST_F(GameDataTest, MembersAreSavedInTheFileOrderWithTheirTypes)
{
    const NrbfRecord record = GameData().ToRecord();
    EXPECT_EQ(record.className, "GameData");
    // The loop indexes both lists by the same position, so a different size has to end the test
    // here.
    ASSERT_EQ(record.members.size(), savedMemberOrder.size());
    for (size_t i = 0; i < savedMemberOrder.size(); ++i) {
        EXPECT_EQ(record.members[i].name, savedMemberOrder[i]) << "member " << i + 1;
        // Counted from zero, members 3 to 8 are the six unlock flags and the rest are Int32. A
        // member added before them shifts this range, here and in the golden bytes test.
        const bool isFlag = i >= 3 && i <= 8;
        EXPECT_EQ(record.members[i].Type(), isFlag ? NrbfRecord::MemberType::Boolean : NrbfRecord::MemberType::Int32)
            << savedMemberOrder[i];
    }
}

TEST_F(GameDataTest, EachLevelIsSavedInItsOwnMemberNotInCatalogueOrder)
{
    for (auto [key, member] : keyToMember) {
        // Without the reset the previous key would keep its 5 and fail the zero check of this
        // round.
        DataManager::ResetTest();
        for (int i = 0; i < 5; ++i)
            DataManager::UpgradeLevel(key);
        const NrbfRecord record = GameData().ToRecord();
        for (const NrbfRecord::Member& m : record.members) {
            if (m.Type() == NrbfRecord::MemberType::Int32) {
                // Each other Int32 member, counters included, has to stay 0, so a level written
                // into two members fails as well as one written into the wrong member.
                EXPECT_EQ(std::get<int32_t>(m.value), m.name == member ? 5 : 0) << key << " -> " << m.name;
            }
        }
    }
}

TEST_F(GameDataTest, SavingAndLoadingRestoresEveryLevelFlagAndCounter)
{
    // Levels count up in table order: gunSpeed gets 1, gunDamage 2 and the last of the 37 keys 37.
    // As no two are equal, two members swapped in saving or loading cannot go unnoticed.
    int32_t level = 1;
    for (auto [key, member] : keyToMember) {
        for (int32_t i = 0; i < level; ++i)
            DataManager::UpgradeLevel(key);
        ++level;
    }
    for (const char* key : {"weaponLaser", "weaponTeslaTower", "miningIgnoreMonster"})
        DataManager::UpgradeLevel(key);
    DataManager::motherShipDiamondCount = 321;
    DataManager::diamondsInventoryCount = 4567;
    DataManager::gameModeIndex = 1;
    ASSERT_TRUE(SaveSystem::SaveGameData());

    // From here on the values can only come from the file. The gun flag is turned off by hand
    // because its fresh value is true and would pass without being loaded.
    FreshProcessValues();
    DataManager::weaponGunUnlocked = false;
    DataManager::LoadData();

    level = 1;
    for (auto [key, member] : keyToMember)
        EXPECT_EQ(DataManager::getLevelByString(key), level++) << key;
    EXPECT_TRUE(DataManager::weaponGunUnlocked);
    EXPECT_TRUE(DataManager::weaponLaserUnlocked);
    EXPECT_TRUE(DataManager::weaponTeslaTowerUnlocked);
    EXPECT_TRUE(DataManager::miningIgnoreMonsterUnlocked);
    EXPECT_FALSE(DataManager::weaponMissileUnlocked);
    EXPECT_FALSE(DataManager::weaponLightningUnlocked);
    EXPECT_EQ(DataManager::motherShipDiamondCount, 321);
    EXPECT_EQ(DataManager::diamondsInventoryCount, 4567);
    EXPECT_EQ(DataManager::thisGameMode(), GameMode::pickDiamond);
}

TEST_F(GameDataTest, EachUnlockFlagRoundTripsAlone)
{
    for (const char* key : unlockKeys) {
        // Starts each round without the flag that the previous key unlocked, which would otherwise
        // be saved along with this one.
        FreshProcessValues();
        DataManager::UpgradeLevel(key);
        ASSERT_TRUE(SaveSystem::SaveGameData());
        FreshProcessValues();
        DataManager::LoadData();
        // The comparison other == key is between pointers; it works because both come from the
        // same array.
        for (const char* other : unlockKeys)
            EXPECT_EQ(DataManager::getWeaponUnlockedStateByString(other), other == key) << key << " saved, " << other;
    }
}

// Two members are saved under names that differ from their keys: gunCount as gunNum, and
// miningDiamondRobot without the second d. Saved files are matched by these spellings, so they
// must stay as they are.
TEST_F(GameDataTest, TheTwoRenamedMembersLoadIntoTheirLevels)
{
    NrbfRecord record = GameData().ToRecord();
    // The positions are checked by name before values are written into them, so a changed order
    // fails here and not as a puzzling level further down.
    ASSERT_EQ(record.members[13].name, "gunNumLevelPermanent");
    ASSERT_EQ(record.members[33].name, "miningDiamonRobotLevelPermanent");
    record.members[13].value = int32_t{3};
    record.members[33].value = int32_t{2};
    Plant("player.fun", record);

    DataManager::LoadData();

    // The value in use is one above the level for both: level 3 gives 4 guns, and level 2 gives 3
    // below.
    EXPECT_FLOAT_EQ(DataManager::getCurrentValueByString("gunCount"), 4);
    EXPECT_EQ(DataManager::gunCountLevel, 3);
    EXPECT_EQ(DataManager::miningDiamondRobotLevel, 2);
    EXPECT_FLOAT_EQ(DataManager::getCurrentValueByString("miningDiamondRobot"), 3);
}

TEST_F(GameDataTest, LoadingLeavesTheWeaponPricesAlone)
{
    ASSERT_TRUE(SaveSystem::SaveGameData());
    // Any price other than the usual 100 would do; it shows whether the load touches it.
    DataManager::weaponLaserPrice = 77;
    DataManager::LoadData();
    EXPECT_EQ(DataManager::weaponLaserPrice, 77);
    // The price outlives this test, so it is put back for the ones that run after it.
    DataManager::weaponLaserPrice = 100;
}

TEST_F(GameDataTest, AMissingMemberKeepsTheFreshValueAndTheRestStillLoads)
{
    NrbfRecord record = GameData().ToRecord();
    std::erase_if(record.members, [](const NrbfRecord::Member& m) {
        return m.name == "weaponGunUnlocked" || m.name == "gunSpeedLevelPermanent";
    });
    // The record already has a member of this name from ToRecord(); the load has to end with the 4
    // given here.
    record.AddInt("gunDamageLevelPermanent", 4);
    Plant("player.fun", record);
    // Both live values differ from the fresh ones, so a load that merely skipped the missing
    // members would leave false and 6 behind and fail.
    DataManager::weaponGunUnlocked = false;
    DataManager::gunSpeedLevel = 6;

    DataManager::LoadData();

    EXPECT_TRUE(DataManager::weaponGunUnlocked);
    EXPECT_EQ(DataManager::gunSpeedLevel, 0);
    EXPECT_EQ(DataManager::gunDamageLevel, 4);
}

// Reads the bytes of a save file straight from the MS-NRBF layout, without the game's reader.
class ByteCursor {
public:
    // Keeps a reference only, so the vector must outlive the cursor.
    explicit ByteCursor(const std::vector<uint8_t>& bytes) : bytes(bytes) {}
    // Past the end it returns 0xEE and stays put, so a file cut short shows up as wrong values and
    // not as a read outside the vector.
    uint8_t Byte() { return at < bytes.size() ? bytes[at++] : 0xEE; }
    int32_t Int()
    {
        // The lowest byte comes first: 2E 00 00 00 gives 46, and four FF bytes give -1. Each byte
        // is widened to unsigned before the shift, so the top one cannot run into a sign bit.
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t{Byte()} << (8 * i);
        return static_cast<int32_t>(v);
    }
    std::string String()
    {
        size_t length = Byte(); // every name here is shorter than 128 bytes: a one-byte length
        std::string s;
        for (size_t i = 0; i < length; ++i)
            s.push_back(static_cast<char>(Byte()));
        return s;
    }
    bool AtEnd() const { return at == bytes.size(); }

private:
    const std::vector<uint8_t>& bytes;
    size_t at = 0;
};

TEST_F(GameDataTest, AFreshPlayerFileAfterChoosingTheModeMatchesTheGoldenBytes)
{
    // Choosing the mode has to write player.fun by itself; no save is asked for before the read.
    DataManager::GameModeChoose(1);
    const Bytes written = Read("player.fun");
    std::ifstream in(std::string(MOTHERLODE_FIXTURES) + "/saves/player-fresh-pickDiamond.fun", std::ios::binary);
    const Bytes golden(std::istreambuf_iterator<char>(in), {});
    // A stream that could not be opened gives an empty vector, which must not reach the walk
    // below.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(written, golden);

    // The walk goes over the stored bytes, not the written ones, so it vouches for the golden file
    // itself.
    ByteCursor c(golden);
    EXPECT_EQ(c.Byte(), 0);   // stream header
    EXPECT_EQ(c.Int(), 1);    // root object id
    EXPECT_EQ(c.Int(), -1);   // header id
    EXPECT_EQ(c.Int(), 1);    // major version
    EXPECT_EQ(c.Int(), 0);    // minor version
    EXPECT_EQ(c.Byte(), 12);  // library record
    // The id is only remembered here: what matters is that the class names the same library after
    // its type lists.
    const int32_t libraryId = c.Int();
    EXPECT_EQ(c.String(), "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(c.Byte(), 5);   // class with members and types
    EXPECT_EQ(c.Int(), 1);    // object id
    EXPECT_EQ(c.String(), "GameData");
    // 37 levels, six flags and three counters. The loops below count on it, so another number ends
    // the test.
    ASSERT_EQ(c.Int(), 46);
    for (const char* name : savedMemberOrder)
        EXPECT_EQ(c.String(), name);
    for (size_t i = 0; i < 46; ++i)
        EXPECT_EQ(c.Byte(), 0) << "binary type of member " << i + 1;
    // All type bytes stand together before the first value, so they are collected now and used
    // when the values are read.
    std::vector<uint8_t> types;
    for (size_t i = 0; i < 46; ++i)
        types.push_back(c.Byte());
    EXPECT_EQ(c.Int(), libraryId);
    for (size_t i = 0; i < 46; ++i) {
        SCOPED_TRACE(savedMemberOrder[i]);
        const bool isFlag = i >= 3 && i <= 8;
        // The type decides whether one byte or four are read next. After a wrong one each later
        // value would be read from the wrong place, hence the assert.
        ASSERT_EQ(types[i], isFlag ? 1 : 8);
        const int32_t value = isFlag ? c.Byte() : c.Int();
        // A fresh file holds zeros apart from the unlocked gun and the mode chosen above.
        const int32_t expected = std::string(savedMemberOrder[i]) == "weaponGunUnlocked" ? 1
            : std::string(savedMemberOrder[i]) == "gameModeIndex"                       ? 1
                                                                                        : 0;
        EXPECT_EQ(value, expected);
    }
    EXPECT_EQ(c.Byte(), 11); // message end
    EXPECT_TRUE(c.AtEnd());
}

} // namespace
