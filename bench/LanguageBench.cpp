#include "content/GameScenes.h"
#include "economy/ContainerBase.h"
#include "economy/UpdateManager.h"
#include "options/LanguageManager.h"
#include "options/OptionsManager.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The keys one upgrade node's caption asks for.
const char* const captionKeys[] = {"damage", "max", "locked", "unlocked"};

// One lookup of a caption's text from the parsed table.
void BM_GetText(benchmark::State& state)
{
    SetLogQuiet(true);
    LanguageManager::GetText("speed");
    size_t at = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(LanguageManager::GetText(captionKeys[at++ % 4]));
}

// A lookup that has to parse the whole table again: what every lookup would cost uncached.
void BM_GetTextUncached(benchmark::State& state)
{
    SetLogQuiet(true);
    for (auto _ : state) {
        LanguageManager::ClearCache();
        benchmark::DoNotOptimize(LanguageManager::GetText("speed"));
    }
}

// A language change in the real scene with the upgrade tree open: every keyed label, every node
// and the speed label relabelled.
void BM_LanguageChangeWithTheTreeOpen(benchmark::State& state)
{
    SetLogQuiet(true);
    const auto saves = std::filesystem::temp_directory_path() / "motherlode-language-bench";
    std::filesystem::create_directories(saves);
    Application::SetPersistentDataPath(saves.string());
    Runtime runtime(7);
    RegisterGameScenes(runtime);
    runtime.LoadScene("Main");
    runtime.RunFrames(90, 1.0f / 60);
    if (UpdateManager::instance)
        UpdateManager::instance->ShowPanel();
    runtime.RunFrames(30, 1.0f / 60);
    OptionsManager* options = runtime.scene().FindObjectOfType<OptionsManager>();
    int language = 0;
    for (auto _ : state)
        options->LanguageButtonClick(language++ % 3);
    state.counters["nodes"] = static_cast<double>(runtime.scene().FindObjectsOfType<ContainerBase>(true).size());
}

} // namespace

BENCHMARK(BM_GetText);
BENCHMARK(BM_GetTextUncached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LanguageChangeWithTheTreeOpen)->Unit(benchmark::kMicrosecond);
