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
// fresh record from the owner's live values and replaces the whole file atomically, keeping the
// previous content as a backup; a load returns the record or nothing, and the owner copies the
// values back. A missing file loads as nothing. A damaged or foreign file (another class
// inside) is moved aside and its backup loads instead; an unreadable one is left alone and not
// saved over this run (SaveFile). With no data directory, or a read-only one, saving is off.
class SaveSystem {
public:
    static constexpr std::string_view gameDataFile = "/player.fun";
    static constexpr std::string_view optionsDataFile = "/options.fun";
    static constexpr std::string_view historyDataFile = "/history.fun";
    static constexpr std::string_view gamePlaythroughDataFile = "/gamePlaythrough.fun";

    // Each returns true when the file now holds the live values; a failed or skipped write
    // leaves the previous file in place.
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

private:
    static bool Save(std::string_view fileName, const NrbfRecord& record);
    static std::optional<NrbfRecord> Load(std::string_view fileName, const NrbfRecord& shape, bool logMissing);
};
