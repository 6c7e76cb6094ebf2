/*
 * Checks that presses land on the panel that lies on top while the opening dialogue runs, and that
 * a change of language rewrites the line on screen. The fixture brings the scene to the "gameOpen"
 * dialogue before each test; the tests then open panels over it and press screen points. What a
 * press did is read back from the dialogue state and from dialogueIndex, which is 1 while the
 * first line stands. The language index is static state shared between tests, so it is saved when
 * the fixture is made and put back in TearDown.
 */
#include "PanelSceneFixture.h"

#include "options/LanguageManager.h"
#include "options/OptionsManager.h"
#include "panels/EmptyDataPanel.h"
#include "panels/GameEndPanel.h"
#include "panels/GameModeChoosePanel.h"
#include "panels/MainCanvas.h"
#include "engine/timing/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The opening dialogue of a first start, with the panels that open over it worked by real presses.
class DialogueUnderPanelsTest : public PanelSceneFixture {
protected:
    // The history is reset before Load, so the scene loads without earlier progress and starts the
    // opening dialogue by itself. The tests begin with that dialogue talking.
    void SetUp() override
    {
        PanelSceneFixture::SetUp();
        HistoryManager::ResetData();
        Load();
        ASSERT_TRUE(RunUntil([] { return Dialogues().thisDialogueState == DialogueState::talking; }, 7));
        ASSERT_EQ(Dialogues().currentDialogusTheme, "gameOpen");
    }
    // The index goes back first and GetLanguage follows it, so that a language chosen here does
    // not reach later tests.
    void TearDown() override
    {
        OptionsManager::languageIndex = languageBefore;
        LanguageManager::GetLanguage();
        PanelSceneFixture::TearDown();
    }
    void CloseOptions() { Press(CentreOf(Named("OptionsCloseButton"))); }
    void ChooseLanguage(int index) { Press(CentreOf(Named("LanguageButton" + std::to_string(index)))); }
    bool ModeChoiceOpen() { return runtime->scene().FindObjectOfType<GameModeChoosePanel>() != nullptr; }
    EmptyDataPanel* Confirmation() { return runtime->scene().FindObjectOfType<EmptyDataPanel>(); }
    GameEndPanel* GameEnd() { return runtime->scene().FindObjectOfType<GameEndPanel>(); }

    // Read when gtest constructs the fixture, which is before SetUp, so no press has changed it
    // yet.
    int32_t languageBefore = OptionsManager::languageIndex;
};

// Each layer gets one press more than the dialogue has lines. If those presses went through, they
// would read the dialogue to its end and open the mode choice, so an index still at 1 shows that
// the layer kept them.
TEST_F(DialogueUnderPanelsTest, PressesOnAPanelAboveTheDialogueLeaveItAndPressesOnTheDialogueReadItThrough)
{
    // A layer over the dialogue: how it opens, where a press on it lands, how it goes away again.
    struct Layer {
        const char* name;
        std::function<void()> open;
        // Worked out at each press, when the layer is open, and not while the table is being
        // built.
        std::function<Vector2()> pressAt;
        std::function<void()> close;
    };
    const Layer layers[] = {
        {"options", [this] { OpenOptions(); }, [this] { return CentreOf(Named("LanguageButton0")); },
         [this] { CloseOptions(); }},
        {"erase confirmation",
         [this] {
             OpenOptions();
             Press(CentreOf(Named("OptionsEraseButton")));
             ASSERT_NE(Confirmation(), nullptr);
         },
         [] { return ScreenMiddle(); },
         [this] {
             Press(CentreOf(Confirmation()->cancelButton->gameObject()));
             Frame();
             ASSERT_EQ(Confirmation(), nullptr);
             ASSERT_FALSE(OptionPanel::instance->isShown()) << "the options close when they ask";
         }},
        {"game end", [] { ASSERT_NE(Dialogues().SpawnOnCanvas(GameEndPanel::templatePath), nullptr); },
         [] { return ScreenMiddle(); },
         [this] {
             Destroy(GameEnd()->gameObject());
             Frame();
         }},
    };
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.name);
        // Starts again at the first line, since the pass before read the dialogue to its end.
        Dialogues().StartDialoguesWithString("gameOpen");
        const int lines = static_cast<int>(Dialogues().currentDialogues.size());
        ASSERT_GT(lines, 1);
        layer.open();
        for (int i = 0; i < lines + 1; ++i)
            Press(layer.pressAt());
        EXPECT_EQ(Dialogues().thisDialogueState, DialogueState::talking);
        EXPECT_EQ(Dialogues().dialogueIndex, 1) << "still the first line";
        EXPECT_FALSE(ModeChoiceOpen());

        layer.close();
        EXPECT_EQ(Dialogues().dialogueIndex, 1) << "closing the layer is no press on the dialogue";
        int presses = 0;
        // The bound ends the loop even if the dialogue does not end: with 3 lines it stops after 4
        // presses, and 4 then fails the comparison with 3.
        while (Dialogues().thisDialogueState == DialogueState::talking && presses <= lines) {
            Press(ScreenMiddle());
            ++presses;
        }
        EXPECT_EQ(presses, lines) << "every press on the dialogue reads one line";
        ASSERT_TRUE(ModeChoiceOpen());
        // Reading the last line opened the mode choice. It has to go, or the next layer's check
        // that no mode choice is open would fail.
        Destroy(runtime->scene().FindObjectOfType<GameModeChoosePanel>()->gameObject());
        Frame();
    }
}

