/*
 * Checks buttons, toggles, sliders and text fields by driving them with simulated pointer and
 * keyboard input on a headless screen. Each fixture builds a scene through its rig, keeps raw
 * pointers to the widgets in it, and records listener calls in its own members. A test then
 * alternates input steps with checks on widget state and on the recorded calls, so the order of
 * steps within a test matters. Pointer positions are in screen pixels, which equal canvas units at
 * the default 1280 by 720 size. Time scale and the text input switch are process-wide, so tests
 * that change them put them back.
 */
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/core/Time.h"
#include "engine/ui/Toggle.h"
#include "UiTestRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The click listener holds a reference to `clicks`, so the rig is declared after it and is
// destroyed first.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rig.Load([this](Scene& s) {
            GameObject& canvas = UiTestRig::AddCanvas(s);
            // Covers x 540 to 740 and y 320 to 400. The tests' resting point at (100, 600) misses
            // both this button and the other image.
            button = &UiTestRig::AddButton(s, canvas, "ok", {640, 360}, {200, 80}, clicks);
            other = UiTestRig::AddImage(s, canvas, "other", {100, 100}, {50, 50}).GetComponent<Image>();
        });
    }
    // Enough frames for any tint fade to finish.
    void Settle()
    {
        for (int i = 0; i < 10; ++i)
            rig.Frame();
    }
    Button* button = nullptr;
    Image* other = nullptr;
    int clicks = 0;
    UiTestRig rig;
};

TEST_F(ButtonTest, TintFollowsTheState)
{
    const Vector2 over{640, 360}, away{100, 600};
    rig.MoveTo(away);
    Settle();
    EXPECT_EQ(button->CurrentTint(), button->normalColor);
    rig.MoveTo(over);
    Settle();
    EXPECT_EQ(button->CurrentTint(), button->highlightedColor);
    rig.Press(over);
    Settle();
    EXPECT_EQ(button->CurrentTint(), button->pressedColor);
    // The button is still held here. Leaving shows the normal tint without forgetting the press,
    // so coming back shows the pressed tint again with no new press.
    rig.MoveTo(away);
    Settle();
    EXPECT_EQ(button->CurrentTint(), button->normalColor) << "pressed only while the pointer is over it";
    rig.MoveTo(over);
    Settle();
    EXPECT_EQ(button->CurrentTint(), button->pressedColor);
    // The pointer has not left, so a release falls back to the highlighted tint and not to the
    // normal one.
    rig.Release(over);
    Settle();
    EXPECT_EQ(button->CurrentTint(), button->highlightedColor);
    button->interactable = false;
    Settle();
    EXPECT_EQ(button->CurrentTint(), button->disabledColor);
}

TEST_F(ButtonTest, TintFadesOverUnscaledTime)
{
    // The time scale outlives this test, so it is set back to 1 at the end. The checks between are
    // EXPECTs, which do not return early and so cannot skip that.
    Time::SetTimeScale(0);
    rig.MoveTo({640, 360});
    // Read straight after the move, while the fade is under way: red must lie strictly between the
    // two tints. This relies on the fade lasting longer than the move step.
    float r = button->CurrentTint().r;
    EXPECT_LT(r, button->normalColor.r);
    EXPECT_GT(r, button->highlightedColor.r);
    Settle();
    EXPECT_EQ(button->CurrentTint(), button->highlightedColor) << "the fade runs while the game is paused";
    Time::SetTimeScale(1);
}

TEST_F(ButtonTest, TintIsAMultiplierOnTheTargetImageOnly)
{
    Image& image = *button->targetGraphic;
    image.color = Color::Hex(0xff8000);
    rig.Press({640, 360});
    Settle();
    EXPECT_EQ(image.color, Color::Hex(0xff8000)) << "the game's own colour is kept";
    // The tint is kept apart from the image's colour and looked up per image, so an image that no
    // button targets reports white, which leaves its colour unchanged.
    EXPECT_EQ(Button::TintOf(image), button->pressedColor);
    EXPECT_EQ(Button::TintOf(*other), Color::White());
}

