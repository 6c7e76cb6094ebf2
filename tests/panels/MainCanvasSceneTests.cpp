/*
 * Plays the main canvas inside the loaded scene: what the HUD shows at the mother ship and in
 * battle, the way from defeat back home, the quit question, and the fit of panels on several
 * screen shapes. Tests load or land, bring about a state, press buttons at their screen centres
 * and then read the panels and the game state. Panels that open and close by scaling are read
 * through localScale.x, 0 for hidden and 1 for open, after a short wait for the change. The layout
 * tests reuse the same fixture and compare screen rectangles.
 */
#include "PanelSceneFixture.h"
#include "ScreenShapeFixture.h"

#include "battle/Base.h"
#include "battle/MonsterManager.h"
#include "core/GameManager.h"
#include "options/LanguageManager.h"
#include "panels/GameEndPanel.h"
#include "panels/GameModeChoosePanel.h"
#include "panels/GameOverPanel.h"
#include "panels/MainCanvas.h"
#include "panels/ResearchOverPanel.h"
#include "panels/SettleMentPanel.h"
#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/text/Text.h"
#include "space/LunchButton.h"
#include "space/MainCam.h"
#include "weapons/WeaponDamageSlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ScreenRect {
    Vector2 min, max;
    bool Overlaps(const ScreenRect& o) const
    {
        // The comparisons are strict, so rectangles that merely touch do not overlap: one ending
        // at x = 100 and one starting at x = 100 pass as separate.
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool OnScreen() const
    {
        // Half a pixel of rounding is allowed at the far edges only. On a 1280 wide screen max.x =
        // 1280.4 passes, while min.x = -0.1 does not.
        return min.x >= 0 && min.y >= 0 && max.x <= Screen::width() + 0.5f && max.y <= Screen::height() + 0.5f;
    }
};

ScreenRect RectOf(const GameObject& element)
{
    const UiPlacement at = UiLayout::Place(*element.GetComponent<RectTransform>());
    // The conversion may turn the corners round, so min and max are sorted per axis: (5, 3) and
    // (2, 9) give min (2, 3) and max (5, 9).
    const Vector2 a = at.ToScreen(at.localMin), b = at.ToScreen(at.localMax);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

class MainCanvasSceneTest : public PanelSceneFixture {
protected:
    // Hides the lookup of the base fixture. The first match wins when names repeat. A miss records
    // a failure but returns the canvas object, so callers still hold a valid reference and the
    // test runs on.
    GameObject& Named(const std::string& name)
    {
        for (auto* rect : runtime->scene().FindObjectsOfType<RectTransform>(true))
            if (rect->gameObject().name == name)
                return rect->gameObject();
        ADD_FAILURE() << name;
        return MainCanvas::instance->gameObject();
    }
    // Kills the base: the settlement opens, the ledger keeps its share of the diamonds.
    void Defeat()
    {
        // One point more than the life that is left, so a single hit is enough whatever the base's
        // life is.
        Base::instance->Hitted(Base::instance->lifeCurrent + 1);
        ASSERT_EQ(GameManager::instance->thisGameState, GameState::gameOver);
    }
};

// Follows the two HUD parts through mother ship, landing and defeat. They are switched on and off,
// not rebuilt, so the references taken at the start serve to the end, and the reported damage
// outlives the hiding of its row.
TEST_F(MainCanvasSceneTest, TheWavePanelAndTheDamageBarsAreShownOnlyDuringALanding)
{
    Load();
    GameObject& wave = *MainCanvas::instance->wavePanel;
    GameObject& bars = *MainCanvas::instance->weaponDamageSliderManager;
    EXPECT_FALSE(wave.activeSelf()) << "at the mother ship";
    EXPECT_FALSE(bars.activeSelf()) << "at the mother ship";
    Depart();
    EXPECT_TRUE(wave.activeSelf());
    ASSERT_TRUE(bars.activeSelf());
    WeaponDamageSlider::Report(WeaponDamageSliderType::gun, 12.5f);
    EXPECT_EQ(WeaponDamageSlider::gunWeaponDamageSlider->damageTotalText->text, "12.5") << "the gun's row counts";
    Defeat();
    EXPECT_FALSE(wave.activeSelf()) << "the base switched off";
    EXPECT_FALSE(bars.activeSelf()) << "the base switched off";
    EXPECT_FLOAT_EQ(WeaponDamageSlider::gunWeaponDamageSlider->damageTotal, 12.5f) << "the settlement still reads it";
}

TEST_F(MainCanvasSceneTest, TheDamageStatisticsSayWhatTheyCountOverTheirFirstRow)
{
    Land();
    GameObject& caption = Named("DamageCaption");
    ASSERT_TRUE(caption.activeInHierarchy());
    EXPECT_EQ(caption.GetComponent<Text>()->text, LanguageManager::GetText("hud_damageCaption"));
    const ScreenRect words = RectOf(caption), gun = RectOf(Named("GunDamage"));
    // Screen y grows upwards, so the caption's lower edge is held against the row's upper edge.
    // With that edge at 300, a caption from 299.5 on passes.
    EXPECT_GE(words.min.y, gun.max.y - 0.5f) << "over the gun's row";
    // The caption must start in the left half of the row: for a row from 0 to 200, anywhere below
    // 100.
    EXPECT_LT(words.min.x, gun.min.x + (gun.max.x - gun.min.x) / 2) << "where the row begins";
    MainCanvas::instance->GameRoundEnd();
    EXPECT_FALSE(caption.activeInHierarchy()) << "it goes with the rows";
}

TEST_F(MainCanvasSceneTest, DefeatLeadsThroughTheSettlementAndTheGameOverPanelBackHome)
{
    Land();
    // Gives the way home something to clear; without a monster the later check that none exists
    // would prove nothing.
    Spawn("slime", {3, 0, 0});
    Defeat();
    GameOverPanel& gameOver = *GameOverPanel::instance;
    EXPECT_EQ(gameOver.transform().localScale.x, 0) << "the settlement comes first";
    SettleMentPanel::instance->CloseButton();
    Frames(0.2f);
    ASSERT_FLOAT_EQ(gameOver.transform().localScale.x, 1);

    // The launch button cannot skip the game-over route.
    MainCanvas::instance->ShipLunchButtonClick();
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::gameOver);

    Press(CentreOf(Named("ResearchButton")));
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::inSpace);
    Frame();
    EXPECT_FALSE(MonsterManager::AnyMonsterExists());
    Frames(0.2f);
    EXPECT_FLOAT_EQ(gameOver.transform().localScale.x, 0);
    // Here "null" is a plain string, the theme's value before the lose dialogue starts.
    EXPECT_EQ(Dialogues().currentDialogusTheme, "null") << "the lose dialogue waits a second";
    Frames(1);
    EXPECT_EQ(Dialogues().currentDialogusTheme, "lose");
}

