/*
 * Follows the captions beside the mother ship's two buttons and the HUD's tree button through the
 * running game. The first two tests read a caption's scale as its visibility, 1 for shown and 0
 * for gone, while the tree opens, the child ship leaves and the opening of a first start plays.
 * The last one changes the language and compares the words, then checks where the HUD caption
 * stands. Since captions follow their buttons over several frames, each action is followed by
 * frames before the scale is read.
 */
#include "VoyageFixture.h"
#include "economy/UpdateManager.h"
#include "options/LanguageManager.h"
#include "options/OptionsManager.h"
#include "panels/GameModeChoosePanel.h"
#include "persistence/HistoryManager.h"
#include "engine/core/Screen.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "space/HullButtonCaption.h"

#include <algorithm>
#include <string>

namespace {

// The captions of the mother ship's two hull buttons and of the tree button on the HUD.
class HullButtonCaptionTest : public VoyageFixture {
protected:
    // A caption hangs under "MotherShip" next to its button, not below it, so it does not inherit
    // the button's pulsing scale. It is found by the button's name plus "Caption" and must exist,
    // as the result is dereferenced at once.
    GameObject& Caption(const char* button)
    {
        return SpaceRoot::instance->transform().Find(std::string("MotherShip/") + button + "Caption")->gameObject();
    }
    static float Size(const GameObject& caption) { return caption.transform().localScale.x; }
    static std::string Words(const GameObject& caption) { return caption.GetComponentInChildren<TextMesh>()->text; }
    Vector3 ButtonPlace(const char* button)
    {
        return SpaceRoot::instance->transform().Find(std::string("MotherShip/") + button)->position();
    }
};

TEST_F(HullButtonCaptionTest, EachHullButtonSaysWhatItDoesAndItsCaptionGoesWithIt)
{
    Load();
    Rig().Frames(30);
    GameObject& go = Caption("ShipGoButton");
    GameObject& tree = Caption("ShipUpgradeButton");
    // GetText gives an optional, so a missing text fails the comparison instead of matching an
    // empty caption.
    EXPECT_EQ(Words(go), LanguageManager::GetText("space_shipGoCaption"));
    EXPECT_EQ(Words(tree), LanguageManager::GetText("space_shipUpgradeCaption"));
    // The buttons pulse; their captions hold still at full size.
    for (int i = 0; i < 40; ++i) {
        // Checked on every one of 40 frames, because a pulse passed on to the caption could be
        // missed by a single look.
        Rig().Frame();
        ASSERT_FLOAT_EQ(Size(go), 1) << "frame " << i;
        ASSERT_FLOAT_EQ(Size(tree), 1) << "frame " << i;
    }

    Rig().ClickWorld(ButtonPlace("ShipUpgradeButton"));
    ASSERT_TRUE(Rig().FramesUntil([] { return UpdateManager::instance->thisUpdateManagerEnum == UpdateManagerEnum::Show; }, 5));
    Rig().Frames(30);
    EXPECT_FLOAT_EQ(Size(tree), 0) << "the tree's button shrank away under the open tree, its caption too";
    EXPECT_FLOAT_EQ(Size(go), 1);
    // Closing the tree must bring the caption back to full size, which shows that it was shrunk
    // and not destroyed.
    UpdateManager::instance->HidePanel();
    Rig().Frames(40);
    EXPECT_FLOAT_EQ(Size(tree), 1) << "back with the button";

    // The departure comes last: it takes the button away, and the landing after it hides the whole
    // space view.
    Rig().ClickWorld(ButtonPlace("ShipGoButton"));
    ASSERT_EQ(Ship().thisShipState, ShipState::toPlant);
    Rig().Frames(30);
    EXPECT_FLOAT_EQ(Size(go), 0) << "gone with the button once the child ship has left";
    SpaceRoot::instance->ChildShipClick();
    ASSERT_EQ(State(), GameState::playing);
    Rig().Frame();
    EXPECT_FLOAT_EQ(Size(tree), 0) << "the space view is hidden during a landing";
}

TEST_F(HullButtonCaptionTest, TheDepartureCaptionWaitsWithItsButtonForTheGameModeOfAFirstStart)
{
    // Without a history the game takes this for a first start and plays its opening, so the reset
    // must come before Load.
    HistoryManager::ResetData();
    Load();
    GameObject& go = Caption("ShipGoButton");
    ASSERT_TRUE(RunUntil([] { return Talking() == "gameOpen"; }, 7));
    Rig().Frame();
    EXPECT_FLOAT_EQ(Size(go), 0) << "no departure during the opening";
    const Vector2 middle{Screen::width() / 2.0f, Screen::height() / 2.0f};
    // One press at a time until the opening is over; the limit of 50 ends the loop if the talk
    // never does.
    for (int i = 0; i < 50 && Talking() == "gameOpen"; ++i)
        Rig().Click(middle);
    GameModeChoosePanel* choice = runtime->scene().FindObjectOfType<GameModeChoosePanel>();
    ASSERT_NE(choice, nullptr);
    Rig().Frames(30);
    EXPECT_FLOAT_EQ(Size(go), 0) << "held until the game mode is chosen";
    // Only the departure waits for the mode; the tree's caption is already there.
    EXPECT_FLOAT_EQ(Size(Caption("ShipUpgradeButton")), 1);
    Rig().Click(SceneRig::CentreOf(choice->normalModeButton->gameObject()));
    Rig().Frames(2);
    EXPECT_FLOAT_EQ(Size(go), 1);
}

TEST_F(HullButtonCaptionTest, TheCaptionsSpeakTheChosenLanguage)
{
    Load();
    OptionsManager& options = *runtime->scene().FindObjectOfType<OptionsManager>(true);
    // Each index differs from the one before it, so from the second round on the words really have
    // to change.
    for (int language : {0, 2, 1}) {
        SCOPED_TRACE(language);
        options.LanguageButtonClick(language);
        const std::string name = LanguageManager::LanguageName(language).value();
        EXPECT_EQ(Words(Caption("ShipGoButton")), LanguageManager::GetText("space_shipGoCaption", name));
        const GameObject* hud = runtime->scene().Find("UpgradeButton");
        ASSERT_NE(hud, nullptr);
        const Text* caption = hud->transform().Find("Caption")->gameObject().GetComponent<Text>();
        EXPECT_EQ(caption->text, LanguageManager::GetText("hud_upgradeCaption", name));
        // Beside the button, at its left.
        const UiPlacement at = UiLayout::Place(*caption->GetComponent<RectTransform>());
        const UiPlacement button = UiLayout::Place(*hud->GetComponent<RectTransform>());
        // The caption's right edge may touch the button's left edge, with half a pixel for
        // rounding, and its own left edge must not leave the screen. This is checked in each
        // language, as the words differ in length.
        EXPECT_LE(at.ToScreen(at.localMax).x, button.ToScreen(button.localMin).x + 0.5f);
        EXPECT_GE(at.ToScreen(at.localMin).x, 0);
    }
}

} // namespace
