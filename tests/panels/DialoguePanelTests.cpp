/*
 * Plays dialogues in a loaded scene and checks the bubbles, the typewriter, the sounds and the
 * action that runs when a theme ends. A theme name selects one of the groups registered under its
 * folder in Dialogues, each press moves to the next line, and the press after the last line ends
 * the theme. The fixture counts ended themes in a map instead of opening panels, so tests can see
 * which end ran and how often. Registered groups, the time scale and the language lie outside the
 * fixture object, so tests set what they depend on.
 */
#include "PanelSceneFixture.h"

#include "content/PanelBuilding.h"
#include "core/GameManager.h"
#include "options/LanguageManager.h"
#include "options/OptionsManager.h"
#include "options/TextLoader.h"
#include "panels/DialogueGroupSO.h"
#include "panels/DialogueText.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/timing/Tweens.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A group of lines given as speaker letters and contents: {"C", "first"}, {"A", "second"}.
void RegisterGroup(const std::string& path, const std::vector<dialogue>& lines)
{
    // The path places the group in a theme: "Dialogues/testOneLine/only" belongs to testOneLine.
    // Several tests register that same path with different lines and rely on the latest
    // registration being the one played.
    auto group = std::make_shared<DialogueGroupSO>();
    group->name = path;
    group->dialogues = lines;
    Resources::RegisterAsset(path, group);
}

int CountLines(const std::string& text, const std::string& part)
{
    int count = 0;
    // The search resumes one character after each match, so overlapping matches count too. With a
    // line break as the part, the result is the number of finished log lines.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class DialoguePanelTest : public PanelSceneFixture {
protected:
    void SetUp() override
    {
        PanelSceneFixture::SetUp();
        Load();
        // The tests drive the dialogue by hand; no landing gets in the way.
        GameManager::instance->thisGameState = GameState::inSpace;
        // The lambda keeps a copy of the pointer, which stays valid after the loop because it
        // points to a string literal. Looking up a theme that never ended creates an entry of 0,
        // so tests can compare without checking for presence.
        for (const char* theme : {"gameOpen", "safeBack", "relic", "lose", "gameEnd", "testOneLine", "testTurns"})
            Dialogues().SetThemeEndAction(theme, [this, theme] { ++ended[theme]; });
    }
    void TearDown() override
    {
        // The time scale and the language are global and would leak into later tests. The language
        // is restored before the base class tears down, while SelectLanguage can still refresh the
        // labels of a live scene.
        Time::SetTimeScale(1);
        SelectLanguage(languageBefore);
        PanelSceneFixture::TearDown();
    }
    // As the options do on a language change.
    void SelectLanguage(int index)
    {
        // The order matters: GetLanguage is called for its effect on the current language and
        // needs the new index, and the labels can be refreshed only after it.
        OptionsManager::languageIndex = index;
        LanguageManager::GetLanguage();
        if (runtime)
            TextLoader::RefreshAll(runtime->scene());
    }
    // Presses in the middle of the screen until the dialogue is over; returns the presses.
    int PressThrough()
    {
        int presses = 0;
        // The limit of 100 turns a dialogue that never ends into a failed check instead of an
        // endless loop.
        while (Dialogues().thisDialogueState == DialogueState::talking && presses < 100) {
            Press(ScreenMiddle());
            ++presses;
        }
        return presses;
    }
    std::map<std::string, int> ended;
    // Initialised when the fixture is constructed, before SetUp loads a scene that may change the
    // index, so it holds the value from before the test.
    int languageBefore = OptionsManager::languageIndex;
};