TEST_F(MainCanvasSceneTest, QuittingFromTheGameOverPanelAsksFirst)
{
    Land();
    Defeat();
    SettleMentPanel::instance->CloseButton();
    Frames(0.2f);
    GameObject& question = *GameOverPanel::instance->quitQuestion;
    EXPECT_FALSE(question.activeInHierarchy());
    // Kept from before the question opens, so that the same point can be pressed with the question
    // over it and again after it is gone.
    const Vector2 research = CentreOf(Named("ResearchButton"));
    // The quit request is static and outlasts a test, so it is cleared before the first check and
    // again once it has been seen.
    Application::ClearQuit();

    Press(CentreOf(Named("QuitButton")));
    EXPECT_FALSE(Application::IsQuitRequested()) << "one press never ends the game";
    ASSERT_TRUE(question.activeInHierarchy());
    EXPECT_EQ(Named("QuitQuestion").GetComponentInChildren<Text>()->text, LanguageManager::GetText("gameOver_quitQuestion"));
    Press(research);
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::gameOver) << "the question covers the panel";

    Press(CentreOf(Named("QuitCancelButton")));
    EXPECT_FALSE(question.activeInHierarchy());
    EXPECT_FALSE(Application::IsQuitRequested());
    Press(CentreOf(Named("QuitButton")));
    Press(CentreOf(Named("QuitConfirmButton")));
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::ClearQuit();

    // Confirming only raised a request and the scene runs on, so the cancel button is used to get
    // back to the panel.
    Press(CentreOf(Named("QuitCancelButton")));
    Press(research);
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::inSpace) << "after a cancel the way home is open";
}

