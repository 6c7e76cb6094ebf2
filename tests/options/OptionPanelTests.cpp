/*
 * Works the options panel of the loaded scene with presses and keys, then compares the static
 * option values, what the widgets show and what is on disk. Options go to options.fun through
 * SaveSystem; the window, low-power and accessibility settings go to a file of their own through
 * WindowSettings. A second Load() within a test plays the part of a restart. WindowSettings also
 * keeps its values in memory, so ReadAgain() has to come before that Load() if the file is to be
 * what is tested.
 */
#include "../panels/PanelSceneFixture.h"
#include "economy/ColorManagerObject.h"
#include "economy/ColorManagerPalette.h"
#include "economy/UpdateManager.h"
#include "options/AccessOptions.h"
#include "options/LanguageManager.h"
#include "options/OptionPanel.h"
#include "options/OptionsManager.h"
#include "panels/EmptyDataPanel.h"
#include "panels/MainCanvas.h"
#include "persistence/OptionsData.h"
#include "persistence/SaveSystem.h"
#include "engine/app/Application.h"
#include "engine/app/WindowSettings.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Camera.h"
#include "engine/core/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The options panel of the real scene, worked with presses on its widgets.
class OptionPanelTest : public PanelSceneFixture {
protected:
    // Both helpers look the object up on every call, so they still give the right one after a
    // second Load().
    static OptionPanel& Panel() { return *OptionPanel::instance; }
    static OptionsManager& Options() { return *FindObjectOfType<OptionsManager>(true); }
    // A press on a slider at `fraction` of its length.
    void Slide(const Slider& slider, float fraction)
    {
        const UiPlacement at = UiLayout::Place(*slider.GetComponent<RectTransform>());
        // On a slider from local x -100 to 100, a fraction of 0.25 gives -50. The point is worked
        // out in local space at half height and only then taken to the screen, so the scale of the
        // canvas doesn't matter.
        const float x = at.localMin.x + (at.localMax.x - at.localMin.x) * fraction;
        Press(at.ToScreen({x, (at.localMin.y + at.localMax.y) / 2}));
    }
    static OptionsData Saved()
    {
        // GoogleTest's fatal assertions can't be used in a function that returns a value. A
        // missing file is therefore recorded as a failure and the defaults are returned, instead
        // of reading an empty optional.
        std::optional<OptionsData> data = SaveSystem::LoadOptionsData();
        EXPECT_TRUE(data.has_value()) << "options.fun is written";
        return data.value_or(OptionsData());
    }
};

TEST_F(OptionPanelTest, EscapeOpensAndClosesThePanelTheOptionsButtonOpensItAndItsCloseButtonClosesIt)
{
    Load();
    EXPECT_FALSE(Panel().isShown()) << "closed at the start";
    OpenOptions();
    // Pressed but not released, so the key stays down over the next two frames: the first closes
    // the panel and the second must leave it closed.
    Input::PressKey(KeyCode::Escape);
    Frame();
    EXPECT_FALSE(Panel().isShown()) << "Escape closes what it opened";
    Frame();
    EXPECT_FALSE(Panel().isShown()) << "a key held down acts once";
    // The key has to come up before a later Escape can count as a new press.
    Input::ReleaseKey(KeyCode::Escape);
    Frame();
    Press(CentreOf(Named("OptionsButton")));
    EXPECT_TRUE(Panel().isShown());
    Key(KeyCode::Escape);
    EXPECT_FALSE(Panel().isShown()) << "also when the button opened it";
    Press(CentreOf(Named("OptionsButton")));
    Press(CentreOf(Named("OptionsCloseButton")));
    EXPECT_FALSE(Panel().isShown());
}

