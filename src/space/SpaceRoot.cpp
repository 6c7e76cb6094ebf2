/*
 * Coordinates the space view across a whole voyage. Start restores one of three situations: base
 * already sailed, opening already seen, or first opening. After that, Hide and ShipLunch switch
 * between the space view and the base, and ShipBack ends the voyage by settling coins and
 * diamonds, camera, relics and base. ChildShipClick shortens a flight by jumping to its end state,
 * and BeforeQuit completes a diamond transfer that the quit would cut off. Other managers are
 * reached through their instance pointers, and a null one skips its step.
 */
#include "space/SpaceRoot.h"

#include "battle/Base.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/GamePlaythroughManager.h"
#include "economy/CoinsManager.h"
#include "economy/ShipUpgradeButton.h"
#include "economy/UpdateManager.h"
#include "economy/UpgradePanel.h"
#include "mining/AdditionalDiamondsButton.h"
#include "mining/MinesManager.h"
#include "panels/DialoguePanel.h"
#include "panels/TipPanel.h"
#include "panels/GameModeChoosePanel.h"
#include "panels/MainCanvas.h"
#include "persistence/HistoryManager.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/Tweens.h"
#include "relics/RelicManager.h"
#include "space/ChildShip.h"
#include "space/MainCam.h"
#include "space/ShipGoButton.h"
#include "space/ShipState.h"
#include "space/StarsRoot.h"

void SpaceRoot::Awake()
{
    instance = this;
    std::vector<SpriteRenderer*> found;
    gameObject().GetComponentsInChildren(found);
    // The list is fixed here: sprites added under this object later are not switched by Show and
    // Hide.
    sprites.assign(found.begin(), found.end());
    const Handle<SpaceRoot> self = this;
    quitHook = Application::AddQuitHook([self] {
        // The hook holds a handle instead of a raw pointer, so a call made after this object has
        // gone finds null and does nothing.
        if (SpaceRoot* space = self.get())
            space->BeforeQuit();
    });
}

void SpaceRoot::Start()
{
    // The panels outlive the space tree at the end of the game: they hold it by a handle.
    const Handle<SpaceRoot> self = this;
    if (DialoguePanel* dialogues = DialoguePanel::instance)
        dialogues->SetThemeEndAction("gameOpen", [self] {
            if (SpaceRoot* space = self.get())
                space->OpeningDialogueOver();
        });
    if (MainCanvas* canvas = MainCanvas::instance)
        canvas->onGameModeChosen.AddListener([self] {
            // The listener may run after this object or its button has gone, so both are looked up
            // again at the time of the choice.
            if (ShipGoButton* button = self ? self->shipGoButton.get() : nullptr)
                button->Release();
        });
    if (DataManager::getLevelByString("baseSetSail") > 0) {
        startWithAnimation = false;
        // Also turns the start button on, so it must run before SailAway, which turns it off for
        // good.
        OpeningDialogueOverAndActiveStartButton();
        // Counted when it was bought (or, had the count not reached its file, by the count's
        // own load): only the end is left to show.
        SailAway();
        return;
    }
    if (HistoryManager::openingAnimationShowed) {
        startWithAnimation = false;
        OpeningDialogueOverAndActiveStartButton();
        return;
    }
    // Saved before the animation starts, so a game closed during the opening takes the branch
    // above next time.
    HistoryManager::openingAnimationShowed = true;
    HistoryManager::SaveData();
    startWithAnimation = true;
    StartGameOpenAnimation();
    // True only for the duration of the call above.
    startWithAnimation = false;
    if (ShipGoButton* button = shipGoButton.get()) {
        // Two separate locks: the end of the opening dialogue makes the object active again, but
        // held keeps it shrunk and deaf to clicks until Release. Without held, the button's Start
        // would set it pulsing as soon as it became active.
        button->held = true;
        button->gameObject().SetActive(false);
    }
    if (UpgradePanel::instance)
        UpgradePanel::instance->HideButton();
}

