/*
 * Builds the game-speed control for the top right of a canvas and wires it to one
 * GameSpeedManager, which sits on the label object. Presses on the label or on the two buttons
 * reach that manager through handles, while the manager receives pointers to the background, the
 * text, the changer and the note. The changer and the note share the strip at the bottom of the
 * panel, and both start hidden. The manager has to be created before the buttons and the note,
 * because their builders take it by reference.
 */
#include "content/SpeedControl.h"

#include "content/CanvasLabels.h"
#include "content/PanelBuilding.h"
#include "core/GameSpeedManager.h"
#include "engine/ui/Button.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/text/Text.h"

#include <string>

namespace {

// The height is the label (84), a gap of 20 and the button strip (92); changing one of these
// heights alone changes the gap.
constexpr Vector2 panelSize{260, 196};
constexpr Vector2 labelSize{260, 84};
constexpr Vector2 buttonSize{92, 92};
// Distance between the button centres: at 75 either side of the middle, the 92-wide buttons reach
// out to 121, inside the panel's half-width of 130.
constexpr float buttonSpacing = 150;
constexpr float margin = 28;
// The note that the speed changes during a landing: where the changer shows during one, but
// wider, its right edge on the control's.
constexpr Vector2 noteSize{560, 84};

// A child of `parent` centred at `centre` (canvas units from the parent's centre).
GameObject& Centred(Scene& scene, const std::string& name, GameObject& parent, Vector2 centre, Vector2 size)
{
    GameObject& object = scene.CreateObject(name, &parent.transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.sizeDelta = size;
    object.transform().localPosition = {centre.x, centre.y, 0};
    return object;
}

Text& Caption(Scene& scene, GameObject& parent, Vector2 size, int fontSize, const std::string& content)
{
    Text& text = Centred(scene, "Caption", parent, {0, 0}, size).AddComponent<Text>();
    text.text = content;
    text.fontSize = fontSize;
    text.bold = true;
    text.wrap = false;
    text.alignment = TextAnchor::MiddleCenter;
    return text;
}

// `up` picks the side, the sign shown and the argument sent, so the three cannot disagree. The
// handle is resolved at the moment of the press, and a press after the manager is gone does
// nothing.
void SpeedButton(Scene& scene, GameObject& changer, GameSpeedManager& manager, bool up)
{
    GameObject& object = Centred(scene, up ? "SpeedUp" : "SpeedDown", changer,
                                 {(up ? 0.5f : -0.5f) * buttonSpacing, 0}, buttonSize);
    Image& face = object.AddComponent<Image>();
    face.sprite = Resources::LoadSprite("Sprites/UI/buttonRound");
    Button& button = object.AddComponent<Button>();
    button.targetGraphic = &face;
    Handle<GameSpeedManager> target(&manager);
    button.onClick.AddListener([target, up] {
        if (GameSpeedManager* speed = target.get())
            speed->SpeedDownOrUpButton(up);
    });
    Caption(scene, object, buttonSize, 60, up ? "+" : "\u2212");
}

void SpeedNote(Scene& scene, GameObject& panel, GameSpeedManager& manager)
{
    // Lines up with the panel's right edge: the centre at (260 - 560) / 2 = -150 plus half the
    // width, 280, gives 130. The height of -52 is the changer's own, so the note takes its place.
    GameObject& note = Centred(scene, "SpeedNote", panel,
                               {(panelSize.x - noteSize.x) / 2, (buttonSize.y - panelSize.y) / 2}, noteSize);
    Image& box = note.AddComponent<Image>();
    box.sprite = Resources::LoadSprite("Sprites/UI/hudPanel");
    box.preserveAspect = false;
    Text& text = KeyedLabel(note, "Text", {0.5f, 0.5f}, {0, 0}, noteSize - Vector2{32, 12}, 28,
                            PanelBuilding::Palette::text, TextAnchor::MiddleCenter, "speed_onlyInLanding");
    text.wrap = true;
    manager.speedNote = &note;
    note.SetActive(false);
}

} // namespace

GameSpeedManager& BuildSpeedControl(Scene& scene, GameObject& canvas)
{
    // Measured from the corner that is set as the anchor below: the centre at (-158, -126) is the
    // margin of 28 plus half of 260 and half of 196.
    GameObject& panel = Centred(scene, "GameSpeedPanel", canvas, {-margin - panelSize.x / 2, -margin - panelSize.y / 2},
                                panelSize);
    RectTransform& rect = *panel.GetComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {1, 1};

    // The control is the label: its feedback shake turns the label about its middle and leaves
    // the buttons where they are, so a quick second press lands on its button.
    GameObject& label = Centred(scene, "SpeedLabel", panel, {0, (panelSize.y - labelSize.y) / 2}, labelSize);
    GameSpeedManager& manager = label.AddComponent<GameSpeedManager>();
    manager.normalColor = Color::Hex(0x4A63E0);
    manager.doubleColor = Color::Hex(0xFF9F2E);
    manager.fourTimesColor = Color::Hex(0xE23A4E);
    Image& background = label.AddComponent<Image>();
    background.sprite = Resources::LoadSprite("Sprites/UI/labelBg");
    // Copied from the manager, so its colours have to be set first.
    background.color = manager.normalColor;
    background.raycastTarget = true;
    manager.bgImage = &background;
    // A click on the label itself goes to the next speed.
    Button& cycle = label.AddComponent<Button>();
    cycle.targetGraphic = &background;
    cycle.onClick.AddListener([target = Handle<GameSpeedManager>(&manager)] {
        if (GameSpeedManager* speed = target.get())
            speed->SpeedLabelClick();
    });
    manager.speedStateText = &Caption(scene, label, labelSize - Vector2{24, 0}, 40, "");

    // Flush with the panel's bottom: (92 - 196) / 2 = -52 puts the lower edge at -98 and the upper
    // one at -6, clear of the label, which ends at 14.
    GameObject& changer = Centred(scene, "SpeedChanger", panel, {0, (buttonSize.y - panelSize.y) / 2},
                                  {panelSize.x, buttonSize.y});
    SpeedButton(scene, changer, manager, false);
    SpeedButton(scene, changer, manager, true);
    manager.speedChanger = &changer;
    changer.SetActive(false);
    SpeedNote(scene, panel, manager);
    return manager;
}