TEST_F(DialoguePanelTest, EveryAuthoredThemeReadsThroughInItsLanguageAndRunsItsEndOnce)
{
    struct Case {
        const char* theme;
        int language;
    };
    const Case cases[] = {{"gameOpen", 0}, {"safeBack", 1}, {"relic", 2}, {"lose", 0}, {"gameEnd", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        SelectLanguage(c.language);
        // The relic theme runs its end action only away from space, and SetUp leaves the state at
        // inSpace, so the count of one end per theme needs this.
        GameManager::instance->thisGameState = GameState::playing;
        Dialogues().StartDialoguesWithString(c.theme);
        // A copy, so the lines can still be compared after the dialogue has moved on or ended.
        const std::vector<dialogue> lines = Dialogues().currentDialogues;
        ASSERT_FALSE(lines.empty());
        int presses = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Long enough for a line to be typed out in full; the comparison with the resolved
            // text would fail on a partly typed one.
            Frames(1.05f);
            GameObject& speaker = lines[i].characterName == "commander" ? Commander() : Assistant();
            EXPECT_TRUE(Open(speaker)) << "line " << i;
            const std::string shown = Shown(speaker);
            EXPECT_EQ(shown, DialogueText::Resolve(lines[i].content));
            // Resolve gives back its input when the table has no such key, so an unchanged string
            // reveals a missing translation.
            EXPECT_NE(shown, lines[i].content) << "no text for the key " << lines[i].content;
            const std::string plateKey = "dialogue_name_" + lines[i].characterName;
            EXPECT_EQ(speaker.transform().Find("Portrait/NamePlate/Name")->gameObject().GetComponent<Text>()->text,
                      DialogueText::Resolve(plateKey));
            Press(ScreenMiddle());
            ++presses;
        }
        EXPECT_EQ(presses, static_cast<int>(lines.size())) << "n lines take n presses";
        EXPECT_EQ(Dialogues().thisDialogueState, DialogueState::over);
        EXPECT_EQ(ended[c.theme], 1);
        // The bubbles take 0.1 s to hide and are deactivated after that, so checking immediately
        // after the last press would be too early.
        Frames(0.2f);
        EXPECT_FALSE(Commander().activeSelf());
        EXPECT_FALSE(Assistant().activeSelf());
    }
}

TEST_F(DialoguePanelTest, EveryDialogueTextHasAllThreeLanguages)
{
    for (const char* theme : {"gameOpen", "safeBack", "relic", "lose", "gameEnd"}) {
        for (const auto& group : Resources::LoadAllAssets<DialogueGroupSO>(std::string("Dialogues/") + theme)) {
            for (const dialogue& line : group->dialogues) {
                std::vector<std::string> texts;
                for (int language = 0; language < 3; ++language) {
                    SelectLanguage(language);
                    texts.push_back(DialogueText::Resolve(line.content));
                    EXPECT_NE(texts.back(), line.content) << line.content << " in language " << language;
                }
                // Only languages 0 and 1 have to differ. Languages 1 and 2 are not compared, so a
                // line may read the same in both.
                EXPECT_NE(texts[0], texts[1]) << line.content;
            }
        }
    }
}

TEST_F(DialoguePanelTest, SafeBackAndLoseHaveSeveralGroupsAndEveryThemeHasOne)
{
    const std::map<std::string, size_t> least{
        {"gameOpen", 1}, {"safeBack", 2}, {"relic", 1}, {"lose", 2}, {"gameEnd", 1}};
    // These are lower bounds, so adding more groups to a theme keeps the test valid.
    for (const auto& [theme, count] : least)
        EXPECT_GE(Resources::LoadAllAssets<DialogueGroupSO>("Dialogues/" + theme).size(), count) << theme;
}

TEST_F(DialoguePanelTest, ANewThemeReplacesTheOneTalkingAndDecidesTheEnd)
{
    GameManager::instance->thisGameState = GameState::playing;
    Dialogues().StartDialoguesWithString("relic");
    Press(ScreenMiddle());
    // The index is one ahead of the line on display: 1 while the first line shows, 2 after one
    // press. It goes back to 0 when a dialogue is over.
    ASSERT_EQ(Dialogues().dialogueIndex, 2);

    Dialogues().StartDialoguesWithString("safeBack");
    EXPECT_EQ(Dialogues().currentDialogusTheme, "safeBack");
    EXPECT_EQ(Dialogues().dialogueIndex, 1) << "the new group starts at its first line";
    // The group is picked at random, so the expected speaker and text are taken from the running
    // dialogue and not written into the test.
    const dialogue first = Dialogues().currentDialogues.front();
    EXPECT_NE(first.content.find("dialogue_safeBack_"), std::string::npos);
    Frames(1.05f);
    GameObject& speaker = first.characterName == "commander" ? Commander() : Assistant();
    EXPECT_EQ(Shown(speaker), DialogueText::Resolve(first.content));

    PressThrough();
    EXPECT_EQ(ended["safeBack"], 1);
    EXPECT_EQ(ended["relic"], 0) << "the replaced relic theme opens no relic choice";
}

