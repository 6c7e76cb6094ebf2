/*
 * Tests the main canvas and the panels spawned on it without the full game scene. SetUp builds a
 * small scene with a game manager, a ledger and a canvas on a 1280 by 720 headless screen; tests
 * then spawn panel templates, click or type through the rig, and run frames to let fades and
 * slides pass. Results are read from the panels and from static values such as the game mode and
 * the play-through count, which the tests set themselves before relying on them.
 */
#include "content/CanvasPanels.h"
#include "content/HudBuilder.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/GamePlaythroughManager.h"
#include "economy/CoinsManager.h"
#include "panels/DataTestPanel.h"
#include "panels/EmptyDataPanel.h"
#include "panels/GameEndPanel.h"
#include "panels/GameModeChoosePanel.h"
#include "panels/MainCanvas.h"
#include "../persistence/SaveFolderFixture.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/assets/Resources.h"
#include "../engine/ui/UiTestRig.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// The main canvas as the scene builds it (with its game-over and developer panels), a ledger
// and a game manager, driven through a headless screen with one pointer.
class MainCanvasTest : public SaveFolderTest {
protected:
    // The templates are registered before the scene is built and before Spawn asks for them by
    // path. The closing frame lets the new scene run once before a test touches it.
    void SetUp() override
    {
        SaveFolderTest::SetUp();
        SetLogQuiet(true);
        RegisterCanvasTemplates();
        rig = std::make_unique<UiTestRig>(1280, 720);
        rig->Load([](Scene& scene) {
            scene.CreateObject("GameManager").AddComponent<GameManager>().thisGameState = GameState::playing;
            scene.CreateObject("CoinsManager").AddComponent<CoinsManager>();
            GameObject& hud = UiTestRig::AddCanvas(scene);
            GameObject& wave = UiTestRig::AddBox(scene, hud, "WavePanel", {640, 680}, {400, 60});
            GameObject& wallet = UiTestRig::AddBox(scene, hud, "Wallet", {100, 680}, {200, 60});
            GameObject& bars = UiTestRig::AddBox(scene, hud, "DamageBars", {100, 400}, {200, 200});
            BuildMainCanvas({&hud, &wallet, &wave, &bars}, nullptr);
        });
        rig->Frame();
    }
    // The rig goes first, so the scene is gone before the developer switch, the log and the save
    // folder are put back.
    void TearDown() override
    {
        rig.reset();
        Application::SetDeveloperMode(false);
        SetLogQuiet(false);
        SaveFolderTest::TearDown();
    }

    // A copy of a panel template on the main canvas, as the dialogues' end actions make them.
    GameObject& Spawn(const std::string& path)
    {
        const GameObject* original = Resources::LoadTemplate(path);
        EXPECT_NE(original, nullptr) << path;
        GameObject& copy = Instantiate(*original, &MainCanvas::instance->transform());
        // Puts the copy at its parent's origin, wherever the template itself was placed.
        copy.transform().localPosition = Vector3::zero();
        return copy;
    }
    static Vector2 Centre(const GameObject& element) { return SceneRig::CentreOf(element); }

    std::unique_ptr<UiTestRig> rig;
};

