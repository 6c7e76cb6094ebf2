/*
 * Exercises saving and loading against a real folder: round trips, spoiled and foreign content,
 * backups, an unusable data folder, a write still waiting, and a file in the .NET binary format.
 * Two tables drive the broad checks, one pairing each file with its save and load calls, the other
 * listing ways to spoil its bytes. Disk content is read through the fixture, which waits for
 * queued writes first, while the load calls may answer with a save that has not reached the disk
 * yet.
 */
#include "persistence/SaveSystem.h"

#include "SaveFolderFixture.h"
#include "engine/save/NrbfReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using SaveSystemTest = SaveFolderTest;

struct SaveFile {
    const char* name;
    // True means the save was accepted, not that the file exists already; a check of the disk has
    // to flush first.
    std::function<bool()> save;
    std::function<bool()> load; // true when a record came back
};

const SaveFile saveFiles[] = {
    {"player.fun", SaveSystem::SaveGameData, [] { return SaveSystem::LoadGameData().has_value(); }},
    {"options.fun", SaveSystem::SaveOptionsData, [] { return SaveSystem::LoadOptionsData().has_value(); }},
    {"history.fun", SaveSystem::SaveHistoryData, [] { return SaveSystem::LoadHistoryData().has_value(); }},
    {"gamePlaythrough.fun", SaveSystem::SaveGameThroughData,
     [] { return SaveSystem::LoadGamePlaythroughData().has_value(); }},
};

// Works in place on a copy of a good file's bytes. Several entries index or shorten the vector
// without a check, so it must not be empty.
struct Damage {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> apply;
};

const Damage damages[] = {
    {"empty file", [](auto& b) { b.clear(); }},
    {"cut in half", [](auto& b) { b.resize(b.size() / 2); }},
    {"last byte missing", [](auto& b) { b.pop_back(); }},
    {"stream header damaged", [](auto& b) { b[0] = 0x01; }},
    {"member count too large", [](auto& b) {
         // The class record's member count follows its name; find it after the library name.
         auto at = std::search(b.begin(), b.end(), std::begin("Data"), std::end("Data") - 1);
         // ASSERT_NE leaves only this lambda, with the bytes unchanged. The four letters end the
         // class name, so offset 4 is the first byte of the count, and 0x7F makes it at least 127,
         // far above the 46 members of GameData.
         ASSERT_NE(at, b.end());
         at[4] = 0x7F;
     }},
    {"bytes after the end", [](auto& b) { b.push_back(0x00); }},
    {"text instead of a save", [](auto& b) { b.assign({'h', 'e', 'l', 'l', 'o', '\n'}); }},
};

// The file's own bytes with a record of another class in it: a foreign save.
NrbfRecord ForeignRecordFor(const std::string& fileName)
{
    // player.fun gets OptionsData and the other files get GameData, so the class is wrong for each
    // of them while the record itself is well formed.
    NrbfRecord record(fileName == "player.fun" ? "OptionsData" : "GameData");
    record.AddInt("playThroughTime", 5);
    record.AddBool("bgmOn", true);
    return record;
}

TEST_F(SaveSystemTest, EveryFileRoundTripsAndMissingFilesLoadAsNothing)
{
    for (const SaveFile& file : saveFiles) {
        SCOPED_TRACE(file.name);
        // Runs before this file's own save but after those of the earlier entries, so it also
        // shows that saving one file does not make another load.
        EXPECT_FALSE(file.load());
        ASSERT_TRUE(file.save());
        EXPECT_TRUE(Exists(file.name));
        EXPECT_TRUE(file.load());
    }
}

TEST_F(SaveSystemTest, DamagedTruncatedAndForeignFilesLoadAsNothing)
{
    for (const SaveFile& file : saveFiles) {
        ASSERT_TRUE(file.save());
        const Bytes good = Read(file.name);
        for (const Damage& damage : damages) {
            SCOPED_TRACE(std::string(file.name) + ", " + damage.what);
            Bytes bad = good;
            damage.apply(bad);
            Plant(file.name, bad);
            // Plant has already flushed, so the capture holds what the load prints and not
            // messages from an earlier write.
            testing::internal::CaptureStderr();
            EXPECT_FALSE(file.load());
            const std::string log = testing::internal::GetCapturedStderr();
            // One newline means one line of log for each refused file, and the next check wants
            // the file's name in it.
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
            EXPECT_NE(log.find(file.name), std::string::npos) << log;
        }
        SCOPED_TRACE(std::string(file.name) + ", another class");
        Plant(file.name, ForeignRecordFor(file.name));
        EXPECT_FALSE(file.load());
    }
}

