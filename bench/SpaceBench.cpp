#include "DrawnFrame.h"
#include "content/GameScenes.h"
#include "persistence/HistoryManager.h"
#include "persistence/SaveSystem.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/core/Runtime.h"
#include "space/StarsRoot.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// The real scene at the mother ship, with the whole star field drifting and twinkling at full
// speed (as in the opening and when the mother ship sails away). Saves go to a folder of its own.
class SpaceAtFullSpeed {
public:
    SpaceAtFullSpeed() : runtime(1)
    {
        SetLogQuiet(true);
        folder = std::filesystem::temp_directory_path() / "motherlode-space-bench";
        std::filesystem::create_directories(folder);
        Application::SetPersistentDataPath(folder.string());
        HistoryManager::openingAnimationShowed = true;
        HistoryManager::SaveData();
        RegisterGameScenes(runtime);
        runtime.LoadScene("Main");
        runtime.Frame(1.0f / 60);
        StarsRoot::instance->thisStarState = starsState::moving;
        StarsRoot::instance->speed = StarsRoot::fullSpeed;
    }
    ~SpaceAtFullSpeed()
    {
        SaveSystem::Flush();
        Application::SetPersistentDataPath("");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    Runtime runtime;

private:
    std::filesystem::path folder;
};

// One frame of the space scene, stepped and drawn at 1280 x 720.
void BM_SpaceFrame(benchmark::State& state)
{
    UseOffscreenVideoWithoutDisplay();
    SpaceAtFullSpeed space;
    OffscreenTarget target(1280, 720);
    if (!target.ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    for (int warm = 0; warm < 3; ++warm)
        StepAndDraw(space.runtime, target);
    for (auto _ : state)
        StepAndDraw(space.runtime, target);
    state.SetLabel(target.rendererName());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = target.stats().drawCalls;
    state.counters["drawn"] = target.stats().worldObjects;
    state.counters["stars"] = static_cast<double>(StarsRoot::instance->stars.size());
}
BENCHMARK(BM_SpaceFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame without drawing: the drift, the twinkle and the rest of the scene's steps.
void BM_SpaceStep(benchmark::State& state)
{
    SpaceAtFullSpeed space;
    for (auto _ : state)
        space.runtime.Frame(1.0f / 60);
}
BENCHMARK(BM_SpaceStep)->Unit(benchmark::kMicrosecond);

} // namespace
