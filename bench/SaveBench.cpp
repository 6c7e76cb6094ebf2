#include "core/DataManager.h"
#include "persistence/SaveSystem.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <stdlib.h>

namespace {

// A save folder of its own for the run, removed at the end.
class BenchFolder {
public:
    BenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "motherlode-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path = pattern;
        Application::SetPersistentDataPath(path.string());
        SetLogQuiet(true);
    }
    ~BenchFolder()
    {
        SaveSystem::Flush();
        Application::SetPersistentDataPath("");
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    bool Valid() const { return !path.empty(); }

private:
    std::filesystem::path path;
};

// A purchase with diamonds. Argument 0: what the frame pays (the record is built and handed to
// the writer thread, which writes the file and its backup behind the frame); 1: waited for
// until it is on the disk (the level changes, so the backup is written too, and every write is
// flushed to the disk).
void BM_SaveGameDataWithBackup(benchmark::State& state)
{
    BenchFolder folder;
    if (!folder.Valid())
        state.SkipWithError("no temporary folder");
    for (auto _ : state) {
        DataManager::gunDamageLevel = (DataManager::gunDamageLevel + 1) % 15;
        if (!SaveSystem::SaveGameData())
            state.SkipWithError("the save failed");
        if (state.range(0) == 1)
            SaveSystem::Flush();
    }
    DataManager::gunDamageLevel = 0;
}
BENCHMARK(BM_SaveGameDataWithBackup)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A save of content the file already holds, waited for: no backup is written, one flushed write
// remains.
void BM_SaveGameDataUnchanged(benchmark::State& state)
{
    BenchFolder folder;
    if (!folder.Valid())
        state.SkipWithError("no temporary folder");
    for (auto _ : state) {
        if (!SaveSystem::SaveGameData())
            state.SkipWithError("the save failed");
        SaveSystem::Flush();
    }
}
BENCHMARK(BM_SaveGameDataUnchanged)->Unit(benchmark::kMicrosecond);

// The catalogue reload at a transfer or a game over.
void BM_LoadGameData(benchmark::State& state)
{
    BenchFolder folder;
    if (!folder.Valid() || !SaveSystem::SaveGameData())
        state.SkipWithError("no save to load");
    SaveSystem::Flush();
    for (auto _ : state) {
        DataManager::LoadData();
        benchmark::DoNotOptimize(DataManager::gunDamageLevel);
    }
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMicrosecond);

}