TEST_F(ButtonTest, AButtonShownAgainUnderThePointerIsHighlightedAgain)
{
    rig.MoveTo({640, 360});
    button->gameObject().SetActive(false);
    // A frame passes while the button is hidden and the pointer stays still. The highlight must
    // therefore come back from where the pointer rests, not from a new move.
    rig.Frame();
    button->gameObject().SetActive(true);
    Settle();
    EXPECT_EQ(button->CurrentTint(), button->highlightedColor);
}

TEST_F(ButtonTest, ANonInteractableButtonIgnoresClicks)
{
    button->interactable = false;
    rig.Click({640, 360});
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    // The same click now counts, which proves that the position was right and that only the flag
    // blocked the first one.
    rig.Click({640, 360});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AButtonHiddenWhilePressedComesBackInItsNormalState)
{
    rig.Press({640, 360});
    button->gameObject().SetActive(false);
    // The release happens while the button is hidden, so it cannot clear the pressed state in the
    // usual way. The state must not survive the hiding, and the release must not count as a click.
    rig.Release({640, 360});
    rig.MoveTo({100, 600});
    button->gameObject().SetActive(true);
    Settle();
    EXPECT_EQ(button->CurrentTint(), button->normalColor);
    EXPECT_EQ(clicks, 0);
}

class ToggleTest : public ::testing::Test {
protected:
    // A switch without an image of its own: a background and a check mark as children.
    void Build(bool authoredOn)
    {
        // The root has no image, so a click lands on a child image and has to reach the toggle on
        // the parent. Both children are centred at (30, 30), the middle of the 60 by 60 root.
        rig.Load([this, authoredOn](Scene& s) {
            GameObject& canvas = UiTestRig::AddCanvas(s);
            GameObject& root = UiTestRig::AddBox(s, canvas, "sound", {640, 360}, {60, 60});
            UiTestRig::AddImage(s, root, "background", {30, 30}, {60, 60});
            check = &UiTestRig::AddImage(s, root, "check", {30, 30}, {40, 40});
            toggle = &root.AddComponent<Toggle>();
            // Assigned directly, before Awake runs, as an authored value would be. Showing or
            // hiding the check mark is left to the toggle.
            toggle->isOn = authoredOn;
            toggle->graphic = check;
            toggle->onValueChanged.AddListener([this](bool on) { notified.push_back(on); });
        });
    }
    Toggle* toggle = nullptr;
    GameObject* check = nullptr;
    std::vector<bool> notified;
    UiTestRig rig;
};