TEST_F(OptionPanelTest, TheWidgetsOnTheTreesSideStepAsideWhileTheUpgradeTreeIsOpen)
{
    Land();
    GameObject& button = Named("OptionsButton");
    GameObject& relics = Named("RelicManager");
    GameObject& bars = *MainCanvas::instance->weaponDamageSliderManager;
    // Kept for the end of the test, since the relics need not be built at scale 1.
    const float relicScale = relics.transform().localScale.x;
    // Measured while the button has its full size. The same spot is pressed again while it is
    // shrunk to nothing and once more after it has returned.
    const Vector2 where = CentreOf(button);
    UpdateManager::instance->ShowPanel();
    // The scales are checked only after this wait, which gives the change time to finish.
    Frames(0.5f);
    EXPECT_EQ(button.transform().localScale.x, 0) << "the tree's roots lie under it";
    EXPECT_EQ(relics.transform().localScale.x, 0);
    EXPECT_EQ(bars.transform().localScale.x, 0);
    Press(where);
    EXPECT_FALSE(Panel().isShown());
    OpenOptions();
    Press(CentreOf(Named("OptionsCloseButton")));

    UpdateManager::instance->HidePanel();
    Frames(0.5f);
    EXPECT_FLOAT_EQ(button.transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(relics.transform().localScale.x, relicScale) << "back at the scale it was built at";
    EXPECT_FLOAT_EQ(bars.transform().localScale.x, 1);
    Press(where);
    EXPECT_TRUE(Panel().isShown());
}

TEST_F(OptionPanelTest, WhileClosedThePanelTakesNoPress)
{
    Load();
    // The music switch's place on screen, measured while the panel is open.
    OpenOptions();
    const Vector2 where = CentreOf(Options().bgmOnToggle->gameObject());
    Press(CentreOf(Named("OptionsCloseButton")));
    ASSERT_FALSE(Panel().isShown());
    // The option is a static, so the test compares it with its value before the press and assumes
    // neither on nor off.
    const bool before = OptionsManager::bgmOn;
    Press(where);
    EXPECT_EQ(OptionsManager::bgmOn, before);
}

// Ties together the three places where one switch shows: the widget and the saved field as member
// pointers, the live option as a plain pointer because it is static. One loop can then test all
// four switches.
struct SwitchCase {
    const char* what;
    Handle<Toggle> OptionsManager::*toggle;
    bool* value;
    bool OptionsData::*stored;
};

TEST_F(OptionPanelTest, EachSwitchFlipsItsOptionAndSavesItAtOnce)
{
    const SwitchCase cases[] = {
        {"music", &OptionsManager::bgmOnToggle, &OptionsManager::bgmOn, &OptionsData::bgmOn},
        {"damage numbers", &OptionsManager::damageValueTextOnToggle, &OptionsManager::damageValueTextOn,
         &OptionsData::damageValueTextOn},
        {"effects", &OptionsManager::effectOnToggle, &OptionsManager::effectOn, &OptionsData::effectOn},
        {"camera shake", &OptionsManager::camShakeOnToggle, &OptionsManager::camShakeOn, &OptionsData::camShakeOn},
    };
    Load();
    OpenOptions();
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The member pointer picks the handle from the options object, and the outer star gives
        // the toggle behind it.
        Toggle& toggle = *(Options().*c.toggle);
        const bool before = *c.value;
        EXPECT_EQ(toggle.isOn, before) << "the switch shows the option";
        Press(CentreOf(toggle.gameObject()));
        EXPECT_EQ(*c.value, !before);
        EXPECT_EQ(Saved().*c.stored, !before);
        // The second press tests the way back and leaves the static option as it was found.
        Press(CentreOf(toggle.gameObject()));
        EXPECT_EQ(*c.value, before);
        EXPECT_EQ(Saved().*c.stored, before);
    }
}

TEST_F(OptionPanelTest, TheVolumeSliderSetsTheMixersEffectLevelInDecibels)
{
    Load();
    EXPECT_FLOAT_EQ(AudioMixer::GetFloat("effectVolume"), -5) << "the default volume at the first activation";
    OpenOptions();
    const struct {
        float fraction;
        float volume;
        float decibels;
    } cases[] = {{0.01f, 0, -80}, {0.99f, 1, 20}, {0.5f, 0.5f, -30}};
    // The presses fall just inside the two ends of the slider, so the volume may be off by 0.03.
    // On a scale of 100 dB that is the 3 dB allowed for the mixer.
    for (const auto& c : cases) {
        Slide(*Options().audioVolumeValueSlider, c.fraction);
        EXPECT_NEAR(OptionsManager::audioVolumeValue, c.volume, 0.03f);
        EXPECT_NEAR(AudioMixer::GetFloat("effectVolume"), c.decibels, 3);
        EXPECT_NEAR(Saved().audioVolumeValue, c.volume, 0.03f);
    }
}

TEST_F(OptionPanelTest, TheViewRangeSliderStaysInItsRangeAndReframesTheCamera)
{
    Load();
    OpenOptions();
    Slide(*Options().viewRangeValueSlider, 0.01f);
    EXPECT_NEAR(OptionsManager::viewRangeValue, OptionsManager::minViewRangeValue, 0.02f);
    // The camera gets time to take up the new range before its size is read; the same is done for
    // the wide end.
    Frames(2);
    const float close = Camera::main()->orthographicSize;
    Slide(*Options().viewRangeValueSlider, 0.99f);
    EXPECT_NEAR(OptionsManager::viewRangeValue, OptionsManager::maxViewRangeValue, 0.02f);
    EXPECT_FLOAT_EQ(Saved().viewRangeValue, OptionsManager::viewRangeValue);
    Frames(2);
    EXPECT_GT(Camera::main()->orthographicSize, close * 1.5f) << "the wider view frames more of the scene";
    // A press can't ask for less than the slider's minimum, so the handler is called directly to
    // test its lower limit.
    Options().ViewRangeSliderChange(-1);
    EXPECT_FLOAT_EQ(OptionsManager::viewRangeValue, OptionsManager::minViewRangeValue)
        << "a value below the range never gives a camera of size 0";
}

