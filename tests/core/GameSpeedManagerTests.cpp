/*
 * Drives the battle's speed control in the real scene and checks that its state, the time scale,
 * the label and the background agree. An input or a window event changes thisGameSpeedState, and
 * from there the new speed is carried to the time scale and the display. Tab and the label act
 * only during a landing, so tests of a running battle call Land first. Other code can set the time
 * scale without changing the state, and several tests depend on that difference. The time scale is
 * static and outlives a scene, so it is put back after each test.
 */
#include "core/GameSpeedManager.h"
#include "../content/LandingFixture.h"
#include "battle/Base.h"
#include "economy/UpdateManager.h"
#include "options/LanguageManager.h"
#include "options/OptionsManager.h"
#include "panels/MainCanvas.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/app/WindowSettings.h"
#include "engine/core/Transform.h"
#include "space/ChildShip.h"
#include "space/ShipState.h"

#include <SDL.h>

#include <cstdlib>
#include <functional>

#include <string>

namespace {

constexpr Color black{0, 0, 0, 1};

// "× 0" names the pause, and so on.
std::string Name(GameSpeedState state)
{
    return GameSpeedManager::SuffixOf(state);
}

// The real scene with the real HUD, driven through the scene rig.
class SpeedControlTest : public LandingFixture {
protected:
    void TearDown() override
    {
        // A test that ends paused or at fourfold speed would otherwise pass a scale of 0 or 4 on
        // to the next one.
        Time::SetTimeScale(1);
        LandingFixture::TearDown();
    }

    GameSpeedManager& speed() { return *GameSpeedManager::instance; }
    std::string label() { return speed().speedStateText->text; }
    Color background() { return speed().bgImage->color; }

    void Frame() { Rig().Frame(); }
    void Key(KeyCode key) { Rig().Key(key); }
    void Click(const std::string& buttonName) { Rig().ClickOn(buttonName); }
    // Sets up a state without a click or a key. Writing the field does not reach the time scale or
    // the display by itself, so the two calls after it carry the state on before a frame runs.
    void SetState(GameSpeedState state)
    {
        speed().thisGameSpeedState = state;
        speed().GetCurrentTimeScale();
        speed().UpdateTimeText();
        Frame();
    }
};

TEST_F(SpeedControlTest, EachStateSetsItsTimeScaleSuffixAndColour)
{
    Land();
    struct Row {
        GameSpeedState state;
        float timeScale;
        const char* label;
        Color colour;
    };
    const Row rows[] = {
        {GameSpeedState::Normal, 1, "速度× 1", Color::Hex(0x4A63E0)},
        {GameSpeedState::Double, 2, "速度× 2", Color::Hex(0xFF9F2E)},
        {GameSpeedState::FourTimes, 4, "速度× 4", Color::Hex(0xE23A4E)},
        {GameSpeedState::Pause, 0, "速度× 0", black},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Name(row.state));
        SetState(row.state);
        EXPECT_EQ(Time::timeScale(), row.timeScale);
        EXPECT_EQ(label(), row.label);
        EXPECT_EQ(background(), row.colour);
    }
}

TEST_F(SpeedControlTest, TheTwoButtonsStepThroughTheSpeeds)
{
    Land();
    struct Row {
        GameSpeedState from;
        bool up;
        GameSpeedState to;
    };
    // Covers both directions from all four states. The speeds form a line, Pause, Normal, Double,
    // FourTimes, and the buttons stop at its ends instead of wrapping: up from FourTimes and down
    // from Pause change nothing.
    const Row rows[] = {
        {GameSpeedState::Normal, true, GameSpeedState::Double},
        {GameSpeedState::Normal, false, GameSpeedState::Pause},
        {GameSpeedState::Double, true, GameSpeedState::FourTimes},
        {GameSpeedState::Double, false, GameSpeedState::Normal},
        {GameSpeedState::FourTimes, true, GameSpeedState::FourTimes},
        {GameSpeedState::FourTimes, false, GameSpeedState::Double},
        {GameSpeedState::Pause, true, GameSpeedState::Normal},
        {GameSpeedState::Pause, false, GameSpeedState::Pause},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Name(row.from) + (row.up ? " up" : " down"));
        SetState(row.from);
        Click(row.up ? "SpeedUp" : "SpeedDown");
        EXPECT_EQ(speed().thisGameSpeedState, row.to) << Name(speed().thisGameSpeedState);
        EXPECT_EQ(Time::timeScale(), GameSpeedManager::TimeScaleOf(row.to));
    }
}

