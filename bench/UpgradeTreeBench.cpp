#include "content/GameScenes.h"
#include "core/DataManager.h"
#include "economy/CoinsManager.h"
#include "economy/ContainerBase.h"
#include "economy/UpdateManager.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// One ledger change (a coin arriving) with the tree open and every node of the tree shown, so
// every refresh runs: state, colour, caption texts, price tag and level dots of each node.
void BM_LedgerChangeWithTheWholeTreeShown(benchmark::State& state)
{
    SetLogQuiet(true);
    const auto saves = std::filesystem::temp_directory_path() / "motherlode-tree-bench";
    std::filesystem::create_directories(saves);
    Application::SetPersistentDataPath(saves.string());
    DataManager::ResetTest();
    DataManager::weaponGunUnlocked = true;
    Runtime runtime(1);
    RegisterGameScenes(runtime);
    runtime.LoadScene("Main");
    runtime.RunFrames(90, 1.0f / 60); // landed
    UpdateManager& tree = *UpdateManager::instance;
    tree.ShowOrHideButtonClick();
    runtime.RunFrames(30, 1.0f / 60);
    int row = 0;
    for (const Handle<ContainerBase>& node : tree.currentShowContainerBaseList)
        node->ShowContainer(1, row++);
    runtime.RunFrames(30, 1.0f / 60);

    for (auto _ : state)
        CoinsManager::instance->AddMoney(1);
    state.counters["nodes"] = static_cast<double>(row);
    DataManager::ResetTest();
    DataManager::weaponGunUnlocked = true;
}
BENCHMARK(BM_LedgerChangeWithTheWholeTreeShown)->Unit(benchmark::kMicrosecond);

} // namespace
