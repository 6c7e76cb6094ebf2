#pragma once

#include "persistence/GameData.h"
#include "persistence/GamePlaythroughData.h"
#include "persistence/HistroryData.h"
#include "persistence/OptionsData.h"
#include "engine/save/NrbfRecord.h"

#include <optional>
#include <string>
#include <string_view>

// The four save files in the per-user data directory, one MS-NRBF record each. A save builds a
// fresh record from the owner's live values on the spot and hands its bytes to one writer
// thread, which replaces the whole file atomically, keeping the previous content as a backup;
// the frame never waits for the disk. A load returns the record or nothing, and the owner copies
// the values back. A missing file loads as nothing. A damaged or foreign file (another class
// inside) is moved aside and its backup loads instead; an unreadable one is left alone and not
// saved over this run (SaveFile). With no data directory, or a read-only one, saving is off.
//
// The game's memory is the truth: while a save of a file is on its way, or when the last save of
// it did not reach the disk (saving off, the file unreadable, a failed write), loading the file
// gives the record last saved, not what the disk holds.
class SaveSystem {
public:
    static constexpr std::string_view gameDataFile = "/player.fun";
    static constexpr std::string_view optionsDataFile = "/options.fun";
    static constexpr std::string_view historyDataFile = "/history.fun";
    static constexpr std::string_view gamePlaythroughDataFile = "/gamePlaythrough.fun";

    // Each returns true when the live values are on their way to the file (Flush waits for
    // them); false when saving is off for the file. A failed or skipped write leaves the
    // previous file in place.
    static bool SaveGameData();
    static bool SaveOptionsData();
    static bool SaveHistoryData();
    static bool SaveGameThroughData();

    // LoadGameData logs "not file found" when "player.fun" is missing.
    static std::optional<GameData> LoadGameData();
    static std::optional<OptionsData> LoadOptionsData();
    static std::optional<HistroryData> LoadHistoryData();
    static std::optional<GamePlaythroughData> LoadGamePlaythroughData();

    // The file's full path, or "" when there is no data directory.
    static std::string PathOf(std::string_view fileName);

    // Waits until every save asked for so far is on the disk or has failed. The game calls it
    // before it exits; a test before it reads a file or forks.
    static void Flush();
    // "" while the saves reach the disk; else why the last save of a file did not, for the
    // player's notice. It stays until a later save of that file succeeds.
    static std::string WhyNotSaved();

    // The saves asked for while one lives reach the disk together, as one write per file, when
    // the last one ends: a purchase that saves twice can never be half on the disk.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

private:
    static bool Save(std::string_view fileName, const NrbfRecord& record);
    static std::optional<NrbfRecord> Load(std::string_view fileName, const NrbfRecord& shape, bool logMissing);
};