TEST_F(SpeedControlTest, DownThenUpPassesThroughAPauseThatStopsTheBattleButNotTheControl)
{
    Land();
    Click("SpeedDown");
    ASSERT_EQ(speed().thisGameSpeedState, GameSpeedState::Pause);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(background(), black);
    EXPECT_EQ(label(), "速度× 0");

    // Paused: no game time passes, but the feedback shake runs on real time and settles.
    const double gameTime = Time::time();
    // At 60 frames a second this is half a second, well past the 0.15 s shake, so the control must
    // be back at rest.
    for (int i = 0; i < 30; ++i)
        Frame();
    // Exact equality is intended: a scale of 0 adds nothing to the game time, not merely very
    // little.
    EXPECT_EQ(Time::time(), gameTime);
    const Vector3 rest = speed().transform().localEulerAngles();
    EXPECT_NEAR(rest.z, 0, 1e-3f);

    Click("SpeedUp");
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Normal);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(label(), "速度× 1");
    RunSeconds(0.5f);
    // Half a second at normal speed should add about 0.5. The bound of 0.4 leaves room for whole
    // frames.
    EXPECT_GT(Time::time(), gameTime + 0.4f);
}

TEST_F(SpeedControlTest, AButtonPressShakesTheControlOnRealTime)
{
    Land();
    Click("SpeedDown");
    // Two frames of the 0.15 s shake have run: the control is turned away from its rest.
    EXPECT_GT(std::abs(speed().transform().localRotation.z), 1e-4f);
    // Twelve more frames are about 0.2 s, enough to outlast the shake. The game is paused here, so
    // a shake that ran on game time would never settle.
    for (int i = 0; i < 12; ++i)
        Frame();
    EXPECT_NEAR(speed().transform().localRotation.z, 0, 1e-5f);
}

TEST_F(SpeedControlTest, TabCyclesTheRunningSpeedsAndKeepsAPause)
{
    Land();
    // The landing starts at Normal, so the first Tab gives Double. After FourTimes the cycle wraps
    // to Normal and leaves out the pause.
    const GameSpeedState cycle[] = {GameSpeedState::Double, GameSpeedState::FourTimes, GameSpeedState::Normal};
    for (GameSpeedState expected : cycle) {
        Key(KeyCode::Tab);
        EXPECT_EQ(speed().thisGameSpeedState, expected) << Name(speed().thisGameSpeedState);
        EXPECT_EQ(Time::timeScale(), GameSpeedManager::TimeScaleOf(expected));
    }
    SetState(GameSpeedState::Pause);
    // A scale of 3 belongs to none of the states. Finding 0 after the Tab therefore proves that
    // the pause's scale was applied again, not just left as it was.
    Time::SetTimeScale(3);
    Key(KeyCode::Tab);
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Pause);
    EXPECT_EQ(Time::timeScale(), 0) << "the pause's time scale is applied again";
}

