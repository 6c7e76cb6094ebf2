#pragma once

#include "../engine/SceneRig.h"

#include "battle/Base.h"
#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "content/GameScenes.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/GamePlaythroughManager.h"
#include "options/LanguageManager.h"
#include "persistence/HistoryManager.h"
#include "persistence/SaveSystem.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "space/ShipGoButton.h"
#include "space/SpaceRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

// Runs the real "Main" scene headless with saves in a fresh temporary folder and the
// catalogue at a fresh install's levels, on a system that prefers simplified Chinese (so no test
// depends on the machine's locale). Frames are 1/60 s; Rig() drives them with the
// player's inputs.
class LandingFixture : public ::testing::Test {
protected:
    static constexpr float frame = SceneRig::frame;

    void SetUp() override
    {
        SetLogQuiet(true);
        // Saves of an earlier case may still be on their way into the folder.
        SaveSystem::Flush();
        saveDir = std::filesystem::temp_directory_path() /
                  ("motherlode-battle-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(getpid()));
        std::filesystem::remove_all(saveDir);
        std::filesystem::create_directories(saveDir);
        Application::SetPersistentDataPath(saveDir.string());
        Application::SetPreferredLocales(std::vector<std::string>{"zh_CN"});
        DataManager::ResetTest();
        DataManager::weaponGunUnlocked = true;
        DataManager::gameModeIndex = 0;
        DataManager::motherShipDiamondCount = 0;
        DataManager::diamondsInventoryCount = 0;
        // A later start: the opening has been seen (a test of a first start clears the flag).
        HistoryManager::ResetData();
        HistoryManager::openingAnimationShowed = true;
        HistoryManager::SaveData();
        GamePlaythroughManager::playThroughTime = 0;
        Input::Reset();
        runtime = std::make_unique<Runtime>(seed);
        RegisterGameScenes(*runtime);
    }

    void TearDown() override
    {
        runtime.reset();
        SaveSystem::Flush();
        DataManager::ResetTest();
        DataManager::weaponGunUnlocked = true;
        // The catalogue a reload falls back to, the one-time flags and the language are
        // class-wide: this test's progress and choices must not become the next test's.
        DataManager::RememberAsLastGood();
        HistoryManager::ResetData();
        LanguageManager::currentLanguage = "chinese";
        // A test that ran a window leaves the screen at the window's size.
        Screen::SetSize(1280, 720);
        std::error_code ignored;
        std::filesystem::remove_all(saveDir, ignored);
        Application::SetPreferredLocales(std::nullopt);
        Application::SetPersistentDataPath("");
        SetLogQuiet(false);
    }

    SceneRig Rig() { return SceneRig(*runtime); }

    // A fresh run of the scene for the next case of a table.
    void Restart()
    {
        runtime.reset();
        runtime = std::make_unique<Runtime>(seed);
        RegisterGameScenes(*runtime);
    }

    // Loads the scene and runs its first frame, so every first-activation step has run.
    // The levels a test set up stand for the player's progress: the scene's catalogue reload
    // falls back to them while no progress file exists.
    void Load()
    {
        DataManager::RememberAsLastGood();
        runtime->LoadScene("Main");
        runtime->Frame(frame);
    }

    // Runs frames until `done` holds or `seconds` of game time have passed; true if it held.
    bool RunUntil(const std::function<bool()>& done, float seconds)
    {
        const double end = Time::time() + seconds;
        while (!done()) {
            if (Time::time() > end)
                return false;
            runtime->Frame(frame);
        }
        return true;
    }

    // Exactly one fixed step.
    void Step() { runtime->Frame(Time::fixedDeltaTime()); }

    void RunSeconds(float seconds)
    {
        const int frames = static_cast<int>(seconds / frame + 0.5f);
        runtime->RunFrames(frames, frame);
    }

    // Departs with the ship-go button and skips the flight down with a click on the ship, as a
    // player in a hurry does; the battle starts in the same frame.
    void Depart()
    {
        ShipGoButton* go = SpaceRoot::instance ? SpaceRoot::instance->shipGoButton.get() : nullptr;
        ASSERT_NE(go, nullptr);
        go->Click();
        runtime->Frame(frame);
        SpaceRoot::instance->ChildShipClick();
        ASSERT_EQ(GameManager::instance->thisGameState, GameState::playing);
    }

    // Loads the scene of a later start (the opening seen), departs, skips the flight and lets
    // the weapons settle in.
    void Land()
    {
        Load();
        Depart();
        runtime->RunFrames(2, frame);
    }

    // A copy of a monster template standing at `position`.
    Monster& Spawn(const std::string& name, Vector3 position)
    {
        const GameObject* prefab = Resources::LoadTemplate("Monsters/" + name);
        EXPECT_NE(prefab, nullptr) << name;
        return *Instantiate(*prefab, position, Quaternion::identity()).GetComponent<Monster>();
    }

    uint64_t seed = 11;
    std::filesystem::path saveDir;
    std::unique_ptr<Runtime> runtime;
};
