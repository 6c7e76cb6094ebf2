#pragma once

#include "content/GameScenes.h"
#include "core/DataManager.h"
#include "persistence/HistoryManager.h"
#include "persistence/SaveSystem.h"
#include "engine/app/Application.h"
#include "engine/core/Runtime.h"
#include "space/ShipGoButton.h"
#include "space/SpaceRoot.h"

#include <filesystem>
#include <string>

// Saves in a fresh folder of the benchmark's own, as a returning player's: the opening has been
// seen, so the ship can leave the mother ship at once. Call before setting the catalogue.
inline void UseFreshSaveFolder(const std::string& name)
{
    const auto saves = std::filesystem::temp_directory_path() / name;
    SaveSystem::Flush();
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    Application::SetPersistentDataPath(saves.string());
    HistoryManager::ResetData();
    HistoryManager::openingAnimationShowed = true;
    HistoryManager::SaveData();
}

// Loads the real "Main" scene and lands as a player in a hurry does: the ship-go button departs
// and a click on the ship skips the flight down; then 1.5 s for the weapons to be built. The
// levels the benchmark set stand for the saved progress that the scene's catalogue reload keeps.
inline void LoadAndLand(Runtime& runtime)
{
    DataManager::RememberAsLastGood();
    RegisterGameScenes(runtime);
    runtime.LoadScene("Main");
    runtime.Frame(1.0f / 60);
    if (ShipGoButton* go = SpaceRoot::instance ? SpaceRoot::instance->shipGoButton.get() : nullptr) {
        go->Click();
        runtime.Frame(1.0f / 60);
        SpaceRoot::instance->ChildShipClick();
    }
    runtime.RunFrames(90, 1.0f / 60);
}