TEST_F(SpeedControlTest, TabChangesNothingWhileTheSpeedButtonsAreHidden)
{
    Load();
    ASSERT_EQ(GameManager::instance->thisGameState, GameState::inSpace);
    EXPECT_FALSE(speed().SpeedChangerShown());
    Key(KeyCode::Tab);
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Normal) << "Tab at the mother ship";
    EXPECT_EQ(Time::timeScale(), 1);

    Depart();
    EXPECT_TRUE(speed().SpeedChangerShown());
    // Two steps, Normal to Double to FourTimes, so that the defeat below has a raised speed to
    // bring back to normal.
    Key(KeyCode::Tab);
    Key(KeyCode::Tab);
    ASSERT_EQ(speed().thisGameSpeedState, GameSpeedState::FourTimes);

    // One hit far beyond what the base survives. The frame after it lets the game reach gameOver
    // before the state is checked.
    Base::instance->Hitted(1e6f);
    Frame();
    ASSERT_EQ(GameManager::instance->thisGameState, GameState::gameOver);
    EXPECT_FALSE(speed().SpeedChangerShown());
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Normal) << "a defeat ends the landing at normal speed";
    EXPECT_EQ(Time::timeScale(), 1);
    Key(KeyCode::Tab);
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Normal) << "Tab after the defeat";
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(SpeedControlTest, AClickOnTheLabelGoesToTheNextSpeedAndAPauseGoesOnAtNormalSpeed)
{
    Land();
    const GameSpeedState cycle[] = {GameSpeedState::Double, GameSpeedState::FourTimes, GameSpeedState::Normal};
    for (GameSpeedState expected : cycle) {
        Click("SpeedLabel");
        EXPECT_EQ(speed().thisGameSpeedState, expected) << Name(speed().thisGameSpeedState);
        EXPECT_EQ(Time::timeScale(), GameSpeedManager::TimeScaleOf(expected));
        EXPECT_EQ(label(), "速度" + Name(expected));
    }
    // The cycle above ended at Normal, so one step down is the pause. A click on the label leaves
    // that pause, whereas Tab keeps it.
    Click("SpeedDown");
    ASSERT_EQ(speed().thisGameSpeedState, GameSpeedState::Pause);
    Click("SpeedLabel");
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Normal);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(speed().speedNote->activeSelf()) << "no note during a landing";
}

TEST_F(SpeedControlTest, OutsideALandingTabAndTheLabelShowANoteForAMomentAndChangeNothing)
{
    Load();
    GameObject& note = *speed().speedNote;
    EXPECT_FALSE(note.activeSelf());
    // Asks once and follows the note through its life. It must still show 10 frames before
    // noteSeconds is over and be gone 12 frames later, which is 2 frames past the end. If
    // noteSeconds were 2, the checks would come 110 and 122 frames after the ask.
    const auto askAndWatch = [&](const char* how, const std::function<void()>& ask) {
        SCOPED_TRACE(how);
        ask();
        EXPECT_TRUE(note.activeInHierarchy());
        EXPECT_EQ(note.GetComponentInChildren<Text>()->text, LanguageManager::GetText("speed_onlyInLanding"));
        EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Normal);
        EXPECT_EQ(Time::timeScale(), 1);
        Rig().Frames(static_cast<int>(GameSpeedManager::noteSeconds * 60) - 10);
        EXPECT_TRUE(note.activeSelf()) << "it stays long enough to read";
        Rig().Frames(12);
        EXPECT_FALSE(note.activeSelf()) << "and then goes";
    };
    askAndWatch("Tab at the mother ship", [&] { Key(KeyCode::Tab); });
    askAndWatch("the label at the mother ship", [&] { Click("SpeedLabel"); });

    // Half a second after take-off the ship is still on its way, a second situation outside a
    // landing in which the note must appear.
    SpaceRoot::instance->shipGoButton->Click();
    Rig().Frames(30);
    ASSERT_EQ(ChildShip::instance->thisShipState, ShipState::toPlant);
    askAndWatch("Tab during the flight down", [&] { Key(KeyCode::Tab); });
}

TEST_F(SpeedControlTest, TheControlSetsTheTimeScaleOnlyWhenTheSpeedIsChanged)
{
    Land();
    // GamePause slows time to 0.1, a scale that no speed state has, and does not change the state.
    // The control must not write its own scale back on each frame, or this slowdown would be lost
    // at once. The Tab afterwards counts from the unchanged Normal and so sets 2.
    speed().GamePause();
    RunSeconds(0.2f);
    EXPECT_EQ(Time::timeScale(), 0.1f);
    Key(KeyCode::Tab);
    EXPECT_EQ(Time::timeScale(), 2);
}