TEST_F(OptionPanelTest, ALanguageButtonRelabelsEveryLabelInTheSameFrameAndIsKeptAcrossARestart)
{
    Load();
    OpenOptions();
    // This reference belongs to the first scene. After the second Load() the title is looked up
    // again.
    Text& title = *Named("OptionsTitle").GetComponent<Text>();
    ASSERT_EQ(title.text, "设置");
    Press(CentreOf(Named("LanguageButton0")));
    // No extra frame is run after the press, so a label that was updated only later would be
    // caught here.
    EXPECT_EQ(OptionsManager::languageIndex, 0);
    EXPECT_EQ(title.text, "Options");
    EXPECT_EQ(Saved().languageIndex, 0);
    // The marking colour is read from the label rather than written out here. It only has to
    // differ from white and come back the same after the restart.
    const Color yellow = Options().languageTexts[0]->color;
    EXPECT_EQ(Options().languageTexts[1]->color, Color::White());
    EXPECT_EQ(Options().languageTexts[2]->color, Color::White());
    EXPECT_NE(yellow, Color::White()) << "the chosen language is marked";

    Load();
    EXPECT_EQ(OptionsManager::languageIndex, 0);
    EXPECT_EQ(Named("OptionsTitle").GetComponent<Text>()->text, "Options");
    EXPECT_EQ(Options().languageTexts[0]->color, yellow);
}

TEST_F(OptionPanelTest, ThePauseWhenAwaySwitchIsKeptWithTheWindowsSettingsAndShownAfterARestart)
{
    Load();
    OpenOptions();
    Toggle& away = *Panel().pauseWhenAwayToggle;
    EXPECT_TRUE(away.isOn) << "on at the first start";
    const std::filesystem::path folder = Application::persistentDataPath();
    const auto optionsFile = [&folder] {
        // The first start's defaults may still be on their way to the file.
        SaveSystem::Flush();
        std::ifstream in(folder / "options.fun", std::ios::binary);
        // Reads the whole file byte by byte; the empty braces stand for the end iterator. The
        // result can be compared exactly with a later reading.
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Taken just before the press, so any byte that the switch changed in options.fun would show
    // in the comparison below.
    const std::string before = optionsFile();
    Press(CentreOf(away.gameObject()));
    // Current() is the copy in memory and Read(file) what is on disk; both are checked because
    // either could be right without the other.
    EXPECT_FALSE(WindowSettings::Current().pauseWhenAway);
    const std::filesystem::path file = folder / WindowSettings::fileName;
    EXPECT_FALSE(WindowSettings::Read(file).pauseWhenAway) << "written at once";
    EXPECT_EQ(optionsFile(), before) << "options.fun keeps its format";

    // Without this the new scene could take the value from memory, and the test would say nothing
    // about the file.
    WindowSettings::ReadAgain();
    Load();
    EXPECT_FALSE(Panel().pauseWhenAwayToggle->isOn);
    OpenOptions();
    Press(CentreOf(Panel().pauseWhenAwayToggle->gameObject()));
    EXPECT_TRUE(WindowSettings::Read(file).pauseWhenAway);
}

TEST_F(OptionPanelTest, TheLowPowerButtonsStepThroughTheirChoicesAndKeepThemWithTheWindowsSettings)
{
    Load();
    OpenOptions();
    // The labels expected in the table are English, so that language is chosen first.
    Press(CentreOf(Named("LanguageButton0")));
    const std::filesystem::path file = std::filesystem::path(Application::persistentDataPath()) / WindowSettings::fileName;
    // Each row names a button, the setting it steps and the label that shows it. There are three
    // choices and four presses, so the last one proves that the steps go round: the scale runs
    // from 100 to 75, 50, 100 and 75 again.
    const struct {
        const char* button;
        int WindowSettings::*setting;
        Handle<Text> OptionPanel::*label;
        std::vector<std::pair<int, std::string>> steps; // after each press: the setting and the label
    } rows[] = {
        {"FrameCapButton", &WindowSettings::frameCap, &OptionPanel::frameCapText,
         {{60, "60 FPS"}, {30, "30 FPS"}, {0, "Screen FPS"}, {60, "60 FPS"}}},
        {"RenderScaleButton", &WindowSettings::renderScale, &OptionPanel::renderScaleText,
         {{75, "Scale 75 %"}, {50, "Scale 50 %"}, {100, "Scale 100 %"}, {75, "Scale 75 %"}}},
    };
    EXPECT_EQ(Panel().frameCapText->text, "Screen FPS") << "the display's rate at the first start";
    EXPECT_EQ(Panel().renderScaleText->text, "Scale 100 %");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        for (const auto& [value, label] : row.steps) {
            Press(CentreOf(Named(row.button)));
            EXPECT_EQ(WindowSettings::Current().*row.setting, value);
            EXPECT_EQ(WindowSettings::Read(file).*row.setting, value) << "written at once";
            EXPECT_EQ(((Panel().*row.label))->text, label);
        }
    }

    // The loop has left the frame cap at 60, so two presses take it through 30 to 0, the display's
    // own rate. The label must now be in the newly chosen language.
    Press(CentreOf(Named("LanguageButton1")));
    Press(CentreOf(Named("FrameCapButton")));
    Press(CentreOf(Named("FrameCapButton")));
    EXPECT_EQ(Panel().frameCapText->text, "屏幕帧率") << "in the language chosen";

    WindowSettings::ReadAgain();
    Load();
    EXPECT_EQ(Panel().frameCapText->text, "屏幕帧率");
    // 75 is where the loop above left the scale. The Chinese wording shows that the language came
    // back too.
    EXPECT_EQ(Panel().renderScaleText->text, "画质 75 %") << "kept across a restart";
}