TEST_F(DialoguePanelTest, AOneLineGroupShowsAtOnceAndTheFirstPressEndsIt)
{
    // The content is plain text and not a key, so it is shown unchanged in whichever language is
    // set.
    RegisterGroup("Dialogues/testOneLine/only", {{"assistant", "Only line."}});
    Dialogues().StartDialoguesWithString("testOneLine");
    EXPECT_EQ(Dialogues().thisDialogueState, DialogueState::talking);
    Frames(1.05f);
    EXPECT_TRUE(Open(Assistant()));
    EXPECT_EQ(Shown(Assistant()), "Only line.");
    EXPECT_FALSE(Commander().activeSelf());

    Press(ScreenMiddle());
    EXPECT_EQ(Dialogues().thisDialogueState, DialogueState::over);
    EXPECT_EQ(ended["testOneLine"], 1);
    EXPECT_EQ(Dialogues().dialogueIndex, 0);
    Frames(0.2f);
    EXPECT_FALSE(Assistant().activeSelf());
}

TEST_F(DialoguePanelTest, APressInTheFrameAThemeStartsDoesNotSkipItsFirstLine)
{
    RegisterGroup("Dialogues/testOneLine/only", {{"assistant", "Only line."}});
    // The button goes down before the theme starts, but the frame handling that press runs
    // afterwards. With a single line, counting the press would end the dialogue at once, which the
    // final check on the state would reveal.
    Input::PressButton(0);
    Dialogues().StartDialoguesWithString("testOneLine");
    Frame();
    Input::ReleaseButton(0);
    Frame();
    EXPECT_EQ(Dialogues().thisDialogueState, DialogueState::talking);
}

TEST_F(DialoguePanelTest, TheTypewriterRunsOnRealTimeAtEverySpeed)
{
    const std::string line = "Thirty two letters, no more here";
    RegisterGroup("Dialogues/testOneLine/only", {{"commander", line}});
    // Speed 0 stops game time and 4 runs it fourfold. The line has 32 characters, so about 16
    // should be visible after half a second. Typing on game time would show none at speed 0 and
    // the whole line at speed 4, both outside the bounds of 8 and 24.
    for (float speed : {0.0f, 1.0f, 4.0f}) {
        SCOPED_TRACE(speed);
        Time::SetTimeScale(speed);
        Dialogues().StartDialoguesWithString("testOneLine");
        Frames(0.5f);
        const int halfway = Tweens::VisibleLength(Shown(Commander()));
        EXPECT_GT(halfway, 8);
        EXPECT_LT(halfway, 24);
        EXPECT_GT(Commander().transform().localScale.x, 0.99f) << "the bubble pops up on real time";
        Frames(0.55f);
        EXPECT_EQ(Shown(Commander()), line);
        // Ends the one-line dialogue, so the next speed starts from a finished one.
        Press(ScreenMiddle());
    }
}

TEST_F(DialoguePanelTest, AHideOvertakenByANewLineLeavesTheBubbleOpen)
{
    RegisterGroup("Dialogues/testTurns/quick", {{"commander", "One."}, {"assistant", "Two."}, {"commander", "Three."}});
    Dialogues().StartDialoguesWithString("testTurns");
    Frames(0.2f);
    Press(ScreenMiddle()); // the assistant speaks; the commander's bubble starts to hide
    Press(ScreenMiddle()); // within the hide's 0.1 s the commander speaks again
    // Well past the 0.1 s of the hide, so a hide that wasn't cancelled would have deactivated the
    // commander's bubble by now. With the 0.6 s below, the third line gets more than the time it
    // needs to be typed.
    Frames(0.5f);
    EXPECT_TRUE(Open(Commander()));
    EXPECT_FALSE(Assistant().activeSelf());
    Frames(0.6f);
    EXPECT_EQ(Shown(Commander()), "Three.");
}