TEST_F(SpeedControlTest, TheEndOfALandingGoesBackToNormalSpeedWithoutTouchingTheLabel)
{
    Land();
    SetState(GameSpeedState::FourTimes);
    speed().TimeScaleBackToNormal();
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Normal);
    EXPECT_EQ(Time::timeScale(), 1);
    // The label keeps the old speed after this call, so a caller that leaves the display visible
    // has to refresh it as well. The next test checks that a launch and a defeat do.
    EXPECT_EQ(label(), "速度× 4");
}

TEST_F(SpeedControlTest, AfterALaunchOrADefeatTheLabelShowsTheNormalSpeed)
{
    // Both ways of ending a landing must refresh the label too, which TimeScaleBackToNormal does
    // not do.
    for (const bool defeat : {false, true}) {
        SCOPED_TRACE(defeat ? "defeat" : "launch");
        Land();
        SetState(GameSpeedState::FourTimes);
        if (defeat)
            Base::instance->Dead();
        else
            MainCanvas::instance->ShipLunchButtonClick();
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_EQ(label(), "速度× 1");
        Restart();
    }
}

TEST_F(SpeedControlTest, ClosingTheUpgradePanelAtFourfoldSpeedKeepsIt)
{
    Land();
    ASSERT_NE(UpdateManager::instance, nullptr);
    SetState(GameSpeedState::FourTimes);
    Key(KeyCode::Space);
    // Whatever the first press does to the time scale, the second has to bring it back to the
    // chosen 4 and not to 1.
    Key(KeyCode::Space);
    EXPECT_EQ(Time::timeScale(), 4);
    speed().GamePause();
    EXPECT_EQ(Time::timeScale(), 0.1f);
    // The panel finds a scale of 0.1 when it hides, so the 4 can only come from the speed state,
    // which the slowdown left alone.
    UpdateManager::instance->HidePanel();
    EXPECT_EQ(Time::timeScale(), 4);
}

TEST_F(SpeedControlTest, ALanguageChangeRelabelsTheSpeedInTheSameFrame)
{
    Land();
    SetState(GameSpeedState::Double);
    ASSERT_EQ(label(), "速度× 2");
    OptionsManager* options = runtime->scene().FindObjectOfType<OptionsManager>();
    ASSERT_NE(options, nullptr);
    // No frame runs between this click and the check, so the label must be rewritten during the
    // click itself.
    options->LanguageButtonClick(0);
    EXPECT_EQ(label(), "Speed × 2");
    options->LanguageButtonClick(2);
    EXPECT_EQ(label(), "速度× 2");
    EXPECT_EQ(LanguageManager::currentLanguage, "chineseTraditional");
    // The current language is static and not tied to this scene, so the test does not end on the
    // traditional Chinese it has just chosen.
    options->LanguageButtonClick(1);
}

// The window going to the background and coming back, as the engine reports it.
void LeaveWindow() { Application::ReportActive(false); }
void ComeBack() { Application::ReportActive(true); }

TEST_F(SpeedControlTest, LeavingTheWindowPausesTheBattleAndComingBackResumesTheSpeedItHad)
{
    Land();
    for (GameSpeedState before : {GameSpeedState::Normal, GameSpeedState::Double, GameSpeedState::FourTimes}) {
        SCOPED_TRACE(Name(before));
        SetState(before);
        LeaveWindow();
        Frame();
        EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Pause);
        EXPECT_EQ(label(), "速度× 0") << "shown as the pause";
        EXPECT_EQ(background(), black);
        const double gameTime = Time::time();
        for (int i = 0; i < 10; ++i)
            Frame();
        EXPECT_EQ(Time::time(), gameTime) << "no game time passes while away";
        // Minimised as well: still the one pause, and one return resumes it.
        LeaveWindow();
        // The second leave found the control already paused. Had it taken that pause as the speed
        // to return to, coming back would leave the battle standing still.
        ComeBack();
        Frame();
        EXPECT_EQ(speed().thisGameSpeedState, before);
        EXPECT_EQ(Time::timeScale(), GameSpeedManager::TimeScaleOf(before));
        EXPECT_EQ(label(), "速度" + Name(before));
        // The single frame after the return is enough to show that game time runs again.
        EXPECT_GT(Time::time(), gameTime);
    }
}

