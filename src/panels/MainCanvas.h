#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class DataTestPanel;
class GameOverPanel;
class OptionPanel;
class ResearchOverPanel;
class SettleMentPanel;

// The screen-space interface over the game: shows the wave panel during a landing, owns the
// launch button's handler, and holds the panels that close a landing or the whole game.
class MainCanvas : public ComponentOf<MainCanvas> {
public:
    static inline MainCanvas* instance = nullptr;

    Handle<GameOverPanel> gameOverPanel;
    Handle<ResearchOverPanel> researchOverPanel;
    Handle<SettleMentPanel> settleMentPanel;
    Handle<DataTestPanel> dataTestPanel;
    Handle<OptionPanel> optionPanel;
    // The wave timer and number.
    Handle<GameObject> wavePanel;
    // The damage bars of the main weapons.
    Handle<GameObject> weaponDamageSliderManager;
    // The gold and diamond counters.
    Handle<GameObject> coinsManager;
    // Runs once the player has chosen the game mode after the opening; until then the child
    // ship must not leave (a landing in no mode would save its gold-bought levels for good).
    Event<> onGameModeChosen;

    // Registers and wakes the panels that live in the scene, so each registers and hides itself.
    void Awake() override;
    // Opens the game-over panel when the settlement after a defeat is closed, and the game-end
    // panel when the closing dialogue ends.
    void Start() override;
    void OnDestroy() override;

    // The base has switched on: the battle widgets (wave panel, damage bars, speed control) appear.
    void GameRoundBegin();
    // The landing is over (launch or defeat): the battle widgets go and the speed is back to
    // normal.
    void GameRoundEnd();
    // The launch button. Acts only during a landing's battle: after a defeat the game-over
    // route alone leads home.
    void ShipLunchButtonClick();
    void ShowCoinManager();
    // The options button.
    void OptionsButtonClick();
    // Opens a relic choice panel on the main canvas (the end of the relic talk; F in developer
    // mode). Returns the panel, or null when there is no canvas or no template.
    static GameObject* SpawnRelicBooty();

    // F opens a relic choice, in developer mode only.
    void Update() override;
};