TEST_F(OptionPanelTest, ChangedOptionsAreShownOnTheWidgetsAfterARestart)
{
    Load();
    OpenOptions();
    Press(CentreOf(Options().camShakeOnToggle->gameObject()));
    Slide(*Options().audioVolumeValueSlider, 0.25f);
    // The volume that the press really gave is kept, because the exact pixel decides it and it
    // need not be 0.25.
    const float volume = OptionsManager::audioVolumeValue;
    // Both statics are changed without saving. If Load() kept values from memory, the shake would
    // be on and the volume 0.9, so the checks below can tell the two sources apart.
    OptionsManager::camShakeOn = true;
    OptionsManager::audioVolumeValue = 0.9f;
    Load();
    EXPECT_FALSE(OptionsManager::camShakeOn) << "the file, not the process, decides";
    EXPECT_FALSE(Options().camShakeOnToggle->isOn);
    EXPECT_FLOAT_EQ(OptionsManager::audioVolumeValue, volume);
    EXPECT_FLOAT_EQ(Options().audioVolumeValueSlider->value(), volume);
    EXPECT_FLOAT_EQ(AudioMixer::GetFloat("effectVolume"), OptionsManager::EffectDecibels(volume));
}

TEST_F(OptionPanelTest, EraseAsksFirstThenResetsTheOptionsToTheDefaultsButKeepsTheLanguage)
{
    Load();
    OpenOptions();
    // Language and effects are both changed from their starting values, so that the erase has one
    // option to reset and one to spare.
    Press(CentreOf(Named("LanguageButton2")));
    Press(CentreOf(Options().effectOnToggle->gameObject()));
    ASSERT_FALSE(OptionsManager::effectOn);
    Press(CentreOf(Named("OptionsEraseButton")));
    EXPECT_FALSE(Panel().isShown()) << "the options close under the confirmation";
    EmptyDataPanel* confirm = FindObjectOfType<EmptyDataPanel>();
    ASSERT_NE(confirm, nullptr);
    // The erase button has only opened the question so far. The value must stay as it is until the
    // second button is pressed.
    EXPECT_FALSE(OptionsManager::effectOn) << "nothing is erased before the confirmation";
    Press(CentreOf(confirm->emptyDataButton->gameObject()));
    Frame();
    EXPECT_TRUE(OptionsManager::effectOn);
    EXPECT_TRUE(Saved().effectOn);
    EXPECT_EQ(OptionsManager::languageIndex, 2) << "the player still reads traditional Chinese";
    EXPECT_EQ(Saved().languageIndex, 2);
    // The expected title comes from the text table. A missing text would be an empty optional,
    // which never equals a string, so the check can't pass by accident.
    EXPECT_EQ(Named("OptionsTitle").GetComponent<Text>()->text,
              LanguageManager::GetText("options_title", "chineseTraditional"));
}

