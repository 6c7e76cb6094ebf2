#include "BenchLanding.h"
#include "battle/LevelManager.h"
#include "battle/MonsterManager.h"
#include "content/GameScenes.h"
#include "core/DataManager.h"
#include "persistence/SaveSystem.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

constexpr float frame = 1.0f / 60;

// A data folder of the game's assets plus a level file whose wave 0 asks for more monsters than
// the director lets one wave bring: three groups that all come at once, cut to the cap.
void UseCappedLevelFile()
{
    const auto root = std::filesystem::temp_directory_path() / "motherlode-wave-bench";
    const auto data = root / "data";
    SaveSystem::Flush();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(data);
    for (const auto& entry : std::filesystem::directory_iterator(Application::dataPath()))
        std::filesystem::create_directory_symlink(entry.path(), data / entry.path().filename());
    std::ofstream(data / "cappedWave.xml")
        << "<levels><level levelIndex=\"0\" "
           "levelContent=\"slime_800_line,urchin_800_sector,beetle_800_oxGroup\"/></levels>";
    Application::SetDataPath(data.string());
    Application::SetPersistentDataPath(root.string());
}

// From the start of a capped wave until all its monsters are out, in the real scene with the
// guns built: the worst frame and the mean frame, one frame being 1/60 s of game time.
void BM_CappedWaveSpawn(benchmark::State& state)
{
    SetLogQuiet(true);
    UseCappedLevelFile();
    UseFreshSaveFolder("motherlode-wave-bench");
    DataManager::ResetTest();
    DataManager::weaponGunUnlocked = true;
    Runtime runtime(5);
    LoadAndLand(runtime);
    LevelManager& levels = *LevelManager::instance;
    levels.levelResourceName = "cappedWave";
    levels.randomLevelContent = false;
    levels.levelContentName = "levelContent";
    MonsterManager& director = *MonsterManager::instance;

    double worst = 0;
    double total = 0;
    long frames = 0;
    for (auto _ : state) {
        director.waveIndex = 0;
        director.spawnTimer = 0;
        while (MonsterManager::AllMonsters().size() < static_cast<size_t>(MonsterManager::maxMonstersPerWave)) {
            const auto begin = std::chrono::steady_clock::now();
            runtime.Frame(frame);
            const auto took = std::chrono::steady_clock::now() - begin;
            const double ms = std::chrono::duration<double, std::milli>(took).count();
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
        }
        state.PauseTiming();
        director.DestroyAliveMonsters();
        runtime.RunFrames(2, frame);
        state.ResumeTiming();
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = frames ? total / static_cast<double>(frames) : 0;
    state.counters["frames_per_wave"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    DataManager::ResetTest();
    Application::SetDataPath("");
    Application::SetPersistentDataPath("");
}
BENCHMARK(BM_CappedWaveSpawn)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
