/*
 * Builds the options screen on the HUD: a dimmed full-screen layer with two boards of equal size,
 * the options and the accessibility choices, and a separate layer for the button that opens it.
 * Switch and Track make a row with its widget and return the widget; the caller stores it in a
 * field of OptionsManager, OptionPanel or AccessOptions and binds it to a method of that holder.
 * The listeners added here keep a handle to the holder and test it before the call. The
 * OptionPanel component must exist before the rows and the second board that bind to it, so those
 * are built last.
 */
#include "content/OptionsPanelBuilder.h"

#include "content/CanvasFitter.h"
#include "content/CanvasLabels.h"
#include "content/OptionsBoardFitter.h"
#include "content/PanelBuilding.h"
#include "economy/UpgradePanel.h"
#include "options/AccessOptions.h"
#include "options/OptionPanel.h"
#include "options/OptionsManager.h"
#include "panels/MainCanvas.h"
#include "panels/MainCanvasButtons.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace {

using namespace PanelBuilding;

// Above the HUD and the dialogues, below the erase confirmation.
constexpr int optionsLayer = 65;
// The options button's own layer: over every dialogue and panel (the mode choice 45, the
// dialogues 50, the relic choice 55, the game end 60), so the options open at any moment; under
// the options themselves.
constexpr int optionsButtonLayer = 62;
// Shared by both boards and by their fitters. At 1100 wide it leaves 70 units on each side of a
// 960 unit row.
constexpr Vector2 boardSize{1100, 1080};
constexpr float rowWidth = 960;
constexpr float rowHeight = 88;
// Top of row 0, measured down from the board's top edge. Row n starts at -150 - 88 * n, so row 8,
// the last, starts at -854 and ends at -942; a row 9 would land on the buttons along the bottom
// edge, which reach 144 units up (40 + 104).
constexpr float firstRowY = -150;
constexpr Color shade = Color(0.043f, 0.051f, 0.133f, 0.72f);
constexpr Color trackColor = Color(0.227f, 0.267f, 0.376f, 1);
// The erase and quit buttons stand with their centres at -340 and 340, so they cover -500 to -180
// and 180 to 500. The 300 wide button between them covers -150 to 150, which leaves gaps of 30;
// widening one means moving the others.
constexpr Vector2 wideButton{320, 104};
// Between the erase and the quit buttons.
constexpr Vector2 accessButton{300, 104};

// One row of the board: its caption on the left; the widget goes on the right.
GameObject& Row(GameObject& board, const char* name, int index, const char* key)
{
    GameObject& row = Rect(board, name, {0.5f, 1}, {0, firstRowY - rowHeight * static_cast<float>(index)},
                           {rowWidth, rowHeight})
                          .gameObject();
    // The caption takes 520 of the 960 units, leaving 440 for the widget. A slider needs 408 of
    // them: 400 wide and 8 in from the right edge.
    KeyedLabel(row, "Caption", {0, 0.5f}, {0, 0}, {520, rowHeight}, 40, Palette::text, TextAnchor::MiddleLeft, key);
    return row;
}

// A switch: a box of 84 units with a check mark, pressed anywhere on the box.
Toggle& Switch(GameObject& board, const char* name, int index, const char* key)
{
    GameObject& row = Row(board, name, index, key);
    // Picture turns presses off and keeps the sprite's proportions, so both are reversed here: the
    // well fills its 84 unit square and takes the press. The check mark keeps Picture's setting
    // and lets presses through to the box.
    Image& box = Picture(row, "Toggle", {1, 0.5f}, {-8, 0}, {84, 84}, "Sprites/UI/hudWell");
    box.preserveAspect = false;
    box.raycastTarget = true;
    Image& check = Picture(box.gameObject(), "Checkmark", {0.5f, 0.5f}, {0, 0}, {64, 64}, "Sprites/UI/iconCheck",
                           Palette::diamond);
    Toggle& toggle = box.gameObject().AddComponent<Toggle>();
    toggle.graphic = &check.gameObject();
    return toggle;
}