TEST_F(OptionPanelTest, TheQuitButtonQuits)
{
    Load();
    OpenOptions();
    // A request left from earlier would let the test pass without the button. The second clearing
    // keeps this request from reaching tests that run later in the same process.
    Application::ClearQuit();
    Press(CentreOf(Named("OptionsQuitButton")));
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::ClearQuit();
}

} // namespace

TEST_F(OptionPanelTest, TheAccessibilityPageKeepsItsChoicesWithTheWindowsSettingsAndAppliesThemAtOnce)
{
    Load();
    OpenOptions();
    // ClickOn reports whether the click could be made, and the assertion stops the test here if
    // the page was never turned.
    ASSERT_TRUE(Rig().ClickOn("OptionsAccessButton"));
    EXPECT_FALSE(Panel().optionsBoard->activeSelf()) << "the page turns";
    // Valid until the second Load(); after that the test fetches the new scene's object as
    // `again`.
    const AccessOptions& access = *FindObjectOfType<AccessOptions>(true);
    EXPECT_FALSE(access.colorBlindToggle->isOn);
    EXPECT_FALSE(access.reducedMotionToggle->isOn);
    // The width on screen of the HUD's options button.
    const auto width = [this] {
        // Found by name on every call, so the same lambda also measures the button of the scene
        // loaded later. The absolute value makes the direction of the screen axis irrelevant.
        const UiPlacement at = UiLayout::Place(*runtime->scene().Find("OptionsButton")->GetComponent<RectTransform>());
        return std::abs(at.ToScreen(at.localMax).x - at.ToScreen(at.localMin).x);
    };
    // Measured before the scale changes. It serves as the base for the 150 % check and for the
    // return to normal near the end.
    const float normalWidth = width();

    Press(CentreOf(access.colorBlindToggle->gameObject()));
    Press(CentreOf(access.reducedMotionToggle->gameObject()));
    ASSERT_TRUE(Rig().ClickOn("ScaleButton2"));
    Frame();
    const ColorManagerObject& tree = *ColorManagerObject::instance;
    EXPECT_EQ(tree.upgradeMoneyEnoughColor, ColorManagerPalette::safeTree[1]) << "the tree takes the safe colours";
    EXPECT_EQ(tree.upgradeSoldOutColor, ColorManagerPalette::safeTree[3]);
    EXPECT_NEAR(width(), normalWidth * 1.5f, 1) << "the interface is drawn at 150 %";
    // The third button carries index 2 and stands for 150 %; the first must lose its mark at the
    // same time.
    EXPECT_EQ(access.scaleLabels[2]->color, access.chosenColor);
    EXPECT_EQ(access.scaleLabels[0]->color, access.otherColor);
    const std::filesystem::path file = Application::persistentDataPath() / std::filesystem::path(WindowSettings::fileName);
    // Read from disk once, straight after the clicks, so the three checks that follow speak of the
    // file and not of memory.
    const WindowSettings written = WindowSettings::Read(file);
    EXPECT_TRUE(written.colorBlindPalette) << "written at once";
    EXPECT_TRUE(written.reducedMotion);
    EXPECT_EQ(written.interfaceScale, 150);

    WindowSettings::ReadAgain();
    Load();
    const AccessOptions& again = *FindObjectOfType<AccessOptions>(true);
    EXPECT_TRUE(again.colorBlindToggle->isOn) << "kept across a restart";
    EXPECT_TRUE(again.reducedMotionToggle->isOn);
    EXPECT_EQ(again.scaleLabels[2]->color, again.chosenColor);
    OpenOptions();
    EXPECT_TRUE(Panel().optionsBoard->activeSelf()) << "the panel opens on the options";
    ASSERT_TRUE(Rig().ClickOn("OptionsAccessButton"));
    // The switch came back on after the restart, so this press turns it off and the tree has to
    // drop the safe colours.
    Press(CentreOf(again.colorBlindToggle->gameObject()));
    ASSERT_TRUE(Rig().ClickOn("ScaleButton0"));
    Frame();
    EXPECT_EQ(ColorManagerObject::instance->upgradeMoneyEnoughColor, Color::Hex(0x6BE38A)) << "the authored colours return";
    // ScaleButton0 brings back the width measured at the start, within one pixel of rounding.
    EXPECT_NEAR(width(), normalWidth, 1);
    ASSERT_TRUE(Rig().ClickOn("AccessBackButton"));
    EXPECT_TRUE(Panel().optionsBoard->activeSelf());
    EXPECT_FALSE(Panel().accessBoard->activeSelf());
    // Current() gives a reference, so this overwrites the settings in memory with the defaults.
    // Reduced motion is still on at this point and would otherwise stay on for later tests in the
    // process.
    WindowSettings::Current() = WindowSettings();
}
