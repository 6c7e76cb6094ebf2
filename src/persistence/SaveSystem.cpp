#include "persistence/SaveSystem.h"

#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"

#include <filesystem>
#include <system_error>

namespace {

// Without a data directory the game still plays; it says so once instead of on every save.
bool savingOffLogged = false;

template <class Data>
std::optional<Data> AsData(std::optional<NrbfRecord> record)
{
    if (!record)
        return std::nullopt;
    return Data(*record);
}

} // namespace

std::string SaveSystem::PathOf(std::string_view fileName)
{
    std::string directory = Application::persistentDataPath();
    if (directory.empty()) {
        if (!savingOffLogged) {
            LogError("no per-user data directory: progress and options are not saved this run "
                     "(pass --data-dir or set MOTHERLODE_DATA_DIR)");
            savingOffLogged = true;
        }
        return {};
    }
    return directory + std::string(fileName);
}

bool SaveSystem::Save(std::string_view fileName, const NrbfRecord& record)
{
    std::string path = PathOf(fileName);
    if (path.empty())
        return false;
    return AtomicFile::Write(path, NrbfWriter::Write(record));
}

std::optional<NrbfRecord> SaveSystem::Load(std::string_view fileName, std::string_view className, bool logMissing)
{
    std::string path = PathOf(fileName);
    if (path.empty())
        return std::nullopt;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        if (logMissing)
            LogInfo("not file found");
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> bytes = AtomicFile::ReadAll(path);
    if (!bytes)
        return std::nullopt;
    std::string whyNot;
    std::optional<NrbfRecord> record = NrbfReader::Read(*bytes, className, &whyNot);
    if (!record)
        LogError(path + " holds no " + std::string(className) + " record (" + whyNot + "); treated as missing");
    return record;
}

bool SaveSystem::SaveGameData()
{
    return Save(gameDataFile, GameData().ToRecord());
}

bool SaveSystem::SaveOptionsData()
{
    return Save(optionsDataFile, OptionsData().ToRecord());
}

bool SaveSystem::SaveHistoryData()
{
    return Save(historyDataFile, HistroryData().ToRecord());
}

bool SaveSystem::SaveGameThroughData()
{
    return Save(gamePlaythroughDataFile, GamePlaythroughData().ToRecord());
}

std::optional<GameData> SaveSystem::LoadGameData()
{
    return AsData<GameData>(Load(gameDataFile, GameData::className, true));
}

std::optional<OptionsData> SaveSystem::LoadOptionsData()
{
    return AsData<OptionsData>(Load(optionsDataFile, OptionsData::className, false));
}

std::optional<HistroryData> SaveSystem::LoadHistoryData()
{
    return AsData<HistroryData>(Load(historyDataFile, HistroryData::className, false));
}

std::optional<GamePlaythroughData> SaveSystem::LoadGamePlaythroughData()
{
    return AsData<GamePlaythroughData>(Load(gamePlaythroughDataFile, GamePlaythroughData::className, false));
}