TEST_F(MainCanvasSceneTest, TheResearchOverPanelWaitsHiddenAndItsRestartLoadsTheSceneAgain)
{
    Load();
    ResearchOverPanel& panel = *MainCanvas::instance->researchOverPanel;
    ASSERT_EQ(&panel, ResearchOverPanel::instance);
    EXPECT_EQ(panel.transform().localScale.x, 0);
    Frames(2);
    EXPECT_EQ(panel.transform().localScale.x, 0) << "nothing in the game opens it";

    panel.Show();
    Frames(0.2f);
    ASSERT_FLOAT_EQ(panel.transform().localScale.x, 1);
    // An object that the loaded scene does not contain. It survives as long as the scene does,
    // which tells staying from restarting.
    runtime->scene().CreateObject("Marker");
    Press(CentreOf(Named("StayButton")));
    Frame();
    EXPECT_NE(runtime->scene().Find("Marker"), nullptr) << "staying changes nothing";
    EXPECT_FLOAT_EQ(panel.transform().localScale.x, 1);

    Press(CentreOf(Named("RestartButton")));
    Frame();
    EXPECT_EQ(runtime->scene().Find("Marker"), nullptr) << "a fresh scene";
    // The panel reference belongs to the old scene by now, so the new panel is reached through
    // instance.
    ASSERT_NE(ResearchOverPanel::instance, nullptr);
    EXPECT_EQ(ResearchOverPanel::instance->transform().localScale.x, 0);
}

using HudLayoutTest = ScreenShapeFixture<MainCanvasSceneTest>;

TEST_P(HudLayoutTest, TheBattleHudStaysOnScreenWithoutOverlaps)
{
    Land();
    // The launch button is shown by hand, so that it takes part in the layout along with the rest
    // of the HUD.
    LunchButton::instance->ShowButton();
    Frame();
    const std::vector<std::string> names = {"Wallet", "WavePanel", "LunchButton", "OptionsButton", "DamageCaption",
                                            "GunDamage"};
    std::vector<ScreenRect> rects;
    for (const std::string& name : names) {
        rects.push_back(RectOf(Named(name)));
        EXPECT_TRUE(rects.back().OnScreen()) << name;
    }
    // Starting b at a + 1 compares each pair once and no element with itself: six names give 15
    // pairs.
    for (size_t a = 0; a < rects.size(); ++a)
        for (size_t b = a + 1; b < rects.size(); ++b)
            EXPECT_FALSE(rects[a].Overlaps(rects[b])) << names[a] << " and " << names[b];
}

TEST_P(HudLayoutTest, TheGameOverPanelFitsTheScreen)
{
    Land();
    Defeat();
    SettleMentPanel::instance->CloseButton();
    Frames(0.2f);
    for (const char* name : {"ResearchButton", "QuitButton"})
        EXPECT_TRUE(RectOf(Named(name)).OnScreen()) << name;
    EXPECT_FALSE(RectOf(Named("ResearchButton")).Overlaps(RectOf(Named("QuitButton"))));
    Press(CentreOf(Named("QuitButton")));
    for (const char* name : {"QuitConfirmButton", "QuitCancelButton"})
        EXPECT_TRUE(RectOf(Named(name)).OnScreen()) << name;
    EXPECT_FALSE(RectOf(Named("QuitConfirmButton")).Overlaps(RectOf(Named("QuitCancelButton"))));
}

TEST_P(HudLayoutTest, TheModeChoiceAndTheGameEndFitTheScreen)
{
    Load();
    Dialogues().SpawnOnCanvas(GameModeChoosePanel::templatePath);
    Frame();
    for (const char* name : {"NormalModeButton", "PickDiamondButton"})
        EXPECT_TRUE(RectOf(Named(name)).OnScreen()) << name;
    EXPECT_FALSE(RectOf(Named("NormalModeButton")).Overlaps(RectOf(Named("PickDiamondButton"))));

    GameEndPanel& end = *Dialogues().SpawnOnCanvas(GameEndPanel::templatePath)->GetComponent<GameEndPanel>();
    Frames(3.2f);
    // Looked at before the press, because the press sends the summary away and brings the buttons
    // in.
    EXPECT_TRUE(RectOf(Named("Story")).OnScreen());
    Press(ScreenMiddle());
    Frames(1.2f);
    ASSERT_EQ(end.thisGameEndState, GameEndStateEnum::Buttons);
    for (const char* name : {"NewRoundButton", "QuitButton"})
        EXPECT_TRUE(RectOf(Named(name)).OnScreen()) << name;
}

// Each layout test runs once per shape: wide, tall twice with a different flag, and 4:3.
INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(ScreenShape{1280, 720, false}, ScreenShape{720, 1280, false}, ScreenShape{720, 1280, true},
                                           ScreenShape{1024, 768, false}));

} // namespace