TEST_F(SpeedControlTest, InAWindowTheFocusLeavingPausesTheLandingAndItsReturnResumesIt)
{
    // These drivers let SDL open a window and its audio on a machine without a display or a sound
    // device. They must be set before App is created, since SDL reads them when it starts up. The
    // last argument, 0, keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Land();
    SetState(GameSpeedState::Double);
    AppOptions options;
    options.width = 320;
    options.height = 180;
    options.vsync = false;
    App app(*runtime, options);
    // Puts a window event on SDL's own queue and runs one app frame to handle it, so the whole way
    // from SDL to the speed control is covered, where other tests report the change directly. A
    // failed ASSERT in here leaves the lambda but not the test.
    const auto focus = [&app](Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        ASSERT_TRUE(app.Frame());
    };
    // Gaining focus with no pause to undo must leave the chosen speed as it is.
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_EQ(speed().thisGameSpeedState, GameSpeedState::Double);
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Pause);
    EXPECT_EQ(label(), "速度× 0");
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Double);
    // Minimising and restoring must work as leaving and returning by themselves, without a focus
    // event beside them.
    focus(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Pause);
    focus(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Double);
    EXPECT_EQ(Time::timeScale(), 2);
}

TEST_F(SpeedControlTest, ThePlayersOwnPauseOrSpeedIsNeverUndoneByComingBack)
{
    Land();
    // Paused before leaving: the pause stays.
    Click("SpeedDown");
    ASSERT_EQ(speed().thisGameSpeedState, GameSpeedState::Pause);
    LeaveWindow();
    ComeBack();
    Frame();
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Pause);
    EXPECT_EQ(Time::timeScale(), 0);

    // Paused by leaving at double speed, then the player chose a speed before the window came back.
    SetState(GameSpeedState::Double);
    LeaveWindow();
    // Leaving had moved the control from Double to Pause, so one step up gives Normal and not
    // FourTimes. The return must then forget the remembered Double.
    Click("SpeedUp");
    ASSERT_EQ(speed().thisGameSpeedState, GameSpeedState::Normal);
    ComeBack();
    Frame();
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Normal);

    // ... or paused it again: the player's pause, kept.
    SetState(GameSpeedState::Double);
    LeaveWindow();
    // Up to Normal and down again ends in the same Pause state that leaving the window had set.
    // The return therefore cannot tell by the state alone whether to resume; a change made by the
    // player in between has to cancel the resume.
    Click("SpeedUp");
    Click("SpeedDown");
    ComeBack();
    Frame();
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Pause);
}

TEST_F(SpeedControlTest, LeavingTheWindowChangesNothingWithTheOptionOffOrOutsideALanding)
{
    // Outside a landing there is no battle to pause.
    Load();
    LeaveWindow();
    Frame();
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Normal);
    EXPECT_EQ(Time::timeScale(), 1);
    ComeBack();

    Land();
    SetState(GameSpeedState::Double);
    // This setting is shared and outlives the scene, so it is switched back on at the end. The
    // checks between are EXPECTs, which do not leave the test early and skip that line.
    WindowSettings::Current().pauseWhenAway = false;
    LeaveWindow();
    Frame();
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Double);
    EXPECT_EQ(Time::timeScale(), 2);
    ComeBack();
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Double);
    WindowSettings::Current().pauseWhenAway = true;
}

TEST_F(SpeedControlTest, ALandingThatEndsWhileAwayStartsTheNextAtNormalSpeed)
{
    Land();
    SetState(GameSpeedState::FourTimes);
    LeaveWindow();
    // The landing ends while the window's pause is in force. The remembered fourfold speed must go
    // with it, or the return would bring it into the next landing.
    speed().TimeScaleBackToNormal();
    ComeBack();
    Frame();
    EXPECT_EQ(speed().thisGameSpeedState, GameSpeedState::Normal);
    EXPECT_EQ(Time::timeScale(), 1);
}

} // namespace
