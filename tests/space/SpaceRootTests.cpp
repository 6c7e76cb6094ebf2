/*
 * Plays the voyage between the mother ship and the base through the real game scenes: opening,
 * departure, flight down, battle, launch, flight home and diamond transfer, then the sailing away
 * and the star field. A test loads the scene, acts through the go button, the ship click or the
 * launch button, and runs frames until a state is reached or a time limit passes. The ship's state
 * and the game's state are checked side by side, because they change at different moments. Checks
 * placed directly after a call, with no frame between, demand that the change happens at once.
 * Saved values are proved by clearing the memory and loading again.
 */
#include "VoyageFixture.h"
#include "content/DialogueGroups.h"
#include "core/GamePlaythroughManager.h"
#include "economy/ShipUpgradeButton.h"
#include "options/OptionsManager.h"
#include "panels/DialogueGroupSO.h"
#include "panels/GameModeChoosePanel.h"
#include "persistence/HistoryManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickArea2D.h"
#include "engine/ui/UiEvents.h"
#include "engine/core/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "space/DiamondInSpace.h"
#include "space/LunchButton.h"
#include "space/Star.h"

#include <cmath>

namespace {

class SpaceRootTest : public VoyageFixture {
protected:
    // A first start: the history file says the opening has not been seen.
    void FirstStart()
    {
        // The history has to be reset before the scene loads, because the start of the scene
        // decides whether the opening plays.
        HistoryManager::ResetData();
        Load();
    }
    // Presses through the dialogue now talking, in the middle of the screen.
    void ReadThrough()
    {
        Input::MovePointer({Screen::width() / 2.0f, Screen::height() / 2.0f});
        // The limit of 50 clicks ends the loop if the dialogue gets stuck, and the assertion below
        // then reports it. That assertion leaves only this helper, not the calling test.
        for (int i = 0; i < 50 && DialoguePanel::instance->thisDialogueState == DialogueState::talking; ++i)
            Rig().Click(Input::mousePosition());
        ASSERT_NE(DialoguePanel::instance->thisDialogueState, DialogueState::talking);
    }
};

TEST_F(SpaceRootTest, AFirstStartPlaysTheOpeningAndTheShipWaitsForTheGameMode)
{
    FirstStart();
    EXPECT_EQ(StarsRoot::instance->thisStarState, starsState::moving);
    EXPECT_EQ(StarsRoot::instance->speed, StarsRoot::fullSpeed);
    // The stars start at full speed, and 0.2 s is enough for the slowing down to have begun.
    RunSeconds(0.2f);
    EXPECT_EQ(StarsRoot::instance->thisStarState, starsState::slowDown);
    EXPECT_FALSE(GoButton().gameObject().activeSelf()) << "no departure before the opening has been read";
    // The flag in memory is cleared first, so the true that LoadData brings back can only come
    // from the file.
    HistoryManager::openingAnimationShowed = false;
    HistoryManager::LoadData();
    EXPECT_TRUE(HistoryManager::openingAnimationShowed) << "the flag is on disk at once";

    // The stars come to a stop in about five seconds, and the opening dialogue starts then.
    ASSERT_TRUE(RunUntil([] { return StarsRoot::instance->thisStarState == starsState::stop; }, 6));
    // Measured on the game's clock, so the 0.2 s above are included; anything from 5.05 to 5.25 s
    // passes.
    EXPECT_NEAR(Time::time(), 5.15f, 0.1f);
    EXPECT_EQ(Talking(), "gameOpen");
    EXPECT_FALSE(GoButton().gameObject().activeSelf());

    ReadThrough();
    // An active button is not yet a usable one. It exists from here on, but its scale stays near
    // zero and its click is refused until a mode is chosen.
    ASSERT_TRUE(GoButton().gameObject().activeSelf());
    GameModeChoosePanel* choice = runtime->scene().FindObjectOfType<GameModeChoosePanel>();
    ASSERT_NE(choice, nullptr) << "the game-mode choice opens at the end of the opening";
    // A full second passes, so a button that merely appeared late would be caught too.
    RunSeconds(1);
    GoButton().Click();
    EXPECT_EQ(Ship().thisShipState, ShipState::withMotherShip) << "no departure before a mode is chosen";
    EXPECT_LT(GoButton().transform().localScale.x, 0.01f);

    choice->GameModeChooseButtonClick(0);
    // The button reacts to the choice in the next frame, not inside the click.
    runtime->Frame(frame);
    EXPECT_TRUE(GoButton().showing);
    GoButton().Click();
    EXPECT_EQ(Ship().thisShipState, ShipState::toPlant);
}

TEST_F(SpaceRootTest, ALaterStartHasNoOpeningAndTheShipGoButtonPulsesAtOnce)
{
    Load();
    // Three seconds give an opening, a dialogue or a mode choice time to show up before the checks
    // that there is none.
    RunSeconds(3);
    EXPECT_EQ(StarsRoot::instance->thisStarState, starsState::stop);
    EXPECT_EQ(StarsRoot::instance->speed, 0);
    EXPECT_EQ(Talking(), "");
    EXPECT_EQ(runtime->scene().FindObjectOfType<GameModeChoosePanel>(), nullptr);
    EXPECT_TRUE(GoButton().gameObject().activeSelf());
    EXPECT_TRUE(GoButton().showing);
    GoButton().Click();
    EXPECT_EQ(Ship().thisShipState, ShipState::toPlant);
}

TEST_F(SpaceRootTest, AnOpeningWithoutDialogueStillReleasesTheShip)
{
    // An empty group takes the place of the opening dialogue. With nothing to talk through, the
    // end of the dialogue must still be reached, or the go button would stay inactive.
    Resources::RegisterAsset("Dialogues/gameOpen/a", std::make_shared<DialogueGroupSO>());
    FirstStart();
    ASSERT_TRUE(RunUntil([] { return GoButton().gameObject().activeSelf(); }, 6));
    GameModeChoosePanel* choice = runtime->scene().FindObjectOfType<GameModeChoosePanel>();
    ASSERT_NE(choice, nullptr);
    choice->GameModeChooseButtonClick(0);
    runtime->Frame(frame);
    EXPECT_TRUE(GoButton().showing);
    // Registered assets outlive the scene, so the real dialogues are put back for the tests that
    // follow.
    RegisterDialogueGroups();
}

TEST_F(SpaceRootTest, SkippingTheFlightDownStartsTheBattleInTheSameFrameWithoutTouchDownEffect)
{
    Load();
    GoButton().Click();
    RunSeconds(2);
    ASSERT_EQ(Ship().thisShipState, ShipState::toPlant);
    // The click during the flight jumps to the end of the landing: no frame runs before the
    // checks, so state, position and click area must all have changed inside the call.
    SpaceRoot::instance->ChildShipClick();
    EXPECT_EQ(State(), GameState::playing);
    EXPECT_EQ(Ship().thisShipState, ShipState::landed);
    EXPECT_LT(Vector3::Distance(Ship().transform().position(), Vector3::zero()), 1e-4f);
    EXPECT_FALSE(Ship().GetComponent<ClickArea2D>()->enabled());
    // Longer than the one second between a normal touch-down and the battle, so an effect that
    // came late would be counted.
    RunSeconds(1.5f);
    EXPECT_EQ(LandedEffects(), 0u);
}

TEST_F(SpaceRootTest, AFlightDownTouchesDownAndTheBattleStartsOneSecondLater)
{
    Load();
    // The dust counts as an effect, so the option is switched on before the landing.
    OptionsManager::effectOn = true;
    GoButton().Click();
    ASSERT_TRUE(RunUntil([] { return Ship().thisShipState == ShipState::landed; }, ChildShip::flightTimeLimit));
    const double touchDown = Time::time();
    EXPECT_EQ(LandedEffects(), 1u) << "dust in the frame of touch-down";
    // Touch-down and battle are separate steps: the ship has landed while the game is still in
    // space.
    EXPECT_EQ(State(), GameState::inSpace);
    ASSERT_TRUE(RunUntil([] { return State() == GameState::playing; }, 2));
    // The state is looked at once a frame, so the measured second may be off by about a frame.
    EXPECT_NEAR(Time::time() - touchDown, 1, 1.5f * frame);
    EXPECT_FALSE(SpaceRoot::instance->sprites.front()->gameObject().activeSelf()) << "space is hidden";
}

// The flight down at frame rates from smooth to very poor: it always ends on the base, and the
// curve (so the time it takes) hardly depends on the frame rate.
TEST_F(SpaceRootTest, TheFlightDownEndsOnTheBaseAtAnyFrameRate)
{
    // Zero means "not measured yet". The first and smoothest rate sets the reference, and the
    // coarser ones must stay within 10 % of it: after 5 s at 60 frames a second, 4.5 to 5.5 s
    // would pass.
    float smoothSeconds = 0;
    for (float step : {1.0f / 60, 1.0f / 20, 1.0f / 10}) {
        SCOPED_TRACE(step);
        // A new scene for each rate, so the ship starts from the dock again. The clock is read as
        // a difference and need not start at zero.
        Load();
        const double start = Time::time();
        GoButton().Click();
        ASSERT_TRUE(RunAt(step, [] { return Ship().thisShipState == ShipState::landed; }, ChildShip::flightTimeLimit));
        const float seconds = Time::time() - start;
        EXPECT_LT(seconds, ChildShip::flightTimeLimit / 2) << "landed by flying, not by the time limit";
        if (smoothSeconds == 0)
            smoothSeconds = seconds;
        EXPECT_NEAR(seconds, smoothSeconds, 0.1f * smoothSeconds);
    }
}

TEST_F(SpaceRootTest, AFlightThatCannotArriveIsSkippedAfterItsTimeLimit)
{
    Load();
    // The base is moved after loading and so far away that flying there cannot finish within the
    // limit.
    Base::instance->transform().localPosition = {0, 0, 5000};
    GoButton().Click();
    // Steps of 0.1 s cover the long limit in few frames, and the extra second leaves room for the
    // skip itself.
    ASSERT_TRUE(RunAt(0.1f, [] { return State() == GameState::playing; }, ChildShip::flightTimeLimit + 1));
    EXPECT_EQ(Ship().thisShipState, ShipState::landed);

    // And home: a dock out of reach.
    Base::instance->transform().localPosition = Vector3::zero();
    // The base is back in place, so only the dock is out of reach and the same limit must now end
    // the flight home.
    Ship().childShipHangingPos->localPosition = {0, 0, -5000};
    SpaceRoot::instance->ShipLunch();
    ASSERT_TRUE(RunAt(0.1f, [] { return Ship().thisShipState == ShipState::withMotherShip; }, ChildShip::flightTimeLimit + 1));
    EXPECT_EQ(State(), GameState::inSpace);
}

TEST_F(SpaceRootTest, ANormalDockingStartsSafeBackInTheSameFrame)
{
    OptionsManager::effectOn = true;
    // A launch with no diamonds: there is no transfer to wait for, so the button can be ready in
    // the frame of docking.
    LandAndLaunch(0);
    EXPECT_EQ(State(), GameState::inSpace);
    EXPECT_EQ(Ship().thisShipState, ShipState::backToMotherShip);
    EXPECT_EQ(LandedEffects(), 1u) << "the lift-off raises the same dust";
    ASSERT_TRUE(RunUntil([] { return Ship().thisShipState == ShipState::withMotherShip; }, ChildShip::flightTimeLimit));
    EXPECT_EQ(Talking(), "safeBack");
    EXPECT_LT(Vector3::Distance(Ship().transform().position(), Ship().childShipHangingPos->position()), 1e-4f);
    // The docked ship must face along positive x again, whatever direction it flew in from.
    EXPECT_NEAR(Ship().shipDir.x, 1, 1e-6f);
    EXPECT_TRUE(GoButton().showing) << "nothing to transfer: ready at once";
}

TEST_F(SpaceRootTest, SkippingTheFlightHomeArrivesAtOnceAndSaysSafeBackASecondLater)
{
    LandAndLaunch(0);
    // Gold and diamonds are treated differently on arrival: gold drops to zero, while diamonds go
    // to the store.
    CoinsManager::instance->AddMoney(40);
    RunSeconds(1);
    SpaceRoot::instance->ChildShipClick();
    EXPECT_EQ(Ship().thisShipState, ShipState::withMotherShip);
    EXPECT_EQ(CoinsManager::instance->coinCount, 0) << "the gold is lost on arrival";
    EXPECT_EQ(Talking(), "");
    // The two checks enclose the delay: still silent after 0.9 s, talking after 1.1 s.
    RunSeconds(0.9f);
    EXPECT_EQ(Talking(), "");
    RunSeconds(0.2f);
    EXPECT_EQ(Talking(), "safeBack");
}

TEST_F(SpaceRootTest, TheDefeatRouteComesHomeAtOnceWithoutSafeBack)
{
    Land();
    CoinsManager::instance->AddDiamond(7);
    Base::instance->Dead();
    ASSERT_EQ(State(), GameState::gameOver);
    // This route has no flight: the ship is docked and the game back in space before the next
    // frame.
    GameManager::instance->BackToMotherShipButtonClick();
    EXPECT_EQ(State(), GameState::inSpace);
    EXPECT_EQ(Ship().thisShipState, ShipState::withMotherShip);
    // Checked in every frame, since a dialogue that opened and closed in between would be missed
    // by one look at the end.
    for (int i = 0; i < 240; ++i) {
        runtime->Frame(frame);
        ASSERT_NE(Talking(), "safeBack");
    }
    EXPECT_TRUE(GoButton().showing);
}

TEST_F(SpaceRootTest, TheLaunchButtonActsOnlyDuringTheBattle)
{
    Land();
    LunchButton& launch = *LunchButton::instance;
    launch.ShowButton();
    EXPECT_TRUE(launch.scaling);
    Base::instance->Dead();
    // Clears the scaling that the first ShowButton started. Without it the flag would still be
    // set, and the check below could not tell whether the second call was refused.
    launch.HideButtonFast();
    launch.ShowButton();
    EXPECT_FALSE(launch.scaling) << "a defeat that empties the field shows no launch";
    // The click is sent although the button is hidden, to show that the handler itself checks the
    // game state.
    launch.Click();
    runtime->Frame(frame);
    EXPECT_EQ(Ship().thisShipState, ShipState::landed);
    EXPECT_EQ(State(), GameState::gameOver);
}

// Between waves the launch button pulses; a wave hides it at once; its click takes the ship home
// and starts the settlement.
TEST_F(SpaceRootTest, TheLaunchButtonPulsesOnlyBetweenWavesAndTakesTheShipHome)
{
    Land();
    LunchButton& launch = *LunchButton::instance;
    EXPECT_EQ(launch.transform().localScale.x, 0);
    // The first wave arrives by itself, so the test waits for it and does not start one.
    ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 12));
    EXPECT_FALSE(launch.scaling);
    MonsterManager::instance->DestroyAliveMonsters();
    ASSERT_TRUE(RunUntil([] { return LunchButton::instance->scaling; }, 3)) << "the cleared wave shows it";
    // The scaling flag is set first and the visible scale follows in the next frame.
    runtime->Frame(frame);
    EXPECT_GT(launch.transform().localScale.x, 0.9f);
    // Called directly and checked without a frame: the button has to vanish inside WaveBegin, not
    // shrink over time.
    MonsterManager::instance->WaveBegin();
    EXPECT_EQ(launch.transform().localScale.x, 0) << "gone at once when a wave begins";
    EXPECT_FALSE(launch.scaling);

    MonsterManager::instance->DestroyAliveMonsters();
    ASSERT_TRUE(RunUntil([] { return LunchButton::instance->scaling; }, 3));
    Button* button = launch.GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    // Goes through the button's event and not launch.Click(), so the connection between the two is
    // tested as well.
    button->onClick.Invoke();
    EXPECT_EQ(State(), GameState::inSpace);
    EXPECT_EQ(Ship().thisShipState, ShipState::backToMotherShip);
    EXPECT_FALSE(launch.scaling);
    EXPECT_FALSE(Base::instance->baseSelf->activeSelf()) << "the base is switched off";
    EXPECT_TRUE(SpaceRoot::instance->sprites.front()->gameObject().activeSelf()) << "space is back";
}

