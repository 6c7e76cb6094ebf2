/*
 * Checks how the game picks its language from the system's locales, and that a choice once saved
 * outlasts later starts and a new voyage. The first test feeds locale lists straight to
 * LanguageManager. The others start the real scene through Start, which sets the locales and
 * builds the scene again, then compare the static option, the saved file and the text of labels on
 * screen.
 */
#include "../panels/PanelSceneFixture.h"
#include "options/LanguageManager.h"
#include "options/OptionsManager.h"
#include "panels/EmptyDataPanel.h"
#include "panels/GameEndPanel.h"
#include "persistence/SaveSystem.h"
#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(LanguageForLocalesTest, TheFirstChineseOrEnglishLocaleChoosesTheLanguage)
{
    struct Case {
        std::vector<std::string> locales;
        int language;
    };
    // The list is read in order and the first Chinese or English entry decides, so en_GB before
    // zh_CN gives 0 and fr_FR before zh_TW gives 2; with neither the answer is 0. For Chinese a
    // script outranks the region: zh_Hant_CN is 2 and zh_Hans_HK is 1. Without a script TW, HK and
    // MO give 2, anything else 1. Letter case, either separator and an encoding suffix make no
    // difference.
    const Case cases[] = {
        {{"en_US"}, 0},
        {{"en"}, 0},
        {{"zh_CN"}, 1},
        {{"zh_SG"}, 1},
        {{"zh"}, 1},
        {{"zh-Hans"}, 1},
        {{"zh_Hans_HK"}, 1},
        {{"zh_TW"}, 2},
        {{"zh_HK"}, 2},
        {{"zh_MO"}, 2},
        {{"zh-Hant"}, 2},
        {{"zh_Hant_CN"}, 2},
        {{"ZH_tw"}, 2},
        {{"zh_TW.UTF-8"}, 2},
        {{"fr_FR"}, 0},
        {{"C"}, 0},
        {{""}, 0},
        {{}, 0},
        {{"fr_FR", "zh_TW"}, 2},
        {{"ja_JP", "de_DE", "zh_CN"}, 1},
        {{"en_GB", "zh_CN"}, 0},
        {{"zh_HK", "en_US"}, 2},
    };
    for (const Case& c : cases) {
        std::string named;
        for (const std::string& locale : c.locales)
            named += locale + " ";
        // Adds the list to any failure message, since the loop would otherwise not say which case
        // failed.
        SCOPED_TRACE(named);
        EXPECT_EQ(LanguageManager::LanguageIndexForLocales(c.locales), c.language);
    }
}

// The real scene started from a data folder without options, on systems of several languages.
class FirstStartLanguageTest : public PanelSceneFixture {
protected:
    void TearDown() override
    {
        // The index is static and would carry over into the next test. GetLanguage follows so that
        // LanguageManager takes up the default as well.
        OptionsManager::languageIndex = OptionsManager::defaultLanguageIndex;
        LanguageManager::GetLanguage();
        PanelSceneFixture::TearDown();
    }
    // A start of the game: a new process's scene, its first frame.
    void Start(const std::vector<std::string>& locales)
    {
        // The locales have to be in place before the scene starts, because that is when a missing
        // options file makes the game ask for them.
        Application::SetPreferredLocales(locales);
        Restart();
        Load();
    }
    // Reads the file again rather than the static option. Without a file it falls back to the
    // index of a fresh OptionsData.
    static int32_t Saved() { return SaveSystem::LoadOptionsData().value_or(OptionsData()).languageIndex; }
    // What the keyed label named `name` should read in the language of `index`.
    static std::string TextIn(const std::string& key, int32_t index)
    {
        // An index without a language throws here and fails the test, while a key without a text
        // gives "?", which does not match a real label.
        return LanguageManager::GetText(key, LanguageManager::LanguageName(index).value()).value_or("?");
    }
    std::string Shown(const std::string& name) { return Named(name).GetComponent<Text>()->text; }
};