void SpaceRoot::OnDestroy()
{
    Application::RemoveQuitHook(quitHook);
    if (instance == this)
        instance = nullptr;
}

void SpaceRoot::StartGameOpenAnimation()
{
    if (StarsRoot* stars = StarsRoot::instance)
        stars->StartGameOpenAnimation();
}

void SpaceRoot::OpeningDialogueOverAndActiveStartButton()
{
    if (ShipGoButton* button = shipGoButton.get())
        button->gameObject().SetActive(true);
    if (MainCanvas::instance)
        MainCanvas::instance->ShowCoinManager();
}

void SpaceRoot::OpeningDialogueOver()
{
    OpeningDialogueOverAndActiveStartButton();
    if (UpgradePanel::instance)
        UpgradePanel::instance->ShowButton();
    // The ship stays until the game mode is chosen; without a choice to make it may go at once.
    const GameObject* choice =
        DialoguePanel::instance ? DialoguePanel::instance->SpawnOnCanvas(GameModeChoosePanel::templatePath) : nullptr;
    if (!choice)
        if (ShipGoButton* button = shipGoButton.get())
            button->Release();
}

void SpaceRoot::SetSpritesActive(bool active)
{
    for (const Handle<SpriteRenderer>& sprite : sprites)
        if (SpriteRenderer* renderer = sprite.get())
            renderer->gameObject().SetActive(active);
}

void SpaceRoot::Show()
{
    SetSpritesActive(true);
    if (ChildShip::instance)
        ChildShip::instance->EnableCollider();
}

void SpaceRoot::Hide()
{
    SetSpritesActive(false);
    // Goes up once per call, so Hide belongs exactly once in each landing.
    ++landingCount;
    if (Base::instance)
        Base::instance->SwitchOn();
    if (ChildShip::instance)
        ChildShip::instance->DisableCollider();
}

void SpaceRoot::ShipLunch()
{
    // Diamonds on their way to the base are paid now, while the landing is still on.
    if (MinesManager::instance)
        MinesManager::instance->PayAllDiamondsNow();
    if (Base::instance)
        Base::instance->SwitchOff();
    // Comes before the lift-off so that the ship is visible and its collider is on, which lets a
    // click skip the flight home.
    Show();
    if (ChildShip::instance)
        ChildShip::instance->ShipLunch();
    if (GameManager::instance)
        GameManager::instance->ShipLunch();
    if (UpdateManager::instance)
        UpdateManager::instance->HidePanel();
}

void SpaceRoot::ShipBack()
{
    if (CoinsManager* ledger = CoinsManager::instance) {
        ledger->LoseAllCoins();
        // Started after the coins are cleared. The button is not shown from here in this case;
        // ShipReady has to be called for that when the diamonds are across.
        ledger->MoveDiamondsToMotherShip();
    } else {
        // With no ledger there is no transfer to wait for, so the next departure is possible at
        // once.
        ShipReady();
    }
    if (AdditionalDiamondsButton::instance)
        AdditionalDiamondsButton::instance->Show();
    if (MainCam* cam = MainCam::instance) {
        // Ends the following before the glide begins; otherwise FixedUpdate and the tween would
        // both move the camera.
        cam->thisCamState = CamState::Normal;
        cam->TurnToShowMotherShipSize();
        // Must follow the call above, which scales the tree to the mother ship view and marks it
        // as following the camera size; this puts the scale back to normal and clears that mark.
        cam->UpdateManagerRootBackToNormalScale();
        // The following lags behind the ship: glide on to the mother ship's view, so that all of
        // it is in the picture after a flight as after a skip.
        cameraGlide = Tweens::Move(cam->transform(), MainCam::motherShipPos, cameraGlideSeconds);
    }
    if (RelicManager::instance)
        RelicManager::instance->ResetData();
    if (Base::instance)
        Base::instance->ResetBase();
    if (TipPanel::instance)
        TipPanel::instance->ShowUpdateWithDiamondTip();
}