// The engine sound follows the speed on the way down and stops when the braking begins.
TEST_F(SpaceRootTest, TheEngineSoundFollowsTheSpeedAndStopsAtTheBraking)
{
    Load();
    AudioSource& engine = *Ship().shipAudio;
    EXPECT_FALSE(engine.isPlaying());
    GoButton().Click();
    RunSeconds(3);
    EXPECT_TRUE(engine.isPlaying());
    EXPECT_TRUE(engine.loop);
    // The volume is the share of the top speed: at half of topSpeed it would be 0.5.
    EXPECT_NEAR(engine.volume, Ship().speed / ChildShip::topSpeed, 1e-5f);
    EXPECT_GT(engine.volume, 0.3f);
    EXPECT_TRUE(Ship().engineFireEffect->activeSelf());
    // Braking is a state of its own between flight and touch-down. The engine's sound and fire end
    // as it begins, and the braking flames burn until the ship has landed.
    ASSERT_TRUE(RunUntil([] { return Ship().thisShipState == ShipState::landing; }, ChildShip::flightTimeLimit));
    EXPECT_FALSE(engine.isPlaying());
    EXPECT_FALSE(Ship().engineFireEffect->activeSelf());
    EXPECT_TRUE(Ship().slowDownFireEffects.front()->activeSelf()) << "the braking flames";
    ASSERT_TRUE(RunUntil([] { return Ship().thisShipState == ShipState::landed; }, 6));
    EXPECT_FALSE(Ship().slowDownFireEffects.front()->activeSelf());
}

