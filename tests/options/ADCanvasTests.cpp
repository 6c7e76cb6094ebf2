/*
 * Loads the real scene as a phone or a desktop and watches the advert canvas through counters of
 * requests and loads. A request goes through the canvas to the advert hook; on a phone a first
 * load follows the start and a reload follows each showing, while the game's rewards don't depend
 * on the outcome. Platform, developer mode and player are global settings, so they are chosen
 * before the scene loads. Loops over cases call TearDown() and SetUp() themselves, because
 * counters and settings would otherwise carry over into the next case.
 */
#include "../panels/PanelSceneFixture.h"
#include "economy/CoinsManager.h"
#include "mining/AdditionalDiamondsButton.h"
#include "options/ADCanvas.h"
#include "options/AdvertHook.h"
#include "engine/ui/Button.h"
#include "weapons/FighterPlane.h"
#include "weapons/StandInPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

// The advert canvas of the real scene, on a phone (--android) or on the desktop.
class ADCanvasTest : public PanelSceneFixture {
protected:
    void SetUp() override
    {
        PanelSceneFixture::SetUp();
        AdvertHook::ResetRequests();
    }
    // These settings are static and outlive the fixture, so each is put back before the base class
    // takes the scene down. An empty player removes the one a case installed.
    void TearDown() override
    {
        AdvertHook::SetPlayer({});
        Application::SetPlatformIsAndroid(false);
        Application::SetDeveloperMode(false);
        PanelSceneFixture::TearDown();
    }
    // Usable only after a load that made the canvas: the instance is dereferenced unchecked.
    static ADCanvas& Canvas() { return *ADCanvas::instance; }
    static GameObject& TestButton() { return Canvas().testButton->gameObject(); }
};

TEST_F(ADCanvasTest, TheSceneMakesOneNamedCanvasWithItsAdvertController)
{
    Load();
    ASSERT_NE(ADCanvas::instance, nullptr);
    EXPECT_EQ(Canvas().gameObject().name, "ADCanvas");
    EXPECT_EQ(FindObjectsOfType<ADCanvas>(true).size(), 1u);
    EXPECT_EQ(Canvas().example.get(), Canvas().GetComponent<AdvertHook>());
    // The chance starts below zero, and the label repeats it as text. One request adds 0.5, which
    // brings it to exactly 0 in the desktop test.
    EXPECT_FLOAT_EQ(Canvas().adChance, -0.5f);
    EXPECT_EQ(Canvas().adChanceText->text, "-0.5");
}

// The first advert is loaded half a second of game time after the canvas starts, on a phone only.
TEST_F(ADCanvasTest, TheFirstAdvertLoadsHalfASecondAfterTheStartOnAPhoneOnly)
{
    for (const bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        // Has to come before the load, because the canvas decides about its first advert as it
        // starts.
        Application::SetPlatformIsAndroid(phone);
        Load();
        // The samples at 0.4 s and 0.6 s enclose the half second from both sides.
        RunSeconds(0.4f);
        EXPECT_EQ(AdvertHook::loadCount(), 0);
        RunSeconds(0.2f);
        EXPECT_EQ(AdvertHook::loadCount(), phone ? 1 : 0);
        TearDown();
        SetUp();
    }
}

TEST_F(ADCanvasTest, OnTheDesktopRequestsAreCountedButNothingEverLoads)
{
    Load();
    ADCanvas::RequestFullScreenAD("relicRedraw");
    EXPECT_EQ(AdvertHook::requestCount(), 1);
    EXPECT_FLOAT_EQ(Canvas().adChance, 0);
    EXPECT_EQ(Canvas().adChanceText->text, "0");
    // Six seconds cover both the first load at 0.5 s and a reload five seconds after the request,
    // so neither happens on the desktop.
    RunSeconds(6);
    EXPECT_EQ(AdvertHook::loadCount(), 0);
}

// Each showing schedules its own reload five seconds later; none replaces another.
TEST_F(ADCanvasTest, ThreeRequestsWithinFiveSecondsScheduleThreeReloads)
{
    Application::SetPlatformIsAndroid(true);
    Load();
    // Lets the first load pass, so the later counts start from 1.
    RunSeconds(1);
    ASSERT_EQ(AdvertHook::loadCount(), 1);
    // The showings fall at 0, 1 and 2 s, and the loop ends at 3 s. Their reloads are therefore due
    // at 5, 6 and 7 s.
    for (int i = 0; i < 3; ++i) {
        Canvas().ShowFullScreenAD("relicRedraw");
        RunSeconds(1);
    }
    EXPECT_EQ(AdvertHook::requestCount(), 3);
    RunSeconds(1.9f);
    EXPECT_EQ(AdvertHook::loadCount(), 1) << "4.9 s after the first showing";
    for (int reloads = 1; reloads <= 3; ++reloads) {
        // Samples at 5.1, 6.1 and 7.1 s, each just after one reload is due, so the count must rise
        // by exactly one each time.
        RunSeconds(reloads == 1 ? 0.2f : 1);
        EXPECT_EQ(AdvertHook::loadCount(), 1 + reloads);
    }
    // The total stays at one first load plus three reloads: a reload doesn't schedule another.
    RunSeconds(6);
    EXPECT_EQ(AdvertHook::loadCount(), 4);
}

