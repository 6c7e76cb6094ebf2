#include "persistence/SaveSystem.h"

#include "persistence/SaveFile.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/io/FileWriterThread.h"

#include <array>

namespace {

// Without a data directory the game still plays; it says so once instead of on every save.
bool savingOffLogged = false;

FileWriterThread& Writer()
{
    static FileWriterThread writer;
    return writer;
}

// The last record the game saved into a file of a data folder, and why it was not handed to the
// writer ("" when it was).
struct Kept {
    explicit Kept(std::string_view fileName)
        : fileName(fileName)
    {
    }

    std::string_view fileName;
    std::string folder;
    std::optional<NrbfRecord> record;
    std::string refused;
};

std::array<Kept, 4>& KeptRecords()
{
    static std::array<Kept, 4> kept = {Kept(SaveSystem::gameDataFile), Kept(SaveSystem::optionsDataFile),
        Kept(SaveSystem::historyDataFile), Kept(SaveSystem::gamePlaythroughDataFile)};
    return kept;
}

// Save and Load are only ever asked for the four files above.
Kept& KeptFor(std::string_view fileName)
{
    for (Kept& kept : KeptRecords()) {
        if (kept.fileName == fileName)
            return kept;
    }
    return KeptRecords()[0];
}

std::string PathIn(const std::string& folder, std::string_view fileName)
{
    return folder.empty() ? std::string() : folder + std::string(fileName);
}

// Whether loading the file must give the kept record rather than what the disk holds, and why
// the last save did not reach the disk ("" when it did, none was made or one is on its way).
struct KeptState {
    bool useKept = false;
    std::string whyNotSaved;
};

KeptState StateOf(const Kept& kept, const std::string& folder)
{
    if (!kept.record || kept.folder != folder)
        return {};
    if (!kept.refused.empty())
        return {true, kept.refused};
    const std::string path = PathIn(folder, kept.fileName);
    // One look at the writer: a save that ends between two looks could otherwise be missed.
    const FileWriterThread::State writing = Writer().StateOf(path);
    return {writing.pending || !writing.failure.empty(), writing.pending ? std::string() : writing.failure};
}

// Passes "nothing loaded" through unchanged, so callers can tell a missing save from one holding
// default values.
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
    // The record carries the live values, but SaveFile compares only the class name and the
    // members' names and types with it.
    return Data().ToRecord();
}

} // namespace

std::string SaveSystem::PathOf(std::string_view fileName)
{
    std::string directory = Application::persistentDataPath();
    if (directory.empty() && !savingOffLogged) {
        LogError("no per-user data directory: progress and options are not saved this run "
                 "(pass --data-dir or set MOTHERLODE_DATA_DIR)");
        savingOffLogged = true;
    }
    return PathIn(directory, fileName);
}

bool SaveSystem::Save(std::string_view fileName, const NrbfRecord& record)
{
    Kept& kept = KeptFor(fileName);
    kept.folder = Application::persistentDataPath();
    kept.record = record;
    const std::string path = PathOf(fileName);
    kept.refused = path.empty() ? "there is no data folder" : SaveFile(path).Save(record, Writer());
    return kept.refused.empty();
}

std::optional<NrbfRecord> SaveSystem::Load(std::string_view fileName, const NrbfRecord& shape, bool logMissing)
{
    const std::string path = PathOf(fileName);
    const Kept& kept = KeptFor(fileName);
    if (StateOf(kept, Application::persistentDataPath()).useKept)
        return kept.record;
    if (path.empty())
        return std::nullopt;
    return SaveFile(path).Load(shape, logMissing);
}

void SaveSystem::Flush()
{
    Writer().Drain();
}

std::string SaveSystem::WhyNotSaved()
{
    const std::string folder = Application::persistentDataPath();
    for (const Kept& kept : KeptRecords()) {
        std::string why = StateOf(kept, folder).whyNotSaved;
        if (!why.empty())
            return why;
    }
    return {};
}

SaveSystem::Batch::Batch()
{
    Writer().Hold();
}

SaveSystem::Batch::~Batch()
{
    Writer().Release();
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
    // ShapeOf must name the same class as AsData, because its class name decides which records are
    // accepted.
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