TEST_F(SpaceRootTest, AClickOnTheShipDockedLandingOrLandedIsIgnored)
{
    Load();
    // A click skips a flight, so it has an effect in toPlant and backToMotherShip. The three
    // states tried here must let it pass without changing the ship or the game.
    SpaceRoot::instance->ChildShipClick();
    EXPECT_EQ(Ship().thisShipState, ShipState::withMotherShip);
    GoButton().Click();
    ASSERT_TRUE(RunUntil([] { return Ship().thisShipState == ShipState::landing; }, ChildShip::flightTimeLimit));
    SpaceRoot::instance->ChildShipClick();
    EXPECT_EQ(Ship().thisShipState, ShipState::landing);
    EXPECT_EQ(State(), GameState::inSpace);
    ASSERT_TRUE(RunUntil([] { return State() == GameState::playing; }, 6));
    SpaceRoot::instance->ChildShipClick();
    EXPECT_EQ(Ship().thisShipState, ShipState::landed);
    EXPECT_EQ(State(), GameState::playing);
}

// The load is split into packs by its decimal digits: 123 = 1 * 100 + 2 * 10 + 3 * 1, drawn at 10,
// 2.5 and 1 times the template's scale. That makes 1 big, 2 middle and 3 small diamonds.
TEST_F(SpaceRootTest, TheDiamondsFlyHomeInPacksAndTheShipIsReadyAfterTheLast)
{
    LandAndLaunch(123);
    const int32_t before = CoinsManager::instance->motherShipDiamondCount;
    // Read before the click, because the transfer empties this count.
    const int32_t carried = CoinsManager::instance->diamondCount;
    SpaceRoot::instance->ChildShipClick();
    int big = 0, middle = 0, small = 0;
    const float templateScale = Resources::LoadTemplate("Prefab/diamondInSpace")->transform().localScale.x;
    for (int i = 0; i < 90 && !GoButton().showing; ++i) {
        // The scene is searched before the frame runs, and a counted diamond is renamed, so one
        // that flies for many frames is counted once.
        for (DiamondInSpace* diamond : runtime->scene().FindObjectsOfType<DiamondInSpace>()) {
            if (diamond->gameObject().name != "seen") {
                // Divided by the template's own scale, so the bands below hold whatever size the
                // prefab has.
                const float scale = diamond->transform().localScale.x / templateScale;
                big += scale > 9.9f;
                middle += scale > 2.4f && scale < 2.6f;
                small += scale > 0.99f && scale < 1.01f;
                diamond->gameObject().name = "seen";
            }
        }
        runtime->Frame(frame);
    }
    EXPECT_EQ(big, 1);
    EXPECT_EQ(middle, 2);
    EXPECT_EQ(small, 3);
    EXPECT_TRUE(GoButton().showing);
    EXPECT_EQ(carried, 123);
    EXPECT_EQ(CoinsManager::instance->motherShipDiamondCount, before + 123) << before;
    // The go button is ready when the last pack has been sent off; the diamonds may still be
    // flying. After their lifetime limit none may be left.
    RunSeconds(DiamondInSpace::lifetimeLimit + 1);
    EXPECT_TRUE(runtime->scene().FindObjectsOfType<DiamondInSpace>().empty()) << "every diamond arrives";
}

