/*
 * Connects the events of a landing to the panels on the canvas. Awake activates the scene's panels
 * so that their own Awake can register them; Start then subscribes to the launch button, the
 * settlement panel and the ends of two dialogue themes. GameRoundBegin and GameRoundEnd switch the
 * battle widgets on and off, and a launch goes through GameRoundEnd before it opens the
 * settlement. Other singletons are looked up on use and skipped when absent.
 */
#include "panels/MainCanvas.h"

#include "core/GameManager.h"
#include "core/GameSpeedManager.h"
#include "panels/DataTestPanel.h"
#include "panels/DialoguePanel.h"
#include "panels/GameEndPanel.h"
#include "panels/GameOverPanel.h"
#include "panels/ResearchOverPanel.h"
#include "panels/SettleMentPanel.h"
#include "options/OptionPanel.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "relics/RelicBootyPanel.h"
#include "space/LunchButton.h"
#include "space/SpaceRoot.h"
#include "weapons/StandInPanel.h"

void MainCanvas::Awake()
{
    instance = this;
    if (gameOverPanel)
        gameOverPanel->gameObject().SetActive(true);
    if (researchOverPanel)
        researchOverPanel->gameObject().SetActive(true);
    if (settleMentPanel)
        settleMentPanel->gameObject().SetActive(true);
    if (dataTestPanel)
        dataTestPanel->gameObject().SetActive(true);
}

void MainCanvas::Start()
{
    if (LunchButton* launch = LunchButton::instance) {
        // The listener holds a weak handle, since the button may outlive this canvas; a click
        // after that does nothing.
        const Handle<MainCanvas> self = this;
        launch->onLaunch.AddListener([self] {
            if (self)
                self->ShipLunchButtonClick();
        });
    }
    // The game-over panel is looked up when the event fires, so it need not be registered yet when
    // this runs.
    if (settleMentPanel)
        settleMentPanel->onClosedAfterDefeat.AddListener([] {
            if (GameOverPanel::instance)
                GameOverPanel::instance->Show();
        });
    if (DialoguePanel* dialogues = DialoguePanel::instance) {
        dialogues->SetThemeEndAction("gameEnd", [dialogues] { dialogues->SpawnOnCanvas(GameEndPanel::templatePath); });
        dialogues->SetThemeEndAction("relic", [] { SpawnRelicBooty(); });
    }
}

GameObject* MainCanvas::SpawnRelicBooty()
{
    const GameObject* original = Resources::LoadTemplate(RelicBootyPanel::templatePath);
    if (!instance || !original)
        return nullptr;
    return &Instantiate(*original, &instance->transform());
}

void MainCanvas::Update()
{
    if (Application::developerMode() && Input::GetKeyDown(KeyCode::F))
        SpawnRelicBooty();
}

void MainCanvas::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void MainCanvas::GameRoundBegin()
{
    if (wavePanel)
        wavePanel->SetActive(true);
    if (weaponDamageSliderManager)
        weaponDamageSliderManager->SetActive(true);
    if (GameSpeedManager* speed = GameSpeedManager::instance) {
        speed->ShowSpeedChanger();
        speed->UpdateTimeText();
    }
}

void MainCanvas::GameRoundEnd()
{
    // The scale is reset before the label is refreshed, so that the label gets the normal speed.
    if (GameSpeedManager* speed = GameSpeedManager::instance) {
        speed->TimeScaleBackToNormal();
        // The label stays on screen at the mother ship: it must not claim the battle's speed.
        speed->UpdateTimeText();
        speed->HideSpeedChanger();
    }
    if (wavePanel)
        wavePanel->SetActive(false);
    if (weaponDamageSliderManager)
        weaponDamageSliderManager->SetActive(false);
    // A launch button left from a cleared wave must not outlive the battle.
    if (LunchButton::instance)
        LunchButton::instance->HideButtonFast();
}

void MainCanvas::ShipLunchButtonClick()
{
    // In any state but playing the click stops here, so it neither ends the round again nor
    // restarts a settlement that is already filling.
    if (!GameManager::instance || GameManager::instance->thisGameState != GameState::playing)
        return;
    GameRoundEnd();
    if (StandInPanel::instance)
        StandInPanel::instance->Hide();
    if (SpaceRoot::instance)
        SpaceRoot::instance->ShipLunch();
    if (LunchButton::instance)
        LunchButton::instance->HideButton();
    // This returns at once: the settlement runs as a sequence that waits 1 s before the panel
    // grows.
    if (settleMentPanel)
        settleMentPanel->ShowSettleMent();
}

void MainCanvas::OptionsButtonClick()
{
    if (optionPanel)
        optionPanel->ShowPanel();
}

void MainCanvas::ShowCoinManager()
{
    if (coinsManager)
        coinsManager->SetActive(true);
}