TEST_F(DialoguePanelTest, AThemeStartingRightAfterAnEndKeepsItsBubble)
{
    // The same speaker talks before and after, so the pending hide and the new line compete for
    // one bubble.
    RegisterGroup("Dialogues/testOneLine/only", {{"commander", "Again."}});
    Dialogues().StartDialoguesWithString("testOneLine");
    Press(ScreenMiddle()); // ends: both bubbles start to hide
    Dialogues().StartDialoguesWithString("testOneLine");
    Frames(0.5f);
    EXPECT_TRUE(Open(Commander()));
}

TEST_F(DialoguePanelTest, ThemesWithNothingToSayEndAtOnceWithOneLogLineAndNoLine)
{
    RegisterGroup("Dialogues/testSilent/empty", {});
    // Covers both ways of having nothing to say: a theme without a registered group, and one whose
    // group has no lines. The end action must still run once, because whatever waits for the end
    // of the theme depends on it.
    for (const char* theme : {"testNoSuchTheme", "testSilent"}) {
        SCOPED_TRACE(theme);
        Dialogues().SetThemeEndAction(theme, [this, theme] { ++ended[theme]; });
        // The counter covers sounds played earlier as well, so only the difference from this point
        // says something about the theme.
        const long sounds = Audio::PlayedCount();
        testing::internal::CaptureStderr();
        Dialogues().StartDialoguesWithString(theme);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(CountLines(log, "\n"), 1) << log;
        EXPECT_NE(log.find(theme), std::string::npos);
        EXPECT_EQ(Dialogues().thisDialogueState, DialogueState::over);
        EXPECT_EQ(ended[theme], 1);
        EXPECT_EQ(Audio::PlayedCount(), sounds) << "no line was shown";
        Frames(0.2f);
        EXPECT_FALSE(Commander().activeSelf());
        EXPECT_FALSE(Assistant().activeSelf());
        // A press after the end must not run the end action a second time.
        Press(ScreenMiddle());
        EXPECT_EQ(ended[theme], 1);
    }
}

TEST_F(DialoguePanelTest, EveryLinePlaysTheDialogueSoundAndAnUnknownSpeakerShowsNothing)
{
    // The first speaker has no bubble. The line still takes its turn: it plays its sound and needs
    // a press, so two lines give two sounds while only the second one is visible.
    RegisterGroup("Dialogues/testStranger/only", {{"stranger", "Who?"}, {"assistant", "Me."}});
    Dialogues().SetThemeEndAction("testStranger", [this] { ++ended["testStranger"]; });
    const long sounds = Audio::PlayedCount();
    Dialogues().StartDialoguesWithString("testStranger");
    Frames(0.3f);
    EXPECT_FALSE(Open(Commander()));
    EXPECT_FALSE(Open(Assistant()));
    EXPECT_EQ(Shown(Commander()), "");
    EXPECT_EQ(Shown(Assistant()), "");
    Press(ScreenMiddle());
    Frames(0.2f);
    EXPECT_TRUE(Open(Assistant()));
    Press(ScreenMiddle());
    EXPECT_EQ(Audio::PlayedCount() - sounds, 2);
    EXPECT_EQ(ended["testStranger"], 1);
}