TEST_F(SpaceRootTest, QuittingOnTheWayHomeKeepsTheSavedDiamonds)
{
    DataManager::motherShipDiamondCount = 500;
    DataManager::SaveData();
    LandAndLaunch(80);
    RunSeconds(2);
    ASSERT_EQ(Ship().thisShipState, ShipState::backToMotherShip);
    // The runtime is dropped with no quit request, so nothing moves the 80 carried diamonds into
    // the store, and the next start finds the saved 500.
    runtime.reset();
    // Forgets the counts in memory, so what is read later must come from the file.
    DataManager::ResetTest();
    // What the upgrade tree does when the next process creates it.
    DataManager::LoadData();
    runtime = std::make_unique<Runtime>(seed);
    RegisterGameScenes(*runtime);
    Load();
    EXPECT_EQ(CoinsManager::instance->motherShipDiamondCount, 500);
    // Arrivals are saved whole once the transfer is done.
    LandAndLaunch(80);
    SpaceRoot::instance->ChildShipClick();
    // Time for the transfer to finish and be saved. The reset and load that follow then read 500 +
    // 80 = 580 from the file.
    RunSeconds(2);
    DataManager::ResetTest();
    DataManager::LoadData();
    EXPECT_EQ(DataManager::motherShipDiamondCount, 580);
}