// With 0 play-throughs the click on pick diamond changes nothing, and the normal mode is then
// chosen: index 0, one event. With 1 the same click sets index 1, raises one event and closes the
// panel.
TEST_F(MainCanvasTest, PickDiamondCanBeChosenOnlyAfterACompletedPlayThrough)
{
    const struct {
        int32_t playThroughs;
        bool offered;
    } cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playThroughs);
        GamePlaythroughManager::playThroughTime = c.playThroughs;
        // Reset so that a 1 can only come from the press in this pass.
        DataManager::gameModeIndex = 0;
        int chosen = 0;
        // The canvas outlives the pass, and the listener added before refers to a counter that
        // went out of scope with it, so it must not be called again.
        MainCanvas::instance->onGameModeChosen.RemoveAllListeners();
        MainCanvas::instance->onGameModeChosen.AddListener([&chosen] { ++chosen; });
        GameModeChoosePanel& panel = *Spawn(GameModeChoosePanel::templatePath).GetComponent<GameModeChoosePanel>();
        // Turns false once the panel is destroyed. After a choice the test asks this handle first,
        // as the plain reference may then point at a panel that is gone.
        const Handle<GameModeChoosePanel> alive = &panel;
        rig->Frame();

        EXPECT_EQ(panel.pickedDiamondModeUnlockedText->gameObject().activeSelf(), !c.offered) << "unlock text";
        EXPECT_EQ(panel.pickDiamondButton->color, c.offered ? panel.softRedColor : panel.softDarkColor);
        rig->Click(Centre(panel.pickDiamondButton->gameObject()));
        rig->Frame();
        EXPECT_EQ(DataManager::gameModeIndex, c.offered ? 1 : 0);
        EXPECT_EQ(chosen, c.offered ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(alive), !c.offered) << "a locked choice keeps the panel open";
        if (alive) {
            rig->Click(Centre(alive->normalModeButton->gameObject()));
            rig->Frame();
            EXPECT_FALSE(alive);
            EXPECT_EQ(DataManager::gameModeIndex, 0);
            EXPECT_EQ(chosen, 1);
        }
    }
}

TEST_F(MainCanvasTest, GameEndPanelIgnoresPressesUntilTheSummaryIsShownThenTakesOnlyTheFirst)
{
    GameEndPanel& panel = *Spawn(GameEndPanel::templatePath).GetComponent<GameEndPanel>();
    ASSERT_FALSE(panel.texts.empty());
    EXPECT_EQ(panel.texts[0]->color.a, 0) << "texts start transparent";
    const Vector2 middle{640, 360};
    // Presses during the fade (the first 2 s) change nothing.
    for (int i = 0; i < 100; ++i) {
        // Passes 0, 10 and so on up to 90 click, ten presses in all. The state is checked after
        // every pass, so a press that gets through is reported with its number.
        if (i % 10 == 0)
            rig->Click(middle);
        else
            rig->Frame();
        ASSERT_EQ(panel.thisGameEndState, GameEndStateEnum::Idle) << "frame " << i;
    }
    // Half a second more, which carries the panel past the fade and into the summary.
    rig->runtime.RunFrames(30, 1.0f / 60);
    ASSERT_EQ(panel.thisGameEndState, GameEndStateEnum::Settlement);
    EXPECT_EQ(panel.buttonsPanel->transform().localPosition.y, -2000) << "buttons still off screen";
    rig->Click(middle);
    EXPECT_EQ(panel.thisGameEndState, GameEndStateEnum::Buttons);
    // About 1.2 s, time for the buttons to slide from -2000 to 0 while the summary leaves.
    rig->runtime.RunFrames(70, 1.0f / 60);
    EXPECT_FLOAT_EQ(panel.buttonsPanel->transform().localPosition.y, 0);
    EXPECT_FLOAT_EQ(panel.settleMentPanel->transform().localPosition.y, GameEndPanel::summaryGoneY);
    EXPECT_FLOAT_EQ(panel.texts[0]->color.a, 1);
}

