/*
 * Turns button presses, Tab, label clicks and window focus changes into one speed state, and
 * derives the time scale, label and background from it. Player input first asks a StateAfter
 * function for the next state, then goes through ChangeTo, which stores it, plays the click and
 * applies it. Focus changes take their own path through WindowActive, which remembers the speed it
 * replaced so that it can be put back. The slowdown and the end of a landing set the time scale
 * directly, without touching the label.
 */
#include "core/GameSpeedManager.h"

#include "options/AudioManager.h"
#include "options/LanguageManager.h"
#include "engine/app/Application.h"
#include "engine/app/WindowSettings.h"
#include "engine/input/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/timing/Tweens.h"

namespace {

constexpr Color pauseColor{0, 0, 0, 1};
constexpr float shakeSeconds = 0.15f;
constexpr float shakeDegrees = 60;
constexpr int shakeVibrato = 60;
constexpr float shakeRandomness = 60;
// The interface click, for every change of speed by the player.
const char* const changeSound = "buttonClick";

struct SpeedRow {
    GameSpeedState state;
    float timeScale;
    const char* suffix;
};

// RowOf searches by state, so the rows may stand in any order, except that the first one is also
// the fallback for an unknown state and must stay Normal.
constexpr SpeedRow speedRows[] = {
    {GameSpeedState::Normal, 1, "× 1"},
    {GameSpeedState::Double, 2, "× 2"},
    {GameSpeedState::FourTimes, 4, "× 4"},
    {GameSpeedState::Pause, 0, "× 0"},
};

// A value outside the enumeration reads as normal speed.
const SpeedRow& RowOf(GameSpeedState state)
{
    for (const SpeedRow& row : speedRows) {
        if (row.state == state)
            return row;
    }
    return speedRows[0];
}

} // namespace

float GameSpeedManager::TimeScaleOf(GameSpeedState state)
{
    return RowOf(state).timeScale;
}

std::string GameSpeedManager::SuffixOf(GameSpeedState state)
{
    return RowOf(state).suffix;
}

Color GameSpeedManager::ColorOf(GameSpeedState state) const
{
    switch (state) {
    case GameSpeedState::Normal:
        return normalColor;
    case GameSpeedState::Double:
        return doubleColor;
    case GameSpeedState::FourTimes:
        return fourTimesColor;
    case GameSpeedState::Pause:
        return pauseColor;
    }
    return normalColor;
}

// Moves one step along Pause, Normal, Double, FourTimes and stops at both ends: up from Double
// gives FourTimes, and another up stays there.
GameSpeedState GameSpeedManager::StateAfterButton(GameSpeedState state, bool up)
{
    switch (state) {
    case GameSpeedState::Normal:
        return up ? GameSpeedState::Double : GameSpeedState::Pause;
    case GameSpeedState::Double:
        return up ? GameSpeedState::FourTimes : GameSpeedState::Normal;
    case GameSpeedState::FourTimes:
        return up ? GameSpeedState::FourTimes : GameSpeedState::Double;
    case GameSpeedState::Pause:
        return up ? GameSpeedState::Normal : GameSpeedState::Pause;
    }
    return GameSpeedState::Normal;
}

GameSpeedState GameSpeedManager::StateAfterLabelClick(GameSpeedState state)
{
    return state == GameSpeedState::Pause ? GameSpeedState::Normal : StateAfterTab(state);
}

GameSpeedState GameSpeedManager::StateAfterTab(GameSpeedState state)
{
    switch (state) {
    case GameSpeedState::Normal:
        return GameSpeedState::Double;
    case GameSpeedState::Double:
        return GameSpeedState::FourTimes;
    case GameSpeedState::FourTimes:
        return GameSpeedState::Normal;
    case GameSpeedState::Pause:
        return GameSpeedState::Pause;
    }
    return GameSpeedState::Normal;
}

std::string GameSpeedManager::speedText() const
{
    return LanguageManager::GetTextOrEmpty("speed");
}

void GameSpeedManager::UpdateTimeText()
{
    if (Text* label = speedStateText.get())
        label->text = speedText() + SuffixOf(thisGameSpeedState);
    if (Image* background = bgImage.get())
        background->color = ColorOf(thisGameSpeedState);
}

void GameSpeedManager::GetCurrentTimeScale()
{
    Time::SetTimeScale(TimeScaleOf(thisGameSpeedState));
}

