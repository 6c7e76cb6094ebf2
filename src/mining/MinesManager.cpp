#include "mining/MinesManager.h"

#include "core/DataManager.h"
#include "mining/Mine.h"
#include "platform/GameObject.h"

void MinesManager::Awake()
{
    instance = this;
    std::vector<Mine*> found;
    gameObject().GetComponentsInChildren(found, true);
    mines.assign(found.begin(), found.end());
}

void MinesManager::Start()
{
    GetMines();
}

void MinesManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void MinesManager::GetMines()
{
    const bool shown = DataManager::thisGameMode() != GameMode::pickDiamond;
    for (const Handle<Mine>& mine : mines) {
        if (mine)
            mine->gameObject().SetActive(shown);
    }
}