void SpaceRoot::StopCameraGlide()
{
    cameraGlide.Kill();
}

void SpaceRoot::ShipReady()
{
    // Show leaves the button at zero while it is still held, so calling this early does not bypass
    // the game mode choice.
    if (ShipGoButton* button = shipGoButton.get())
        button->Show();
    if (UpdateManager::instance)
        UpdateManager::instance->BecomePermanentUpgrade();
}

void SpaceRoot::SkipLandingAnimation()
{
    if (MainCam* cam = MainCam::instance) {
        cam->SkipToPlantPos();
        // Without this the next fixed step would drag the camera from its landing place back
        // towards the ship.
        cam->thisCamState = CamState::Normal;
        cam->TurnToBattleFieldViewFast();
    }
    if (ChildShip* ship = ChildShip::instance) {
        ship->LandingCompleted();
        ship->SkipLandingAnimation();
    }
}

void SpaceRoot::SkipBackAnimation()
{
    if (GameManager::instance)
        GameManager::instance->ShipLunch();
    if (ChildShip::instance)
        ChildShip::instance->SkipBackAnimation();
    if (MainCam::instance)
        MainCam::instance->SkipToMotherShipPos();
    // Runs last, when the camera already stands at the mother ship position, so the glide it
    // starts has no distance left to cover.
    ShipBack();
}

void SpaceRoot::ChildShipClick()
{
    const ChildShip* ship = ChildShip::instance;
    if (!ship)
        return;
    // Only the two flying states react. While docked, landing or landed, a click changes nothing.
    if (ship->thisShipState == ShipState::backToMotherShip) {
        SkipBackAnimation();
        StartDialogue("safeBack", safeBackDelay);
    } else if (ship->thisShipState == ShipState::toPlant) {
        SkipLandingAnimation();
    }
}

void SpaceRoot::MotherShipSetSail()
{
    // Keeps the play-through from being counted twice. The flag is also set when Start restores a
    // base that has already sailed, so a reload does not count again.
    if (setSail)
        return;
    // The play-through is complete now, whether or not the player goes on to a new one.
    GamePlaythroughManager::AddGamePlayThroughTime();
    SailAway();
}

void SpaceRoot::SailAway()
{
    // Shared by a fresh departure and a restored one, which is why the counting stays in
    // MotherShipSetSail.
    setSail = true;
    if (StarsRoot::instance)
        StarsRoot::instance->MotherShipSetSail();
    if (ShipGoButton* button = shipGoButton.get())
        button->gameObject().SetActive(false);
    if (ShipUpgradeButton* upgrade = shipUpgradeButton.get())
        upgrade->gameObject().SetActive(false);
}

void SpaceRoot::BeforeQuit()
{
    CoinsManager* ledger = CoinsManager::instance;
    if (!ledger)
        return;
    const ChildShip* ship = ChildShip::instance;
    // The flight home counts as well as a running transfer, because the transfer only begins in
    // ShipBack; quitting in mid-flight would otherwise leave the diamonds unmoved.
    if (ledger->TransferRunning() || (ship && ship->thisShipState == ShipState::backToMotherShip))
        ledger->CompleteTransfer();
}

void SpaceRoot::FadeOutAndDestroy()
{
    std::vector<AudioSource*> sources;
    gameObject().GetComponentsInChildren(sources);
    // The volume tweens last as long as the delay before destruction below, so the sounds reach
    // silence as the object goes instead of being cut off.
    for (AudioSource* source : sources)
        Tweens::Volume(*source, 0, fadeSeconds);
    Destroy(gameObject(), fadeSeconds);
}

void SpaceRoot::StartDialogue(const std::string& theme, float delay)
{
    DialoguePanel* dialogues = DialoguePanel::instance;
    if (!dialogues)
        return;
    // A zero or negative delay uses the overload without one.
    if (delay > 0)
        dialogues->StartDialoguesWithString(theme, delay);
    else
        dialogues->StartDialoguesWithString(theme);
}
