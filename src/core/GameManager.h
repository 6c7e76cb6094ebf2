#pragma once

#include "core/GameState.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UpdateManager;

// Holds the game state that every other part consults and runs the few transitions between the
// mother ship in space, a landing (a "round") and the end of a landing, each by setting the state
// and calling the parts that react, in a fixed order.
class GameManager : public ComponentOf<GameManager> {
public:
    static inline GameManager* instance = nullptr;

    // The scene authors inSpace: no battle runs until the first landing.
    GameState thisGameState = GameState::playing;
    // The upgrade tree controller, woken at creation so the catalogue is loaded first.
    Handle<UpdateManager> updateManager;

    // Registers; in the upgrade-tree test set-up also switches the battle machinery off.
    void Awake() override;
    // Once the scene has been created: makes the scene's advert canvas.
    void Start() override;
    void OnDestroy() override;

    // The landed ship has become the base: the battle of the landing starts.
    void GameRoundBegin();
    // The base has been destroyed.
    void GameOver();
    // The child ship leaves the planet.
    void ShipLunch();
    // The game-over panel's button: the ship is back with the mother ship at once and the
    // arrival runs.
    void BackToMotherShipButtonClick();
    // The upgrade "baseSetSail" was bought: the tree closes and the mother ship leaves.
    void MotherShipSetSail();
    // Loads the active scene again; whatever is not saved starts afresh.
    void ReloadScene();
};
