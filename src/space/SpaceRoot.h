#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/timing/Tween.h"

#include <string>
#include <vector>

class GameObject;
class ShipGoButton;
class ShipUpgradeButton;
class SpriteRenderer;

// The space side of the game: the mother ship with its star field, the opening of the very first
// start, and every transition between space and a landing (departure, touch-down, launch,
// arrival, the end of the game).
class SpaceRoot : public ComponentOf<SpaceRoot> {
public:
    static inline SpaceRoot* instance = nullptr;

    static constexpr float safeBackDelay = 1;
    static constexpr float fadeSeconds = 1;
    static constexpr float cameraGlideSeconds = 1;

    // Every active sprite of the space tree at creation; showing and hiding space switches
    // their objects.
    std::vector<Handle<SpriteRenderer>> sprites;
    Handle<ShipGoButton> shipGoButton;
    // The upgrade button on the mother ship.
    Handle<ShipUpgradeButton> shipUpgradeButton;
    bool startWithAnimation = false;
    // Landings begun since the scene loaded.
    int landingCount = 0;

    // Registers, collects the space sprites and asks to be told before the game quits.
    void Awake() override;
    // The opening on a first start; otherwise the ship-go button at once. A start that finds
    // "baseSetSail" bought (the game stopped during the end of a play-through, which only the
    // new play-through's erase closes) sets sail again, so that the end and its new round follow.
    void Start() override;
    void OnDestroy() override;

    void StartGameOpenAnimation();
    // The end of the opening dialogue (or a later start): the ship-go button and the counters.
    void OpeningDialogueOverAndActiveStartButton();
    // Space comes back into view at the launch.
    void Show();
    // Touch-down plus a second: space goes, the base switches on.
    void Hide();
    // The launch from the planet.
    void ShipLunch();
    // The arrival at the mother ship.
    void ShipBack();
    // The diamond transfer has ended: the ship may leave again.
    void ShipReady();
    void SkipLandingAnimation();
    void SkipBackAnimation();
    // A click on the child ship skips the flight in progress; ignored otherwise.
    void ChildShipClick();
    // Buying "baseSetSail": the mother ship leaves, which ends the play-through. The completed
    // play-through is counted and saved here, once.
    void MotherShipSetSail();
    // The game is about to quit: diamonds on their way home (the flight home, the transfer)
    // reach the saved mother-ship count first.
    void BeforeQuit();
    // The end of the game: the space sounds fade out and the space tree goes after a second.
    void FadeOutAndDestroy();

    // A flight begins: the camera follows the ship instead of gliding to the mother ship.
    void StopCameraGlide();
    // Starts a dialogue theme now, or after `delay` seconds of game time.
    void StartDialogue(const std::string& theme, float delay = 0);

private:
    void SetSpritesActive(bool active);
    void OpeningDialogueOver();
    // The mother ship leaves, without counting the play-through.
    void SailAway();
    bool setSail = false;
    int quitHook = 0;
    TweenRef cameraGlide;
};