TEST_F(ToggleTest, ClickFlipsShowsTheGraphicAndNotifies)
{
    Build(false);
    EXPECT_FALSE(check->activeSelf()) << "the authored value is shown from the start";
    rig.Click({640, 360});
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(check->activeSelf());
    // The background spans x 610 to 670 and y 330 to 390, the check mark x 620 to 660 and y 340 to
    // 380, so this point hits the background alone.
    rig.Click({615, 335}); // on the background, outside the check mark
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(check->activeSelf());
    EXPECT_EQ(notified, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, SetIsOnNotifiesOnlyOnAChangeAndWhenAsked)
{
    Build(true);
    EXPECT_TRUE(check->activeSelf());
    toggle->SetIsOn(true);
    EXPECT_TRUE(notified.empty());
    // The second argument turns off the notification only; the value and the check mark still
    // change.
    toggle->SetIsOn(false, false);
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(check->activeSelf());
    EXPECT_TRUE(notified.empty());
    toggle->SetIsOn(true);
    EXPECT_EQ(notified, (std::vector<bool>{true}));
}

TEST_F(ToggleTest, ANonInteractableToggleIgnoresClicks)
{
    Build(false);
    toggle->interactable = false;
    rig.Click({640, 360});
    EXPECT_FALSE(toggle->isOn);
    EXPECT_TRUE(notified.empty());
}

class SliderTest : public ::testing::Test {
protected:
    // A 400-unit wide bar from x = 440 to x = 840, with a fill and a handle.
    void Build(float minValue, float maxValue, bool wholeNumbers)
    {
        // The range is captured by value because Load hands the builder over to the runtime, so it
        // should not refer to Build's parameters.
        rig.Load([=, this](Scene& s) {
            GameObject& bar = UiTestRig::AddImage(s, UiTestRig::AddCanvas(s), "volume", {640, 360}, {400, 20});
            GameObject& fill = UiTestRig::AddImage(s, bar, "fill", {0, 0}, {0, 0});
            fill.GetComponent<RectTransform>()->Stretch();
            GameObject& handle = UiTestRig::AddImage(s, bar, "handle", {0, 0}, {20, 30});
            // Both anchors share one x, so the handle keeps its 20-unit width while the slider
            // moves that x along the bar.
            handle.GetComponent<RectTransform>()->anchorMin = handle.GetComponent<RectTransform>()->anchorMax = {0, 0.5f};
            slider = &bar.AddComponent<Slider>();
            slider->minValue = minValue;
            slider->maxValue = maxValue;
            slider->wholeNumbers = wholeNumbers;
            slider->fillRect = fill.GetComponent<RectTransform>();
            slider->handleRect = handle.GetComponent<RectTransform>();
            slider->onValueChanged.AddListener([this](float v) { notified.push_back(v); });
        });
    }
    // The fill's right anchor is a fraction of the bar's width, so it equals (value - min) / (max
    // - min).
    float FillEnd() const { return slider->fillRect->anchorMax.x; }
    Slider* slider = nullptr;
    std::vector<float> notified;
    UiTestRig rig;
};

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer)
{
    Build(0, 1, false);
    EXPECT_FLOAT_EQ(FillEnd(), 0);
    // (540 - 440) / 400 = 0.25 of the range.
    rig.Press({540, 360});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(FillEnd(), 0.25f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.25f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMax.x, 0.25f);
    rig.MoveTo({740, 500}); // dragging keeps working off the bar
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    rig.MoveTo({1000, 360});
    EXPECT_FLOAT_EQ(slider->value(), 1) << "clamped at the right end";
    rig.MoveTo({100, 360});
    EXPECT_FLOAT_EQ(slider->value(), 0) << "clamped at the left end";
    // (640 - 440) / 400 = 0.5. If the slider still followed the pointer, the move to x = 800 would
    // give 0.9.
    rig.Release({640, 360});
    rig.MoveTo({800, 360});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "the release position counts, then it stops following";
    EXPECT_EQ(notified, (std::vector<float>{0.25f, 0.75f, 1, 0, 0.5f}));
}

TEST_F(SliderTest, WholeNumbersRoundAndRepeatedValuesDoNotNotify)
{
    Build(0, 10, true);
    // 0.33 of a range of 10 is 3.3, which rounds to 3; the fill shows the rounded value, 0.3.
    // Next, 3.4 rounds to 3 again and stays silent, 3.6 becomes 4, and the release at the same
    // spot adds nothing.
    rig.Press({440 + 400 * 0.33f, 360});
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_FLOAT_EQ(FillEnd(), 0.3f);
    rig.MoveTo({440 + 400 * 0.34f, 360});
    rig.MoveTo({440 + 400 * 0.36f, 360});
    EXPECT_FLOAT_EQ(slider->value(), 4);
    rig.Release({440 + 400 * 0.36f, 360});
    EXPECT_EQ(notified, (std::vector<float>{3, 4}));
}