TEST_F(SaveSystemTest, AMissingProgressFileSaysNotFileFound)
{
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveSystem::LoadGameData());
    // The match is on these exact words in this order, so rewording the message means changing
    // this text too.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not file found"), std::string::npos);
}

TEST_F(SaveSystemTest, SavesReplaceTheWholeFileKeepTheOldOneAndLeaveNoTemporaryFiles)
{
    DataManager::gunDamageLevel = 9;
    ASSERT_TRUE(SaveSystem::SaveGameData());
    // Puts level 9 on the disk as a write of its own. Without the wait, the save of level 2 could
    // overtake it and there would be no older content to back up.
    SaveSystem::Flush();
    DataManager::gunDamageLevel = 2;
    ASSERT_TRUE(SaveSystem::SaveGameData());
    // Saves player.fun once more with level 2 unchanged. The backup must still hold 9 afterwards,
    // so an identical save may not push the 2 into it.
    for (const SaveFile& file : saveFiles)
        ASSERT_TRUE(file.save());

    SaveSystem::Flush();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no fixed order.
    std::sort(names.begin(), names.end());
    // Only player.fun changed between its saves, so only it has a backup of the older content.
    EXPECT_EQ(names,
        (std::vector<std::string>{
            "gamePlaythrough.fun", "history.fun", "options.fun", "player.fun", "player.fun.bak"}));
    std::optional<GameData> data = SaveSystem::LoadGameData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->gunDamageLevelPermanent, 2);
    std::optional<NrbfRecord> backup = NrbfReader::Read(Read("player.fun.bak"), "GameData");
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->GetInt("gunDamageLevelPermanent", -1), 9);
}

TEST_F(SaveSystemTest, WithoutADataFolderSavingIsOffAndNothingBreaks)
{
    // A plain file stands where the data folder should be, so nothing can be created beneath it.
    Plant("not-a-folder", Bytes{1, 2, 3});
    Application::SetPersistentDataPath(File("not-a-folder").string());
    testing::internal::CaptureStderr();
    for (const SaveFile& file : saveFiles) {
        EXPECT_FALSE(file.load()) << file.name;
        EXPECT_FALSE(file.save()) << file.name;
        EXPECT_TRUE(file.load()) << file.name << ": what the game tried to save is what it loads";
    }
    DataManager::GameModeChoose(1);
    EXPECT_EQ(DataManager::gameModeIndex, 1);
    // Ends the capture and drops the text: the messages are kept out of the test output but not
    // checked.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(SaveSystem::PathOf(SaveSystem::gameDataFile), "");
    EXPECT_EQ(Read("not-a-folder"), (Bytes{1, 2, 3}));
    Application::SetPersistentDataPath(folder.string());
}

TEST_F(SaveSystemTest, TheFrameDoesNotWaitForTheDiskAndALoadMeanwhileGivesWhatWasSaved)
{
    {
        // Held, the write waits as it would behind a slow disk.
        const SaveSystem::Batch slowDisk;
        // No write starts while slowDisk lives, so the checks in this block do not race with the
        // writer. The closing brace releases it, and only then can the Flush below wait for the
        // file.
        DataManager::gunDamageLevel = 4;
        ASSERT_TRUE(SaveSystem::SaveGameData());
        // Asks the file system directly because the fixture's Exists would flush first.
        EXPECT_FALSE(std::filesystem::exists(File("player.fun")));
        EXPECT_EQ(SaveSystem::WhyNotSaved(), "") << "a save on its way is no failure";
        // Cleared in memory, so the 4 expected below can only come from the load, at a time when
        // no file exists.
        DataManager::gunDamageLevel = 0;
        DataManager::LoadData();
        EXPECT_EQ(DataManager::gunDamageLevel, 4);
    }
    SaveSystem::Flush();
    std::optional<NrbfRecord> saved = NrbfReader::Read(Read("player.fun"), "GameData");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetInt("gunDamageLevelPermanent", -1), 4);
}

TEST_F(SaveSystemTest, AFileWrittenByTheDotNetFormatterLoads)
{
    // If the fixture file can't be opened, the bytes are empty, the load gives nothing and the
    // ASSERT below stops the test.
    std::ifstream in(std::string(MOTHERLODE_FIXTURES) + "/nrbf/OptionsData.mono.bin", std::ios::binary);
    Plant("options.fun", Bytes(std::istreambuf_iterator<char>(in), {}));
    std::optional<OptionsData> data = SaveSystem::LoadOptionsData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->bgmOn);
    EXPECT_FALSE(data->damageValueTextOn);
    EXPECT_FLOAT_EQ(data->audioVolumeValue, 0.6f);
    EXPECT_FLOAT_EQ(data->viewRangeValue, 1.25f);
    EXPECT_EQ(data->languageIndex, 1);
}

} // namespace