// The count is set to 1 and must still be 1 both when the confirmation opens and after it is
// cancelled, so neither the button nor the question changes it.
TEST_F(MainCanvasTest, ANewPlayThroughAsksFirstAndCountsNothingItself)
{
    GamePlaythroughManager::playThroughTime = 1;
    GameEndPanel& panel = *Spawn(GameEndPanel::templatePath).GetComponent<GameEndPanel>();
    // 130 frames are about 2.2 s, just past the 2 s fade; a click made earlier would be ignored
    // and the buttons would not come.
    rig->runtime.RunFrames(130, 1.0f / 60);
    rig->Click({640, 360});
    // The new round button starts off screen, so it can be clicked only after the slide has ended.
    rig->runtime.RunFrames(70, 1.0f / 60);
    rig->Click(Centre(panel.newRoundButton->gameObject()));
    EmptyDataPanel* confirm = rig->scene().FindObjectOfType<EmptyDataPanel>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(GamePlaythroughManager::playThroughTime, 1) << "the play-through was counted when the ship set sail";
    rig->Click(Centre(confirm->cancelButton->gameObject()));
    rig->Frame();
    EXPECT_EQ(rig->scene().FindObjectOfType<EmptyDataPanel>(), nullptr);
    EXPECT_EQ(GamePlaythroughManager::playThroughTime, 1);
}

// A number just above INT32_MAX, one too long even for 64 bits, "12a" and an empty field leave the
// store at 10; "12a" is not read as 12. An amount that fits is added, but the sum stops at the
// limit: INT32_MAX - 5 plus 100 gives INT32_MAX.
TEST_F(MainCanvasTest, DeveloperInputAddsOnlyWholeNumbersThatFitAndTheStoreSaturates)
{
    const struct {
        std::string typed;
        int32_t before;
        int32_t after;
    } cases[] = {
        {"250", 10, 260},
        {"2147483648", 10, 10},
        {"99999999999999999999", 10, 10},
        {"12a", 10, 10},
        {"", 10, 10},
        {"100", INT32_MAX - 5, INT32_MAX},
    };
    Application::SetDeveloperMode(true);
    DataTestPanel& panel = *MainCanvas::instance->dataTestPanel;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CoinsManager::instance->motherShipDiamondCount = c.before;
        // Return works as a switch: the first press opens the panel, the second takes the typed
        // text and closes it.
        rig->Key(KeyCode::Return);
        ASSERT_TRUE(panel.show);
        EXPECT_EQ(panel.transform().localScale.x, 1);
        rig->Type(c.typed);
        rig->Key(KeyCode::Return);
        EXPECT_FALSE(panel.show);
        EXPECT_EQ(panel.transform().localScale.x, 0);
        EXPECT_EQ(CoinsManager::instance->motherShipDiamondCount, c.after);
        EXPECT_TRUE(panel.inputField->text.empty()) << "the field is emptied";
    }
}

// Developer mode is left off here, so the same keys that would otherwise add 500 must leave the
// store at 10 and the panel closed.
TEST_F(MainCanvasTest, ReturnDoesNothingWithoutTheDeveloperSwitch)
{
    CoinsManager::instance->motherShipDiamondCount = 10;
    rig->Key(KeyCode::Return);
    rig->Type("500");
    rig->Key(KeyCode::Return);
    EXPECT_FALSE(MainCanvas::instance->dataTestPanel->show);
    EXPECT_EQ(CoinsManager::instance->motherShipDiamondCount, 10);
}

// The same click is made in two game states. The round is begun first so that the wave panel and
// the damage bars are on, and their going off is the sign that the battle ended.
TEST_F(MainCanvasTest, LaunchEndsTheBattleOnlyWhileItIsBeingPlayed)
{
    MainCanvas& canvas = *MainCanvas::instance;
    canvas.GameRoundBegin();
    ASSERT_TRUE(canvas.wavePanel->activeSelf());
    ASSERT_TRUE(canvas.weaponDamageSliderManager->activeSelf());
    GameManager::instance->thisGameState = GameState::gameOver;
    canvas.ShipLunchButtonClick();
    EXPECT_TRUE(canvas.wavePanel->activeSelf()) << "after a defeat only the game-over route leads home";
    GameManager::instance->thisGameState = GameState::playing;
    canvas.ShipLunchButtonClick();
    EXPECT_FALSE(canvas.wavePanel->activeSelf());
    EXPECT_FALSE(canvas.weaponDamageSliderManager->activeSelf()) << "the damage bars go with the battle";
}

} // namespace