// A slider: a thin track inside a tall press area (easy to hit with a finger), a fill and a knob.
Slider& Track(GameObject& board, const char* name, int index, const char* key, float minValue, float maxValue)
{
    GameObject& row = Row(board, name, index, key);
    // The area is fully transparent but still a raycast target, so a press is caught over the
    // whole 88 unit height of the row and not just on the 18 unit track.
    Image& area = Picture(row, "Slider", {1, 0.5f}, {-8, 0}, {400, rowHeight}, {}, Color(1, 1, 1, 0));
    area.raycastTarget = true;
    Image& track = Picture(area.gameObject(), "Track", {0.5f, 0.5f}, {0, 0}, {400, 18}, {}, trackColor);
    Image& fill = Picture(track.gameObject(), "Fill", {0, 0.5f}, {0, 0}, {0, 0}, {}, Palette::diamond);
    // The fill is made with no size and then stretched over the track; from there on the slider
    // holds it as its fillRect.
    fill.GetComponent<RectTransform>()->Stretch();
    Image& knob = Picture(area.gameObject(), "Handle", {0, 0.5f}, {0, 0}, {60, 60}, "Sprites/UI/buttonRound");
    // Picture made the pivot equal to the anchor, the knob's left edge. With the pivot back in the
    // middle the knob is centred on its point of the track and does not hang to the right of it.
    knob.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    Slider& slider = area.gameObject().AddComponent<Slider>();
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.fillRect = fill.GetComponent<RectTransform>();
    slider.handleRect = knob.GetComponent<RectTransform>();
    return slider;
}

// The common pressable frame of both boards: the sprite fills the whole rectangle whatever its
// proportions, takes presses, and is the graphic the button acts on. The caption and the listener
// are left to the caller.
Button& BoardButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                    const std::string& sprite)
{
    Image& face = Picture(parent, name, anchor, position, size, sprite);
    face.preserveAspect = false;
    face.raycastTarget = true;
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    return button;
}

// The language buttons carry each language's own name, the same in every language.
void LanguageButtons(GameObject& board, OptionsManager& options)
{
    GameObject& row = Row(board, "Language", 7, "options_language");
    const char* names[] = {"English", "简体中文", "繁體中文"};
    // The names and the placement are both written for three languages: a fourth would read past
    // the end of `names`, and the 2 in the offset below would push it beyond the row's right edge.
    // The right edges for i = 0, 1, 2 are -308, -158 and -8, with 10 units between buttons of 140.
    for (int i = 0; i < OptionsManager::languageCount; ++i) {
        Button& button = BoardButton(row, "LanguageButton" + std::to_string(i), {1, 0.5f},
                                     {-8 - 150.0f * static_cast<float>(2 - i), 0}, {140, 84}, "Sprites/UI/buttonBg");
        Text& label = Label(button.gameObject(), "Label", {0.5f, 0.5f}, {0, 2}, {132, 76}, 30, Color::White(),
                            TextAnchor::MiddleCenter, names[i]);
        // Labels are added in index order, so their order in the list matches the index passed to
        // LanguageButtonClick.
        options.languageTexts.emplace_back(&label);
        // The index is captured by value, since the loop variable is gone by the time of a click.
        BindClick(&button, options, [i](OptionsManager& holder) { holder.LanguageButtonClick(i); });
    }
}