TEST_F(SpaceRootTest, SettingSailCountsThePlaythroughOnceAndEndsWithGameEnd)
{
    Load();
    GameManager::instance->MotherShipSetSail();
    // The second call must not count again: the total stays at 1.
    GameManager::instance->MotherShipSetSail();
    EXPECT_EQ(GamePlaythroughManager::playThroughTime, 1);
    // Zero is written over the value in memory, so the 1 has to come from the saved file.
    GamePlaythroughManager::playThroughTime = 0;
    GamePlaythroughManager::LoadData();
    EXPECT_EQ(GamePlaythroughManager::playThroughTime, 1) << "saved at once";
    EXPECT_FALSE(GoButton().gameObject().activeSelf());
    EXPECT_FALSE(SpaceRoot::instance->shipUpgradeButton->gameObject().activeSelf());
    EXPECT_EQ(StarsRoot::instance->thisStarState, starsState::setSail);
    ASSERT_TRUE(RunUntil([] { return StarsRoot::instance->thisStarState == starsState::sailAway; }, 6));
    EXPECT_EQ(Talking(), "gameEnd");
}

TEST_F(SpaceRootTest, TheStarFieldReadsAsGoneOnceTheSpaceTreeIsDestroyed)
{
    Load();
    EXPECT_EQ(StarsRoot::CurrentState(), starsState::stop);
    SpaceRoot::instance->FadeOutAndDestroy();
    // The fade takes about a second: the field still exists after 0.5 s and is gone after 1.1 s.
    RunSeconds(0.5f);
    EXPECT_NE(StarsRoot::instance, nullptr);
    RunSeconds(0.6f);
    EXPECT_EQ(StarsRoot::instance, nullptr);
    // CurrentState is static and answers without an instance, so callers can ask for the state
    // after the field is gone and get sailAway.
    EXPECT_EQ(StarsRoot::CurrentState(), starsState::sailAway);
}