// The paid extras are given however the advert service behaves, and in a scene without a canvas.
TEST_F(ADCanvasTest, ThePaidExtrasAreGrantedWhateverTheAdvertDoes)
{
    // The player's return value says whether an advert was shown. The three services cover a
    // refusal, an exception and a scene that has no canvas to ask.
    const struct {
        const char* what;
        AdvertHook::Player player;
        bool withCanvas;
    } services[] = {
        {"not shown", [](const std::string&) { return false; }, true},
        {"throws", [](const std::string&) -> bool { throw std::runtime_error("no network"); }, true},
        {"no canvas", {}, false},
    };
    // Each extra loads its own scene, so the platform, player and template set by the loop are in
    // place beforehand. It returns true when the reward was given.
    const struct {
        const char* what;
        std::function<bool()> take;
    } extras[] = {
        {"second reinforcement call",
         [this] {
             Land();
             MonsterManager::instance->spawnTimer = 1e5f;
             StandInPanel& call = *StandInPanel::instance;
             // With the count at zero the click asks for an advert, which the request count
             // checked in the loop confirms.
             call.standInCount = 0;
             // Counted before the click, so planes already in the scene are not taken for the
             // reinforcement.
             const size_t planes = FindObjectsOfType<FighterPlane>().size();
             call.StandInButtonClick();
             Frames(0.7f);
             return FindObjectsOfType<FighterPlane>().size() > planes;
         }},
        {"extra diamonds",
         [this] {
             Load();
             AdditionalDiamondsButton& offer = *AdditionalDiamondsButton::instance;
             offer.Show();
             const CoinsManager& ledger = *CoinsManager::instance;
             // The carried and the stored diamonds are added up, so the check holds whichever of
             // the two receives the grant.
             const int32_t before = ledger.diamondCount + ledger.motherShipDiamondCount;
             offer.Click();
             return ledger.diamondCount + ledger.motherShipDiamondCount == before + offer.diamondCount;
         }},
    };
    for (const auto& service : services) {
        for (const auto& extra : extras) {
            SCOPED_TRACE(std::string(service.what) + ", " + extra.what);
            Application::SetPlatformIsAndroid(true);
            AdvertHook::SetPlayer(service.player);
            // An empty builder takes the place of the canvas template before the scene loads, so
            // the object is made without an ADCanvas and the instance stays null.
            if (!service.withCanvas)
                Resources::RegisterTemplate(ADCanvas::templatePath, [](GameObject&) {});
            EXPECT_TRUE(extra.take());
            EXPECT_EQ(ADCanvas::instance == nullptr, !service.withCanvas);
            // Without a canvas the request never reaches the hook, so nothing is counted although
            // the extra is still given.
            EXPECT_EQ(AdvertHook::requestCount(), service.withCanvas ? 1 : 0);
            TearDown();
            SetUp();
        }
    }
}

// The wave director tells the canvas of a cleared wave 1.5 s of game time later, counting the
// waves of every round.
TEST_F(ADCanvasTest, TheCanvasHearsOfAClearedWaveOneAndAHalfSecondsLaterWithItsAbsoluteNumber)
{
    Land();
    MonsterManager& director = *MonsterManager::instance;
    director.roundIndex = 3;
    // Brings the wave on almost at once instead of after the normal pause.
    director.spawnTimer = 0.01f;
    // Waits until the flag is down while a monster exists, so that the flag seen later belongs to
    // this wave's clear.
    ASSERT_TRUE(RunUntil([&] { return MonsterManager::AnyMonsterExists() && !director.allMonsterDead; }, 2));
    // Spawning is ended first; otherwise groups still to come could refill the field after the
    // monsters are destroyed.
    director.EndSpawnSequences();
    director.DestroyAliveMonsters();
    ASSERT_TRUE(RunUntil([&] { return director.allMonsterDead; }, 1));
    // Two full rounds of 16 waves and one more: 2 * 16 + 1 = 33.
    EXPECT_EQ(director.AbsoluteWaveIndex(), 33) << "the first wave of the third round";
    // The samples at 1.4 s and 1.6 s after the clear enclose the 1.5 s delay.
    RunSeconds(1.4f);
    EXPECT_EQ(Canvas().clearedWave, 0) << "not yet";
    RunSeconds(0.2f);
    EXPECT_EQ(Canvas().clearedWave, 33);
}

// The chance label and the test button are there for developers only; the button loads an
// advert at once, on a press like a tap.
TEST_F(ADCanvasTest, TheTestButtonIsShownAndWorksOnlyForDevelopers)
{
    for (const bool developer : {true, false}) {
        SCOPED_TRACE(developer ? "--dev" : "player");
        Application::SetDeveloperMode(developer);
        Application::SetPlatformIsAndroid(true);
        Load();
        EXPECT_EQ(Canvas().developerTools->activeSelf(), developer);
        const Vector2 button = CentreOf(TestButton());
        // For a player the ray must miss the button altogether, so a press at the same spot can't
        // trigger it.
        EXPECT_EQ(UiEvents::Raycast(runtime->scene(), button) == &TestButton(), developer);
        // Pressed right after the load, before the half-second first load is due, so a count of 1
        // can only come from the button.
        Press(button);
        EXPECT_EQ(AdvertHook::loadCount(), developer ? 1 : 0) << "before the first preload";
        TearDown();
        SetUp();
    }
}

} // namespace