// The low-power row: a button for the frame cap and, right of it, one for the render scale, each
// showing its choice and stepping to the next.
void LowPowerRow(GameObject& board, OptionPanel& panel)
{
    // Each entry pairs a button with the OptionPanel field that receives its label and the method
    // its click calls. The entries run from right to left, as the loop places them, so the render
    // scale comes first and the frame cap ends up on its left.
    const struct {
        const char* name;
        Handle<Text> OptionPanel::*text;
        void (OptionPanel::*click)();
    } buttons[] = {
        {"RenderScaleButton", &OptionPanel::renderScaleText, &OptionPanel::RenderScaleButtonClick},
        {"FrameCapButton", &OptionPanel::frameCapText, &OptionPanel::FrameCapButtonClick},
    };
    GameObject& row = Row(board, "LowPower", 8, "options_lowPower");
    float right = -8;
    for (const auto& b : buttons) {
        Button& button = BoardButton(row, b.name, {1, 0.5f}, {right, 0}, {212, 84}, "Sprites/UI/buttonBg");
        // A step of 224 is the button's 212 units and a gap of 12: the right edges are -8 and
        // -232.
        right -= 224;
        panel.*b.text = &Label(button.gameObject(), "Label", {0.5f, 0.5f}, {0, 2}, {200, 76}, 30, Color::White(),
                               TextAnchor::MiddleCenter, "");
        button.onClick.AddListener([p = Handle<OptionPanel>(&panel), click = b.click] {
            if (p)
                ((*p).*click)();
        });
    }
}

// Ties a toggle to an OptionsManager method taking a bool. `handler` is a pointer to member, so a
// method with another signature fails to compile.
template <class Handler>
void OnSwitch(Toggle& toggle, OptionsManager& options, Handler handler)
{
    // The listener copies this handle and not the reference, so a change that comes when the
    // manager is gone finds null and does nothing.
    const Handle<OptionsManager> holder = &options;
    toggle.onValueChanged.AddListener([holder, handler](bool isOn) {
        if (OptionsManager* alive = holder.get())
            (alive->*handler)(isOn);
    });
}

// The same binding as OnSwitch, for sliders: the method receives the slider's new value as a
// float.
template <class Handler>
void OnSlide(Slider& slider, OptionsManager& options, Handler handler)
{
    const Handle<OptionsManager> holder = &options;
    slider.onValueChanged.AddListener([holder, handler](float value) {
        if (OptionsManager* alive = holder.get())
            (alive->*handler)(value);
    });
}

// The board's second page, of the same size over the same shade: the accessibility choices, and
// a button back to the options. The options page's middle button turns to it.
void AccessPage(GameObject& root, GameObject& optionsBoard, OptionPanel& panel)
{
    // Built under the same root as the options board and centred on the same point, so the two
    // boards cover each other exactly and just one should be active at a time.
    Image& board = Picture(root, "AccessBoard", {0.5f, 0.5f}, {0, 0}, boardSize, "Sprites/UI/panelBg");
    board.preserveAspect = false;
    board.raycastTarget = true;
    GameObject& b = board.gameObject();
    b.AddComponent<OptionsBoardFitter>().boardSize = boardSize;
    KeyedLabel(b, "AccessTitle", {0.5f, 1}, {0, -24}, {800, 96}, 52, Palette::gold, TextAnchor::MiddleCenter,
               "options_accessTitle");
    // The component sits on the root, next to the OptionPanel, and not on its own board, because
    // that board is switched off at the end of this function.
    AccessOptions& access = root.AddComponent<AccessOptions>();
    const Handle<AccessOptions> holder = &access;
    Toggle& colours = Switch(b, "ColorBlindPalette", 0, "options_colorBlind");
    access.colorBlindToggle = &colours;
    colours.onValueChanged.AddListener([holder](bool isOn) {
        if (holder)
            holder->ColorBlindToggleClick(isOn);
    });
    Toggle& motion = Switch(b, "ReducedMotion", 1, "options_reducedMotion");
    access.reducedMotionToggle = &motion;
    motion.onValueChanged.AddListener([holder](bool isOn) {
        if (holder)
            holder->ReducedMotionToggleClick(isOn);
    });
    GameObject& row = Row(b, "InterfaceScale", 2, "options_interfaceScale");
    access.chosenColor = Palette::gold;
    // The offset again counts from index 2 at the right edge, so this layout holds three scales.
    // The label comes straight from the entry in AccessOptions::scales, while the click passes the
    // entry's index and not its value.
    for (int i = 0; i < static_cast<int>(AccessOptions::scales.size()); ++i) {
        Button& button = BoardButton(row, "ScaleButton" + std::to_string(i), {1, 0.5f},
                                     {-8 - 150.0f * static_cast<float>(2 - i), 0}, {140, 84}, "Sprites/UI/buttonBg");
        access.scaleLabels[static_cast<size_t>(i)] =
            &Label(button.gameObject(), "Label", {0.5f, 0.5f}, {0, 2}, {132, 76}, 30, Color::White(),
                   TextAnchor::MiddleCenter, std::to_string(AccessOptions::scales[static_cast<size_t>(i)]) + " %");
        button.onClick.AddListener([holder, i] {
            if (holder)
                holder->ScaleButtonClick(i);
        });
    }
    const Handle<OptionPanel> p = &panel;
    RoundButton(b, "AccessBackButton", {1, 1}, {-24, -24}, 96, "Sprites/UI/iconClose", [p] {
        if (p)
            p->ShowAccessPage(false);
    });
    // This button belongs to the options board although it is made here: it turns to the second
    // page, and the close button of that page turns back. Both go through
    // OptionPanel::ShowAccessPage.
    Button& open = BoardButton(optionsBoard, "OptionsAccessButton", {0.5f, 0}, {0, 40}, accessButton,
                               "Sprites/UI/buttonBg");
    KeyedLabel(open.gameObject(), "Label", {0.5f, 0.5f}, {0, 4}, accessButton - Vector2(24, 16), 36, Palette::text,
               TextAnchor::MiddleCenter, "options_access");
    open.onClick.AddListener([p] {
        if (p)
            p->ShowAccessPage(true);
    });
    // The panel gets both boards, and the accessibility board starts inactive, so the options page
    // is the one in view at first.
    panel.optionsBoard = &optionsBoard;
    panel.accessBoard = &b;
    b.SetActive(false);
}

} // namespace