TEST_F(SpaceRootTest, StarsDriftLeftAndWrapOnlyBeyondTheEdge)
{
    Load();
    StarsRoot& field = *StarsRoot::instance;
    Transform& drifting = field.stars[0]->transform();
    Transform& atEdge = field.stars[1]->transform();
    Transform& beyond = field.stars[2]->transform();
    field.thisStarState = starsState::moving;
    // 30 units a second over a frame of 0.1 s move a star 3 units, from x = 0 to -3.
    field.speed = 30;
    drifting.localPosition = {0, 1, 0};
    runtime->Frame(0.1f);
    EXPECT_NEAR(drifting.localPosition.x, -3, 1e-4f) << "to the left at the field's speed";
    EXPECT_NEAR(drifting.localPosition.y, 1, 1e-5f);

    // With no speed the stars stand still, so the next frame shows the wrapping alone.
    field.speed = 0;
    atEdge.localPosition = {StarsRoot::leftEdge, 2, 0};
    // A hundredth beyond the edge is enough to wrap. The star lands exactly on the right edge and
    // keeps its height.
    beyond.localPosition = {StarsRoot::leftEdge - 0.01f, -3, 0};
    runtime->Frame(frame);
    EXPECT_FLOAT_EQ(atEdge.localPosition.x, StarsRoot::leftEdge) << "exactly at the edge stays";
    EXPECT_FLOAT_EQ(beyond.localPosition.x, StarsRoot::rightEdge);
    EXPECT_FLOAT_EQ(beyond.localPosition.y, -3);
}