TEST_F(FirstStartLanguageTest, AFirstStartSpeaksTheSystemsLanguageFromItsFirstFrameAndLaterStartsKeepIt)
{
    struct Case {
        const char* system;
        std::vector<std::string> locales;
        int32_t language;
    };
    const Case cases[] = {
        {"an English desktop", {"en_US"}, 0},
        {"a desktop in Taiwan", {"zh_TW"}, 2},
        {"a desktop in mainland China", {"zh_CN"}, 1},
        {"a French desktop", {"fr_FR"}, 0},
    };
    // Labels of the first frame (the wallet's caption) and of the options, by their text keys.
    const std::pair<const char*, const char*> labels[] = {{"DiamondCaption", "hud_diamondReading"},
                                                          {"OptionsTitle", "options_title"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        SaveSystem::Flush(); // the last start's save reaches the disk before the file goes
        std::filesystem::remove(saveDir / "options.fun");
        testing::internal::CaptureStderr();
        // Logging is switched on just for this start, because the line about the system's
        // preference is checked below.
        SetLogQuiet(false);
        Start(c.locales);
        SetLogQuiet(true);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(OptionsManager::languageIndex, c.language);
        EXPECT_EQ(Saved(), c.language) << "options.fun is written at once";
        EXPECT_NE(log.find("no saved options: the system prefers " + c.locales.front()), std::string::npos) << log;
        // The labels are read with no further frame run after Start, so a text that changed its
        // language later would fail.
        for (const auto& [label, key] : labels)
            EXPECT_EQ(Shown(label), TextIn(key, c.language)) << label;

        // The next start, whatever the system says now, speaks the file's language.
        Start({c.language == 0 ? "zh_HK" : "en_US"});
        // The second start was given locales that would choose another language: zh_HK (2) where 0
        // is saved, and en_US (0) where 1 or 2 is saved. Keeping c.language therefore shows that
        // the file won.
        EXPECT_EQ(OptionsManager::languageIndex, c.language);
        EXPECT_EQ(Shown("OptionsTitle"), TextIn("options_title", c.language));
    }
}

TEST_F(FirstStartLanguageTest, ANewVoyageKeepsTheLanguageThePlayerChose)
{
    // The system asks for language 1 and the player then picks 0, so a new voyage that consulted
    // the system again would show up as 1.
    Start({"zh_CN"});
    OpenOptions();
    Press(CentreOf(Named("LanguageButton0")));
    Press(CentreOf(Named("OptionsCloseButton")));
    ASSERT_EQ(OptionsManager::languageIndex, 0);

    // This reference belongs to the scene that the confirmed new voyage replaces, so it must not
    // be used after that press.
    GameEndPanel& end = *Dialogues().SpawnOnCanvas(GameEndPanel::templatePath)->GetComponent<GameEndPanel>();
    ASSERT_TRUE(Rig().FramesUntil([&] { return end.thisGameEndState == GameEndStateEnum::Settlement; }, 600));
    Press(ScreenMiddle());
    // Waits for the slide to finish, since the press is aimed at where the button is at that
    // moment.
    Frames(GameEndPanel::slideSeconds + 0.2f);
    Press(CentreOf(end.newRoundButton->gameObject()));
    EmptyDataPanel* confirm = FindObjectOfType<EmptyDataPanel>();
    // The first button only opens a confirmation; the data is emptied by the button on that panel.
    ASSERT_NE(confirm, nullptr);
    Press(CentreOf(confirm->emptyDataButton->gameObject()));
    Frame();

    // The end panel was part of the old scene, so its absence shows that the checks below read
    // freshly built labels.
    EXPECT_EQ(FindObjectOfType<GameEndPanel>(), nullptr) << "the scene was built again";
    EXPECT_EQ(OptionsManager::languageIndex, 0);
    EXPECT_EQ(Saved(), 0);
    EXPECT_EQ(Shown("OptionsTitle"), TextIn("options_title", 0));
    EXPECT_EQ(Shown("DiamondCaption"), TextIn("hud_diamondReading", 0));
}

} // namespace
