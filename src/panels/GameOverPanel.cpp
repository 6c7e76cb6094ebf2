#include "panels/GameOverPanel.h"

#include "battle/MonsterManager.h"
#include "core/GameManager.h"
#include "panels/DialoguePanel.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/timing/Tweens.h"

void GameOverPanel::Awake()
{
    instance = this;
    HideFast();
}

void GameOverPanel::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void GameOverPanel::Show()
{
    Tweens::Scale(transform(), 1, scaleSeconds);
}

void GameOverPanel::Hide()
{
    Tweens::Scale(transform(), 0, scaleSeconds);
}

void GameOverPanel::HideFast()
{
    transform().localScale = Vector3::zero();
}

void GameOverPanel::ResearchButtonClick()
{
    if (GameManager::instance)
        GameManager::instance->BackToMotherShipButtonClick();
    Hide();
    if (MonsterManager::instance)
        MonsterManager::instance->DestroyAliveMonsters();
    if (DialoguePanel::instance)
        DialoguePanel::instance->StartDialoguesWithString("lose", loseDialogueDelay);
}

void GameOverPanel::QuitButtonClick()
{
    Application::Quit();
}
