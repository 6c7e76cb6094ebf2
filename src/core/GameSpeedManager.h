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
// and a changer with a down and an up button (and Tab, and a click on the label, while the
// changer is shown). Outside a landing Tab and the label show a short note instead. It owns the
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
    // Says that the speed changes during a landing; shown for noteSeconds when the player asks
    // for a speed outside one.
    Handle<GameObject> speedNote;
    static constexpr float noteSeconds = 2.5f;

    // The time scale, label suffix ("× 1") and background colour of a state.
    static float TimeScaleOf(GameSpeedState state);
    static std::string SuffixOf(GameSpeedState state);
    Color ColorOf(GameSpeedState state) const;
    // The state after a press of the up (true) or down (false) button, and after Tab.
    static GameSpeedState StateAfterButton(GameSpeedState state, bool up);
    static GameSpeedState StateAfterTab(GameSpeedState state);
    // A click on the label cycles like Tab, but a pause goes on at normal speed.
    static GameSpeedState StateAfterLabelClick(GameSpeedState state);

    // The language text of "speed" (empty when the table has none).
    std::string speedText() const;

    // Label = speedText + suffix, background = the state's colour.
    void UpdateTimeText();
    // Sets the engine's time scale from the state; returns nothing despite its name.
    void GetCurrentTimeScale();
    void SpeedDownOrUpButton(bool up);
    // The label's own button: the next speed while the changer is shown, else the note.
    void SpeedLabelClick();
    // Normal and time scale 1, without refreshing the label (a landing has ended).
    void TimeScaleBackToNormal();
    // Time scale 0.1, the state unchanged.
    void GamePause();
    // Re-applies the state's time scale.
    void GameUnPause();
    // The window went to the background (false) or came back (true). Away from a landing's
    // battle that the player has not paused, it pauses (shown as the "× 0" pause) unless the
    // player turned that off (WindowSettings::pauseWhenAway); back, it resumes the speed it
    // paused, unless the player has changed the speed since.
    void WindowActive(bool active);
    void ShowSpeedChanger();
    void HideSpeedChanger();
    bool SpeedChangerShown() const;

    void Awake() override;
    void Start() override;
    // Tab (while the changer is shown): Normal -> Double -> FourTimes -> Normal, a pause stays;
    // then the state's time scale and label are applied again. Without the changer, the note.
    // Hides the note when its time is up.
    void Update() override;
    void OnDestroy() override;

private:
    void ChangeTo(GameSpeedState state);
    void ShowNote();

    double noteHideTime = 0;
    // The pause is the window's, not the player's; the speed it took the place of.
    bool pausedWhileAway = false;
    GameSpeedState speedBeforeAway = GameSpeedState::Normal;
};