TEST_F(SliderTest, SetValueClampsRoundsAndNotifiesOnChange)
{
    struct Case {
        float minValue, maxValue;
        bool wholeNumbers;
        float input, expected;
    };
    const Case cases[] = {
        {0, 1, false, 0.4f, 0.4f},  {0, 1, false, 1.5f, 1},   {0, 1, false, -2, 0},
        {0, 10, true, 3.4f, 3},     {0, 10, true, 3.6f, 4},   {2, 5, false, 0, 2},
        {0, 1, false, std::numeric_limits<float>::infinity(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // Cleared before Build, so a notification raised while the scene loads would fail the case
        // too.
        notified.clear();
        Build(c.minValue, c.maxValue, c.wholeNumbers);
        // A case may start at its expected value, as with -2 clamped to 0 on a range from 0 to 1.
        // No notification is due then.
        float before = slider->value();
        slider->SetValue(c.input);
        EXPECT_FLOAT_EQ(slider->value(), c.expected);
        EXPECT_FLOAT_EQ(FillEnd(), (c.expected - c.minValue) / (c.maxValue - c.minValue));
        slider->SetValue(c.input);
        EXPECT_EQ(notified, before == c.expected ? std::vector<float>{} : std::vector<float>{c.expected})
            << "only a change notifies, once";
    }
}

TEST_F(SliderTest, NotANumberIsIgnoredAndSilentSetsDoNotNotify)
{
    Build(0, 1, false);
    slider->SetValue(0.6f, false);
    // NaN compares false with any number, so a clamp alone need not catch it. The 0.6 set before
    // it shows that the old value and fill stay as they were.
    slider->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);
    EXPECT_FLOAT_EQ(FillEnd(), 0.6f);
    EXPECT_TRUE(notified.empty());
}

TEST_F(SliderTest, TheAuthoredValueIsShownAndANonInteractableSliderIgnoresThePointer)
{
    rig.Load([this](Scene& s) {
        GameObject& bar = UiTestRig::AddImage(s, UiTestRig::AddCanvas(s), "volume", {640, 360}, {400, 20});
        GameObject& fill = UiTestRig::AddImage(s, bar, "fill", {0, 0}, {0, 0});
        slider = &bar.AddComponent<Slider>();
        // Set before the fill is assigned, so the fill can reach 0.5 only if the slider applies
        // its value on loading.
        slider->SetValue(0.5f, false);
        slider->fillRect = fill.GetComponent<RectTransform>();
        slider->interactable = false;
    });
    EXPECT_FLOAT_EQ(FillEnd(), 0.5f);
    // This press would give (800 - 440) / 400 = 0.9 if the slider reacted.
    rig.Press({800, 360});
    rig.Release({800, 360});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UiEvents::SetTextInputSwitch([this](bool on) { textInput.push_back(on); });
        // Drops whatever was reported while the switch was being installed, so each test starts
        // from an empty list.
        textInput.clear();
        rig.Load([this](Scene& s) {
            GameObject& canvas = UiTestRig::AddCanvas(s);
            field = &AddField(s, canvas, "name", {640, 360});
            second = &AddField(s, canvas, "second", {640, 200});
            // Covers (100, 600), giving the tests something to press that is not a field.
            UiTestRig::AddImage(s, canvas, "elsewhere", {100, 600}, {100, 100});
        });
    }
    // The switch captures this fixture, so it is removed before the fixture is destroyed. Fields
    // that lose focus as the rig goes away no longer report to it.
    void TearDown() override { UiEvents::SetTextInputSwitch(nullptr); }

    // Both fields append to the same two lists, so an entry does not tell which field it came
    // from.
    InputField& AddField(Scene& s, GameObject& canvas, const std::string& name, Vector2 centre)
    {
        GameObject& box = UiTestRig::AddImage(s, canvas, name, centre, {300, 60});
        GameObject& label = UiTestRig::AddBox(s, box, "text", {150, 30}, {280, 50});
        InputField& f = box.AddComponent<InputField>();
        f.textComponent = &label.AddComponent<Text>();
        f.onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        f.onValueChanged.AddListener([this](const std::string& t) { changed.push_back(t); });
        return f;
    }
    std::string Shown() const { return field->textComponent->text; }

    InputField* field = nullptr;
    InputField* second = nullptr;
    std::vector<bool> textInput;
    std::vector<std::string> ended, changed;
    // Last, so that it goes first: fields still focused end their edit into the vectors above.
    UiTestRig rig;
};