TEST_F(DialoguePanelTest, ARelicDialogueOpensTheChoiceOnlyAwayFromSpace)
{
    const std::pair<GameState, int> cases[] = {
        {GameState::inSpace, 0}, {GameState::playing, 1}, {GameState::gameOver, 1}};
    for (const auto& [state, opened] : cases) {
        // Without clearing, the counts would add up over the cases and gameOver would read 2
        // instead of 1.
        ended.clear();
        GameManager::instance->thisGameState = state;
        Dialogues().StartDialoguesWithString("relic");
        PressThrough();
        EXPECT_EQ(ended["relic"], opened) << static_cast<int>(state);
    }
}

TEST_F(DialoguePanelTest, ADelayedThemeWaitsForGameTime)
{
    Dialogues().StartDialoguesWithString("safeBack", 1);
    Frames(0.9f);
    // At 0.9 s the delay of 1 has not run out; at 1.1 s it has. The state is empty and not over,
    // because no dialogue has run in this scene yet.
    EXPECT_EQ(Dialogues().thisDialogueState, DialogueState::empty);
    Frames(0.2f);
    EXPECT_EQ(Dialogues().thisDialogueState, DialogueState::talking);
    EXPECT_EQ(Dialogues().currentDialogusTheme, "safeBack");
}

TEST_F(DialoguePanelTest, EachGroupOfAThemeIsChosenAboutEqually)
{
    for (const char* name : {"x", "y", "z"})
        RegisterGroup(std::string("Dialogues/testThree/") + name, {{"commander", name}});
    std::map<std::string, int> chosen;
    // Starting again replaces the running dialogue, so there is no need to press through. An equal
    // choice gives 300 each with a standard deviation of about 14, so the tolerance of 60 leaves
    // room for chance but catches a clear bias.
    for (int i = 0; i < 900; ++i) {
        Dialogues().StartDialoguesWithString("testThree");
        ++chosen[Dialogues().currentDialogues.front().content];
    }
    // The map holds only groups that were chosen at least once, so a group that never came up
    // shows in its size and not in the loop.
    ASSERT_EQ(chosen.size(), 3u);
    for (const auto& [group, count] : chosen)
        EXPECT_NEAR(count, 300, 60) << group;
}

TEST_F(DialoguePanelTest, TheAdvancingPressNeverReachesAButtonUnderIt)
{
    // A button on the dialogue's canvas where the launch button sits, at the bottom centre.
    int clicks = 0;
    GameObject& canvas = Dialogues().transform().parent()->gameObject();
    Button& launch = PanelBuilding::RoundButton(canvas, "Launch", {0.5f, 0}, {0, 40}, 150, "Sprites/UI/iconLaunch",
                                                [&clicks] { ++clicks; });
    const Vector2 onLaunch = CentreOf(launch.gameObject());
    Dialogues().StartDialoguesWithString("safeBack");
    const size_t lines = Dialogues().currentDialogues.size();
    // The count includes the press that ends the dialogue. That one is the delicate case: the
    // dialogue is over by the time it has been handled, yet it must not click the button either.
    for (size_t i = 0; i < lines; ++i)
        Press(onLaunch);
    EXPECT_EQ(ended["safeBack"], 1) << "the presses on the button read the dialogue through";
    EXPECT_EQ(clicks, 0);
    Press(onLaunch);
    EXPECT_EQ(clicks, 1) << "the button works once the dialogue is over";
}

TEST_F(DialoguePanelTest, EndPanelsAppearOnTheDialoguesCanvasAtItsOrigin)
{
    Resources::RegisterTemplate("Prefab/UI/TestEndPanel", [](GameObject& root) {
        root.AddComponent<RectTransform>();
        // A position away from the origin in the template proves that spawning resets it; a
        // template already at zero would pass either way.
        root.transform().localPosition = {300, -200, 0};
    });
    GameObject* panel = Dialogues().SpawnOnCanvas("Prefab/UI/TestEndPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().parent(), Dialogues().transform().parent());
    EXPECT_EQ(panel->transform().localPosition, Vector3::zero());
    // The missing template is expected to give null. The captured output is discarded, so the test
    // makes no claim about a message.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Dialogues().SpawnOnCanvas("Prefab/UI/NoSuchPanel"), nullptr);
    testing::internal::GetCapturedStderr();
}

} // namespace
