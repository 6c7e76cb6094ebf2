#include "persistence/SaveSystem.h"

#include "persistence/SaveFile.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"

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

// What the game itself would save now: the members, in order and with their types, that a file
// of this record is checked against.
template <class Data>
NrbfRecord ShapeOf()
{
    return Data().ToRecord();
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
    return SaveFile(path).Save(record);
}

std::optional<NrbfRecord> SaveSystem::Load(std::string_view fileName, const NrbfRecord& shape, bool logMissing)
{
    std::string path = PathOf(fileName);
    if (path.empty())
        return std::nullopt;
    return SaveFile(path).Load(shape, logMissing);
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
    return AsData<GameData>(Load(gameDataFile, ShapeOf<GameData>(), true));
}

std::optional<OptionsData> SaveSystem::LoadOptionsData()
{
    return AsData<OptionsData>(Load(optionsDataFile, ShapeOf<OptionsData>(), false));
}

std::optional<HistroryData> SaveSystem::LoadHistoryData()
{
    return AsData<HistroryData>(Load(historyDataFile, ShapeOf<HistroryData>(), false));
}

std::optional<GamePlaythroughData> SaveSystem::LoadGamePlaythroughData()
{
    return AsData<GamePlaythroughData>(Load(gamePlaythroughDataFile, ShapeOf<GamePlaythroughData>(), false));
}
