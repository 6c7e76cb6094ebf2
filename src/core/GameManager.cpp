#include "core/GameManager.h"

#include "battle/MonsterManager.h"
#include "panels/SettleMentPanel.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "space/SpaceRoot.h"
#include "weapons/GunController.h"

void GameManager::Awake()
{
    instance = this;
    if (thisGameState != GameState::updateTest)
        return;
    if (auto* director = FindObjectOfType<MonsterManager>())
        director->gameObject().SetActive(false);
    if (auto* gun = FindObjectOfType<GunController>())
        gun->gameObject().SetActive(false);
}

void GameManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void GameManager::GameRoundBegin()
{
    thisGameState = GameState::playing;
    if (MonsterManager::instance)
        MonsterManager::instance->ResetData();
}

void GameManager::GameOver()
{
    thisGameState = GameState::gameOver;
    Time::SetTimeScale(1);
    if (SettleMentPanel::instance)
        SettleMentPanel::instance->ShowSettleMent();
}

void GameManager::ShipLunch()
{
    thisGameState = GameState::inSpace;
}

void GameManager::BackToMotherShipButtonClick()
{
    if (SpaceRoot* space = SpaceRoot::instance) {
        space->ShipLunch();
        space->SkipBackAnimation();
    }
}

void GameManager::MotherShipSetSail()
{
    if (SpaceRoot::instance)
        SpaceRoot::instance->MotherShipSetSail();
}

void GameManager::ReloadScene()
{
    if (Runtime* runtime = Runtime::Current())
        runtime->RequestLoadScene(scene().name());
}
