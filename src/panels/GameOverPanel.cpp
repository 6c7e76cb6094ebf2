/*
 * Shows and hides the panel by scaling it between 0 and 1, and leads from a defeat either to the
 * mother ship or out of the application. Hiding never deactivates the object, so the static
 * instance remains reachable for the next Show. Quitting takes two steps, with the question object
 * toggled by ShowQuestion.
 */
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

void GameOverPanel::ShowQuestion(bool shown)
{
    if (GameObject* question = quitQuestion.get())
        question->SetActive(shown);
}

void GameOverPanel::OnDestroy()
{
    // Another panel may have registered itself in the meantime; its pointer must survive the
    // destruction of this one.
    if (instance == this)
        instance = nullptr;
}

void GameOverPanel::Show()
{
    Tweens::Scale(transform(), 1, scaleSeconds);
}

void GameOverPanel::Hide()
{
    ShowQuestion(false);
    Tweens::Scale(transform(), 0, scaleSeconds);
}

void GameOverPanel::HideFast()
{
    ShowQuestion(false);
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
    ShowQuestion(true);
}

void GameOverPanel::ConfirmQuitButtonClick()
{
    Application::Quit();
}

void GameOverPanel::CancelQuitButtonClick()
{
    ShowQuestion(false);
}