// Expects a HUD whose UpgradePanel is already in place, since the last step looks it up once. Rows
// are placed by their index and not by the order of the calls, so the indices 0 to 8 must stay
// distinct.
void BuildOptionsPanel(GameObject& hud, MainCanvas& canvas, OptionsManager& options)
{
    GameObject& root = Rect(hud, "OptionPanel", {0.5f, 0.5f}, {0, 0}, {0, 0}).gameObject();
    root.GetComponent<RectTransform>()->Stretch();
    Canvas& layer = root.AddComponent<Canvas>();
    layer.sortingOrder = optionsLayer;
    root.AddComponent<CanvasFitter>().canvas = &layer;
    Image& dim = Picture(root, "Shade", {0.5f, 0.5f}, {0, 0}, {0, 0}, {}, shade);
    dim.GetComponent<RectTransform>()->Stretch();
    // The shade covers the screen and takes presses, so they do not fall through to the HUD
    // beneath; the board does the same for presses between its widgets.
    dim.raycastTarget = true;
    Image& board = Picture(root, "OptionsBoard", {0.5f, 0.5f}, {0, 0}, boardSize, "Sprites/UI/panelBg");
    board.preserveAspect = false;
    board.raycastTarget = true;
    GameObject& b = board.gameObject();
    b.AddComponent<OptionsBoardFitter>().boardSize = boardSize;
    KeyedLabel(b, "OptionsTitle", {0.5f, 1}, {0, -24}, {800, 96}, 52, Palette::gold, TextAnchor::MiddleCenter, "options_title");

    // One statement does three things: Switch builds the row, the assignment stores the toggle in
    // the manager's field, and the result of the assignment is dereferenced to bind the listener.
    // The sliders below follow the same pattern.
    OnSwitch(*(options.bgmOnToggle = &Switch(b, "Music", 0, "options_music")), options,
             &OptionsManager::BGMToggleClick);
    OnSwitch(*(options.damageValueTextOnToggle = &Switch(b, "DamageNumbers", 1, "options_damageNumbers")), options,
             &OptionsManager::DamageValueTextToggleClick);
    OnSwitch(*(options.effectOnToggle = &Switch(b, "Effects", 2, "options_effects")), options,
             &OptionsManager::EffectToggleClick);
    OnSwitch(*(options.camShakeOnToggle = &Switch(b, "CameraShake", 3, "options_camShake")), options,
             &OptionsManager::CamShakeToggleClick);
    OnSlide(*(options.audioVolumeValueSlider = &Track(b, "Volume", 5, "options_volume", 0, 1)), options,
            &OptionsManager::AudioValueSliderChange);
    OnSlide(*(options.viewRangeValueSlider = &Track(b, "ViewRange", 6, "options_viewRange",
                                                     OptionsManager::minViewRangeValue,
                                                     OptionsManager::maxViewRangeValue)),
            options, &OptionsManager::ViewRangeSliderChange);
    LanguageButtons(b, options);

    Button& erase = BoardButton(b, "OptionsEraseButton", {0.5f, 0}, {-340, 40}, wideButton, "Sprites/UI/buttonBgRed");
    KeyedLabel(erase.gameObject(), "Label", {0.5f, 0.5f}, {0, 4}, wideButton - Vector2(24, 16), 36, Palette::text,
               TextAnchor::MiddleCenter, "options_erase");
    BindClick(&erase, options, [](OptionsManager& holder) { holder.EmptyDataButtonClick(); });
    Button& quit = BoardButton(b, "OptionsQuitButton", {0.5f, 0}, {340, 40}, wideButton, "Sprites/UI/buttonBg");
    KeyedLabel(quit.gameObject(), "Label", {0.5f, 0.5f}, {0, 4}, wideButton - Vector2(24, 16), 36, Palette::text,
               TextAnchor::MiddleCenter, "options_quit");
    BindClick(&quit, options, [](OptionsManager& holder) { holder.QuitButtonClick(); });

    OptionPanel& panel = root.AddComponent<OptionPanel>();
    // Row 4 is built out of turn because its toggle reports to the OptionPanel, which has just
    // been added; the switches above report to the OptionsManager.
    Toggle& away = Switch(b, "PauseWhenAway", 4, "options_pauseWhenAway");
    panel.pauseWhenAwayToggle = &away;
    away.onValueChanged.AddListener([p = Handle<OptionPanel>(&panel)](bool isOn) {
        if (p)
            p->PauseWhenAwayToggleClick(isOn);
    });
    LowPowerRow(b, panel);
    RoundButton(b, "OptionsCloseButton", {1, 1}, {-24, -24}, 96, "Sprites/UI/iconClose", [p = Handle<OptionPanel>(&panel)] {
        if (p)
            p->optionCloseButtonClick();
    });
    AccessPage(root, b, panel);
    // The manager and the main canvas both need the finished panel.
    options.optionPanel = &panel;
    canvas.optionPanel = &panel;
    // Under the gold and diamond counters, clear of the speed control and the launch button; the
    // upgrade tree opens over that side, so the button steps aside while it is open.
    GameObject& buttonLayer = Rect(hud, "OptionsButtonLayer", {0.5f, 0.5f}, {0, 0}, {0, 0}).gameObject();
    buttonLayer.GetComponent<RectTransform>()->Stretch();
    Canvas& over = buttonLayer.AddComponent<Canvas>();
    over.sortingOrder = optionsButtonLayer;
    buttonLayer.AddComponent<CanvasFitter>().canvas = &over;
    // Anchored by its top left corner: 28 units from the left edge and 216 below the top, so with
    // its size of 112 it reaches down to 328.
    Button& button = RoundButton(buttonLayer, "OptionsButton", {0, 1}, {28, -216}, 112, "Sprites/UI/iconSettings",
                                 [c = Handle<MainCanvas>(&canvas)] {
                                     if (c)
                                         c->OptionsButtonClick();
                                 });
    // Without an UpgradePanel under the HUD the button is simply not registered and stays where it
    // is.
    if (UpgradePanel* upgrade = hud.GetComponentInChildren<UpgradePanel>(true))
        upgrade->AddTreeSideWidget(button.gameObject());
}