TEST_F(DialogueUnderPanelsTest, TheOptionsButtonOpensTheOptionsOverTheDialogueAndEveryPanelWithoutReadingALine)
{
    // A panel that can stand over the opening dialogue, and how it goes away again.
    struct Over {
        const char* name;
        // Returns the panel that the test must destroy afterwards, or null when there is none to
        // destroy.
        std::function<GameObject*()> open;
    };
    const Over panels[] = {
        {"nothing but the dialogue", [] { return nullptr; }},
        {"the mode choice", [] { return Dialogues().SpawnOnCanvas(GameModeChoosePanel::templatePath); }},
        {"the relic choice", [] { return MainCanvas::SpawnRelicBooty(); }},
        {"the game end", [] { return Dialogues().SpawnOnCanvas(GameEndPanel::templatePath); }},
        {"the settlement",
         [] {
             SettleMentPanel::instance->ShowSettleMent();
             return nullptr;
         }},
    };
    // Taken before a panel opens and used for every case, so whatever lies on top at that point
    // gets the press.
    const Vector2 gear = CentreOf(Named("OptionsButton"));
    for (const Over& over : panels) {
        SCOPED_TRACE(over.name);
        GameObject* panel = over.open();
        Frames(1.5f);
        Press(gear);
        EXPECT_TRUE(OptionPanel::instance->isShown()) << "one click on the gear opens the options";
        EXPECT_EQ(Dialogues().thisDialogueState, DialogueState::talking);
        EXPECT_EQ(Dialogues().dialogueIndex, 1) << "the click read no line";
        CloseOptions();
        EXPECT_FALSE(OptionPanel::instance->isShown());
        EXPECT_EQ(Dialogues().dialogueIndex, 1);
        if (panel)
            Destroy(panel);
        // The settlement is a standing panel that is closed, not destroyed. The call is made after
        // the other cases too, where it was not opened.
        SettleMentPanel::instance->CloseButton();
        Frame();
    }
}

// In the Settlement state a press on the panel moves it on to Buttons, so a press leaking through
// the options would show as a change of state. The last press proves that the panel was still
// listening.
TEST_F(DialogueUnderPanelsTest, PressesOnTheOptionsOverTheGameEndLeaveItsSummaryStanding)
{
    GameEndPanel& end = *Dialogues().SpawnOnCanvas(GameEndPanel::templatePath)->GetComponent<GameEndPanel>();
    ASSERT_TRUE(Rig().FramesUntil([&] { return end.thisGameEndState == GameEndStateEnum::Settlement; }, 600));
    Press(CentreOf(Named("OptionsButton")));
    ASSERT_TRUE(OptionPanel::instance->isShown());
    ChooseLanguage(0);
    CloseOptions();
    EXPECT_EQ(end.thisGameEndState, GameEndStateEnum::Settlement) << "the presses were the options'";
    Press(ScreenMiddle());
    EXPECT_EQ(end.thisGameEndState, GameEndStateEnum::Buttons) << "a press on the panel goes on";
}

// The options are opened once and stay open over both cases, so the language can be switched while
// the line is being typed or after it is complete.
TEST_F(DialogueUnderPanelsTest, ALanguageChosenInTheOptionsRewordsTheLineOnScreenAtOnce)
{
    struct Case {
        const char* name;
        float readSeconds; // how long the line has been shown when the language changes
        bool fullyShown;
    };
    const Case cases[] = {{"being typed", 0.4f, false}, {"fully shown", 1.5f, true}};
    OpenOptions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the language at 1, so English is chosen again before the line
        // starts.
        ChooseLanguage(0);
        Dialogues().StartDialoguesWithString("gameOpen");
        const dialogue line = Dialogues().currentDialogues.front();
        const GameObject& speaker = line.characterName == "commander" ? Commander() : Assistant();
        Frames(c.readSeconds);
        const std::string english = LanguageManager::GetText(line.content, "english").value_or("");
        const std::string chinese = LanguageManager::GetText(line.content, "chinese").value_or("");
        ASSERT_NE(english, chinese);
        // Compares with the English text cut to the length now visible, so the check holds at
        // whatever letter the typing has reached.
        ASSERT_EQ(Shown(speaker), Tweens::RevealRichText(english, Tweens::VisibleLength(Shown(speaker))));

        ChooseLanguage(1);
        const std::string shown = Shown(speaker);
        const int total = Tweens::VisibleLength(chinese);
        const int visible = Tweens::VisibleLength(shown);
        EXPECT_EQ(shown, Tweens::RevealRichText(chinese, visible)) << "the new language from the next frame on";
        if (c.fullyShown) {
            EXPECT_EQ(shown, chinese);
        } else {
            // Two frames of the press pass after the wait; the typing keeps its pace.
            const float typed = (c.readSeconds + 2 * frame) / DialoguePanel::typewriterSeconds;
            // Shares of the line are compared, not letter counts, as the two texts may differ in
            // length. For 20 letters, 0.1 leaves room for two either way.
            EXPECT_NEAR(static_cast<float>(visible) / static_cast<float>(total), typed, 0.1f) << shown;
            EXPECT_LT(visible, total);
        }
        // For the line being typed, 0.4 s before and typewriterSeconds - 0.3 s here make
        // typewriterSeconds + 0.1 s, enough to finish only if the switch did not start the typing
        // again.
        Frames(DialoguePanel::typewriterSeconds - c.readSeconds + 0.1f);
        EXPECT_EQ(Shown(speaker), chinese) << "typed to its end";
        EXPECT_EQ(Dialogues().dialogueIndex, 1) << "the language buttons read no line";
    }
}

} // namespace