void GameSpeedManager::SpeedDownOrUpButton(bool up)
{
    ChangeTo(StateAfterButton(thisGameSpeedState, up));
    // A press during a running shake would otherwise start the next one from a tilted label, so
    // the rotation is put upright first. The tween runs on unscaled time because this very press
    // may have set the time scale to 0.
    transform().localRotation = Quaternion::identity();
    Tweens::ShakeRotation(transform(), shakeSeconds, {0, 0, shakeDegrees}, shakeVibrato, shakeRandomness, true)
        .SetUpdate(true);
}

void GameSpeedManager::SpeedLabelClick()
{
    if (SpeedChangerShown())
        ChangeTo(StateAfterLabelClick(thisGameSpeedState));
    else
        ShowNote();
}

void GameSpeedManager::ChangeTo(GameSpeedState state)
{
    // A choice by the player cancels the window's pause: when the window comes back, WindowActive
    // finds the flag clear and leaves the chosen speed alone.
    pausedWhileAway = false;
    thisGameSpeedState = state;
    AudioManager::PlayClip(changeSound);
    GetCurrentTimeScale();
    UpdateTimeText();
}

void GameSpeedManager::ShowNote()
{
    if (GameObject* note = speedNote.get()) {
        note->SetActive(true);
        // Asking again while the note is up restarts its time: shown at 10 s and asked for again
        // at 11 s, it goes at 13.5 s.
        noteHideTime = Time::unscaledTime() + noteSeconds;
    }
}

void GameSpeedManager::TimeScaleBackToNormal()
{
    pausedWhileAway = false;
    thisGameSpeedState = GameSpeedState::Normal;
    Time::SetTimeScale(1);
}

void GameSpeedManager::GamePause()
{
    // The state keeps the real speed, so GameUnPause can restore it: at Double the scale goes from
    // 2 to 0.1 and back to 2.
    Time::SetTimeScale(0.1f);
}

void GameSpeedManager::GameUnPause()
{
    GetCurrentTimeScale();
}

void GameSpeedManager::WindowActive(bool active)
{
    if (active) {
        if (!pausedWhileAway)
            return;
        pausedWhileAway = false;
        thisGameSpeedState = speedBeforeAway;
    } else {
        // A pause already in force is left as it is, whoever made it, so speedBeforeAway never
        // holds Pause and coming back always resumes a running speed.
        if (pausedWhileAway || thisGameSpeedState == GameSpeedState::Pause || !SpeedChangerShown() ||
            !WindowSettings::Current().pauseWhenAway)
            return;
        pausedWhileAway = true;
        speedBeforeAway = thisGameSpeedState;
        thisGameSpeedState = GameSpeedState::Pause;
    }
    GetCurrentTimeScale();
    UpdateTimeText();
}

void GameSpeedManager::ShowSpeedChanger()
{
    if (GameObject* changer = speedChanger.get())
        changer->SetActive(true);
}

void GameSpeedManager::HideSpeedChanger()
{
    if (GameObject* changer = speedChanger.get())
        changer->SetActive(false);
}

bool GameSpeedManager::SpeedChangerShown() const
{
    GameObject* changer = speedChanger.get();
    // Asks for the whole hierarchy, so a changer under a hidden parent counts as hidden too.
    return changer && changer->activeInHierarchy();
}

void GameSpeedManager::Awake()
{
    instance = this;
    // The listener holds a handle instead of a bare pointer, so a call that comes after this
    // object is gone does nothing.
    Application::SetActiveListener([self = Handle<GameSpeedManager>(this)](bool active) {
        if (GameSpeedManager* alive = self.get())
            alive->WindowActive(active);
    });
}

void GameSpeedManager::Start()
{
    UpdateTimeText();
}

void GameSpeedManager::Update()
{
    GameObject* note = speedNote.get();
    // Stands before the Tab test, whose early return would skip it on frames without a key press.
    if (note && note->activeSelf() && Time::unscaledTime() >= noteHideTime)
        note->SetActive(false);
    if (!Input::GetKeyDown(KeyCode::Tab))
        return;
    // Tab is a player control of the battle: it works only while the speed buttons are shown,
    // so a flight or the mother ship never changes the speed of the next landing.
    if (SpeedChangerShown())
        ChangeTo(StateAfterTab(thisGameSpeedState));
    else
        ShowNote();
}

void GameSpeedManager::OnDestroy()
{
    // A newer manager has already replaced both the instance and the listener in Awake, so an
    // older one must leave without clearing them.
    if (instance != this)
        return;
    instance = nullptr;
    Application::SetActiveListener(nullptr);
}
