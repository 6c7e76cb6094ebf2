/*
 * Gives each test its own temporary data folder and resets the static game state before and after
 * it. SetUp makes the folder first, then points the application at it and resets the statics;
 * TearDown waits for queued writes before undoing any of that. The file helpers resolve names
 * through File and, apart from File itself, flush before touching the disk, so a test that opens a
 * path directly has to flush on its own.
 */
#pragma once

#include "core/DataManager.h"
#include "core/GamePlaythroughManager.h"
#include "options/OptionsManager.h"
#include "persistence/HistoryManager.h"
#include "persistence/SaveSystem.h"
#include "engine/app/Application.h"
#include "engine/save/NrbfRecord.h"
#include "engine/save/NrbfWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>

// A fresh per-user data folder for each test, and every class-wide value the saves touch put
// back to what a fresh process starts with, so tests never see each other's progress. The system
// prefers simplified Chinese, so no test depends on the machine's locale. Saves are written
// behind the game's back: every look at the folder (and its end) waits for them first.
class SaveFolderTest : public testing::Test {
public:
    using Bytes = std::vector<uint8_t>;

protected:
    void SetUp() override
    {
        // mkdtemp writes the real name over the six X's in place, so the string must be writable
        // and is read back as the folder afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "motherlode-saves-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        Application::SetPersistentDataPath(folder.string());
        Application::SetPreferredLocales(std::vector<std::string>{"zh_CN"});
        FreshProcessValues();
    }

    void TearDown() override
    {
        // Has to come first, while the folder and the data path still stand: a write still in the
        // queue could otherwise run while the folder is being deleted.
        SaveSystem::Flush();
        FreshProcessValues();
        Application::SetPreferredLocales(std::nullopt);
        Application::SetPersistentDataPath("");
        // With an error code, remove_all reports trouble instead of throwing, so a failed clean-up
        // does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    static void FreshProcessValues()
    {
        DataManager::ResetTest();
        DataManager::weaponGunUnlocked = true;
        DataManager::motherShipDiamondCount = 0;
        DataManager::diamondsInventoryCount = 0;
        DataManager::gameModeIndex = 0;
        // Called once the DataManager fields above hold their starting values, so it does not see
        // the previous test's progress.
        DataManager::RememberAsLastGood();
        OptionsManager::bgmOn = false;
        OptionsManager::damageValueTextOn = false;
        OptionsManager::effectOn = false;
        OptionsManager::camShakeOn = false;
        OptionsManager::audioVolumeValue = 0;
        OptionsManager::viewRangeValue = 0;
        OptionsManager::languageIndex = 0;
        HistoryManager::openingAnimationShowed = false;
        HistoryManager::tipUpgraedeWithDiamondShowed = false;
        HistoryManager::tipUpgradeWithGoldShowed = false;
        HistoryManager::tipLunchShipShowed = false;
        HistoryManager::tipChangeGameSpeedShowed = false;
        HistoryManager::tipSkipAnimationShowed = false;
        GamePlaythroughManager::playThroughTime = 0;
    }

public:
    std::filesystem::path File(std::string_view name) const { return folder / std::string(name); }

    bool Exists(std::string_view name) const
    {
        SaveSystem::Flush();
        return std::filesystem::exists(File(name));
    }

    // A file that can't be opened gives an empty vector, so an empty result does not tell a
    // missing file from an empty one.
    Bytes Read(std::string_view name) const
    {
        SaveSystem::Flush();
        std::ifstream in(File(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    void Remove(std::string_view name) const
    {
        SaveSystem::Flush();
        std::filesystem::remove(File(name));
    }

    void Plant(std::string_view name, const Bytes& bytes) const
    {
        // A save still waiting could otherwise land later and replace the planted bytes. The
        // temporary stream below truncates the old file and closes at the end of its statement, so
        // the content is complete on return.
        SaveSystem::Flush();
        std::ofstream(File(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    void Plant(std::string_view name, const NrbfRecord& record) const { Plant(name, NrbfWriter::Write(record)); }

    std::filesystem::path folder;
};
