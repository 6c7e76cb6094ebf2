/*
 * Shows and hides the panel by its scale alone, so the object stays active and can be reached
 * through its instance. The research button sends the player home, shrinks the panel, clears the
 * field and queues the "lose" dialogue.
 */
#include "panels/GameOverPanel.h"

#include "battle/MonsterManager.h"
#include "core/GameManager.h"
#include "panels/DialoguePanel.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Tweens.h"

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
    // Each manager is optional: a missing one skips its own step and the others still run.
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