// Each star is fully lit while cos(t * rate + phase) is above one half and follows the cosine
// below it, with its own rate in [1, 2] and phase.
TEST_F(SpaceRootTest, StarsTwinkleWithTheirOwnRateAndPhase)
{
    Load();
    // Lets the clock run, so the stars' different rates have spread their brightness before it is
    // measured.
    RunSeconds(2.5f);
    const StarsRoot& field = *StarsRoot::instance;
    ASSERT_EQ(field.stars.size(), 300u);
    int lit = 0, fading = 0;
    for (const Handle<Star>& handle : field.stars) {
        const Star& star = *handle;
        EXPECT_GE(star.shainingSpeed, 1);
        EXPECT_LE(star.shainingSpeed, 2);
        const float a = std::cos(Time::time() * star.shainingSpeed + star.offset);
        // The value is not held at zero: a cosine of 0.7 expects 1, 0.3 expects 0.3, and -0.8
        // expects -0.8, in the strength as well as in the sprite's alpha.
        const float expected = a > 0.5f ? 1 : a;
        EXPECT_NEAR(star.lightStrength, expected, 1e-4f);
        EXPECT_NEAR(star.starSpriteRenderer->color.a, expected, 1e-4f);
        lit += expected == 1;
        fading += expected < 0.5f;
    }
    // The cosine is above one half for 120 of 360 degrees, so about 100 of the 300 stars are lit
    // and 200 are below. The bounds are half of that, to allow for the random phases.
    EXPECT_GT(lit, 50) << "about a third is fully lit at any time";
    EXPECT_GT(fading, 100);
}

} // namespace