TEST_F(InputFieldTest, TypingChineseAndDeletingWorkCharacterByCharacter)
{
    rig.Type("ignored");
    EXPECT_EQ(field->text, "") << "nothing is typed before the field has the focus";
    rig.Click({640, 360});
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(textInput, (std::vector<bool>{true}));
    rig.Type("ab");
    rig.Type("中文");
    EXPECT_EQ(field->text, "ab中文");
    EXPECT_EQ(Shown(), "ab中文");
    rig.Key(KeyCode::Backspace);
    EXPECT_EQ(field->text, "ab中");
    // Three presses remove the remaining characters; the fourth meets an empty text and must not
    // notify. The list below therefore ends with a single empty string. It also shows one
    // notification per Type call, not one per character.
    for (int i = 0; i < 4; ++i)
        rig.Key(KeyCode::Backspace);
    EXPECT_EQ(field->text, "");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(changed, (std::vector<std::string>{"ab", "ab中文", "ab中", "ab", "a", ""}));
    rig.Type("金矿");
    rig.Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"金矿"}));
    EXPECT_EQ(textInput, (std::vector<bool>{true, false}));
    rig.Type("x");
    EXPECT_EQ(field->text, "金矿");
}

TEST_F(InputFieldTest, TheLimitCountsCharactersNotBytes)
{
    field->characterLimit = 3;
    rig.Click({640, 360});
    // Four characters of three bytes each: the first three fit, though they take nine bytes. After
    // the Backspace there is room for one more, so only the x of "xy" is kept.
    rig.Type("一二三四");
    EXPECT_EQ(field->text, "一二三");
    rig.Type("x");
    EXPECT_EQ(field->text, "一二三");
    rig.Key(KeyCode::Backspace);
    rig.Type("xy");
    EXPECT_EQ(field->text, "一二x");
}

TEST_F(InputFieldTest, MalformedBytesAndControlCharactersAreDropped)
{
    rig.Click({640, 360});
    // In UTF-8, FF is never valid, C0 80 is an overlong form of NUL, and E4 B8 is a three-byte
    // character missing its last byte. The literal is split because b and c are hex digits and
    // would otherwise be read as part of the escape before them.
    rig.Type("a\xFF" "b\n\t\xC0\x80" "c\xE4\xB8");
    EXPECT_EQ(field->text, "abc");
}

TEST_F(InputFieldTest, APressElsewhereEndsEditing)
{
    rig.Click({640, 360});
    rig.Type("ore");
    // The press alone ends the edit, before any release.
    rig.Press({100, 600});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"ore"}));
    rig.Release({100, 600});
    // Focusing the field again and leaving without typing still reports the end of an edit, with
    // the unchanged text.
    rig.Click({640, 360});
    rig.Press({5, 5}); // over nothing at all
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"ore", "ore"}));
    rig.Release({5, 5});
}

TEST_F(InputFieldTest, TappingFromOneFieldToAnotherKeepsTextInputOn)
{
    rig.Click({640, 360});
    // Move, press and release are queued directly, so one frame handles them all. Focus passes
    // between the fields within that frame, and the last report to the switch must be on, whatever
    // came before it.
    Input::MovePointer({640, 200});
    Input::PressButton(0);
    Input::ReleaseButton(0);
    rig.Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(second->isFocused());
    ASSERT_FALSE(textInput.empty());
    EXPECT_TRUE(textInput.back());
    rig.Type("b");
    EXPECT_EQ(second->text, "b");
    EXPECT_EQ(field->text, "");
}

TEST_F(InputFieldTest, HidingAFocusedFieldEndsEditing)
{
    rig.Click({640, 360});
    rig.Type("x");
    // No frame runs before the checks, so hiding must end the edit at once.
    field->gameObject().SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
    EXPECT_EQ(textInput, (std::vector<bool>{true, false}));
}

TEST_F(InputFieldTest, TheTextComponentShowsTextSetByTheGame)
{
    // A plain assignment to the member, with no setter to react to it. The field has to pick up
    // the new text within the next frame.
    field->text = "Miner 7";
    rig.Frame();
    EXPECT_EQ(Shown(), "Miner 7");
}

}
