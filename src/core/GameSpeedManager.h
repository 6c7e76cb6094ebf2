#pragma once

#include "core/GameSpeedState.h"
#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/text/Text.h"

#include <string>

// The game-speed control of a landing: a label with a coloured background showing the speed,
// and a changer with a down and an up button (and Tab while the changer is shown). It owns the
// speed state and sets the global time scale from it. It runs on unscaled time, so it works
// while the battle is paused.
class GameSpeedManager : public ComponentOf<GameSpeedManager> {
public:
    static inline GameSpeedManager* instance = nullptr;

    Handle<Text> speedStateText;
    // Holds the two speed buttons; shown during a landing only.
    Handle<GameObject> speedChanger;
    GameSpeedState thisGameSpeedState = GameSpeedState::Normal;
    Handle<Image> bgImage;
    Color normalColor = Color::White();
    Color doubleColor = Color::White();
    Color fourTimesColor = Color::White();

    // The time scale, label suffix ("× 1") and background colour of a state.
    static float TimeScaleOf(GameSpeedState state);
    static std::string SuffixOf(GameSpeedState state);
    Color ColorOf(GameSpeedState state) const;
    // The state after a press of the up (true) or down (false) button, and after Tab.
    static GameSpeedState StateAfterButton(GameSpeedState state, bool up);
    static GameSpeedState StateAfterTab(GameSpeedState state);

    // The language text of "speed" (empty when the table has none).
    std::string speedText() const;

    // Label = speedText + suffix, background = the state's colour.
    void UpdateTimeText();
    // Sets the engine's time scale from the state; returns nothing despite its name.
    void GetCurrentTimeScale();
    void SpeedDownOrUpButton(bool up);
    // Normal and time scale 1, without refreshing the label (a landing has ended).
    void TimeScaleBackToNormal();
    // Time scale 0.1, the state unchanged.
    void GamePause();
    // Re-applies the state's time scale.
    void GameUnPause();
    void ShowSpeedChanger();
    void HideSpeedChanger();
    bool SpeedChangerShown() const;

    void Awake() override;
    void Start() override;
    // Tab (while the changer is shown): Normal -> Double -> FourTimes -> Normal, a pause stays;
    // then the state's time scale and label are applied again.
    void Update() override;
    void OnDestroy() override;
};
