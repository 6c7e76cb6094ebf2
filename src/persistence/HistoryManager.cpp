/*
 * Keeps the one-time flags in statics, which work without an instance, and passes them to and from
 * SaveSystem.
 */
#include "persistence/HistoryManager.h"

#include "persistence/SaveSystem.h"

void HistoryManager::LoadData()
{
    std::optional<HistroryData> data = SaveSystem::LoadHistoryData();
    if (data)
        data->CopyToManager();
}

void HistoryManager::SaveData()
{
    SaveSystem::SaveHistoryData();
}

void HistoryManager::ResetData()
{
    // A new flag needs a line here as well, or a reset would leave it set and save it so.
    openingAnimationShowed = false;
    tipUpgraedeWithDiamondShowed = false;
    tipUpgradeWithGoldShowed = false;
    tipLunchShipShowed = false;
    tipChangeGameSpeedShowed = false;
    tipSkipAnimationShowed = false;
    SaveData();
}

void HistoryManager::Awake()
{
    instance = this;
    LoadData();
}

void HistoryManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}
