/*
 * Keeps one static count of finished play-throughs: loading fills it, each change writes it out at
 * once, and Start makes up for a count lost after "baseSetSail" was bought.
 */
#include "core/GamePlaythroughManager.h"

#include "core/DataManager.h"
#include "persistence/SaveSystem.h"
#include "engine/core/Log.h"
#include "engine/math/Saturating.h"

#include <string>

void GamePlaythroughManager::LoadData()
{
    std::optional<GamePlaythroughData> data = SaveSystem::LoadGamePlaythroughData();
    playThroughTime = data ? data->playThroughTime : 0;
    if (playThroughTime < 0) {
        LogError("saved play-through count " + std::to_string(playThroughTime) + " is negative; counting from 0");
        playThroughTime = 0;
    }
}

void GamePlaythroughManager::SaveData()
{
    SaveSystem::SaveGameThroughData();
}

void GamePlaythroughManager::AddGamePlayThroughTime()
{
    // Stops at the int32 maximum, since wrapping round would save a negative count, which LoadData
    // turns into 0.
    playThroughTime = SaturatingAdd(playThroughTime, 1);
    SaveData();
}

void GamePlaythroughManager::ResetData()
{
    playThroughTime = 0;
    SaveData();
}

void GamePlaythroughManager::Awake()
{
    instance = this;
}

void GamePlaythroughManager::Start()
{
    LoadData();
    // Must follow the load, as it tests the loaded count; once corrected to 1, a later load finds
    // nothing to add.
    if (playThroughTime == 0 && DataManager::getLevelByString("baseSetSail") > 0) {
        LogInfo("the mother ship had set sail but the play-through was not counted; counting it now");
        AddGamePlayThroughTime();
    }
}

void GamePlaythroughManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}
