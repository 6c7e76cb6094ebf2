#include "content/DialoguePanelBuilder.h"

#include "content/PanelBuilding.h"
#include "options/TextLoader.h"
#include "panels/DialoguePanel.h"
#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/Text.h"

#include <string>

namespace {

using namespace PanelBuilding;

// Above the HUD and the upgrade tree's buttons, so the tap catcher lies over all of them.
constexpr int dialogueLayer = 50;

constexpr Vector2 bubbleSize{760, 200};
constexpr float portraitSize = 180;
constexpr float portraitGap = 14;
// From the screen's side to the bubble, leaving room for the portrait.
constexpr float sideMargin = 40 + portraitSize + portraitGap;
// Above and below the middle of the screen.
constexpr float bubbleRise = 140;
// The portrait's centre below the bubble's: the commander's, at the left, then stays clear of the
// options button under the counters.
constexpr float portraitDrop = 28;

// What differs between the two bubbles; the shared layout stays in BuildBubble. Keep the side in
// step with the bubble art, which comes as separate left and right sprites.
struct Speaker {
    const char* container;
    const char* bubble;
    const char* portrait;
    const char* name; // text key of the name plate
    Color plate;
    float side; // -1: left of the screen, 1: right
};

GameObject& BuildBubble(GameObject& panel, const Speaker& who)
{
    const float side = who.side;
    const Vector2 edge{side < 0 ? 0.0f : 1.0f, 0.5f};
    Image& bubble = Picture(panel, who.container, edge, {-side * sideMargin, -side * bubbleRise}, bubbleSize,
                            who.bubble);
    bubble.preserveAspect = false;
    GameObject& container = bubble.gameObject();

    // The line's text comes first: the panel types into the bubble's first text.
    Text& line = Label(container, "Line", {0.5f, 0.5f}, {-side * 18, 6}, {bubbleSize.x - 110, bubbleSize.y - 48}, 34,
                       Palette::ink, TextAnchor::UpperLeft);
    line.wrap = true;
    line.bold = false;
    line.lineSpacing = 1.1f;

    const Vector2 outside{side < 0 ? 0.0f : 1.0f, 0.5f};
    Image& portrait = Picture(container, "Portrait", outside, {side * portraitGap, -portraitDrop}, {portraitSize, portraitSize},
                              who.portrait);
    portrait.GetComponent<RectTransform>()->pivot = {side < 0 ? 1.0f : 0.0f, 0.5f};
    Image& plate = Picture(portrait.gameObject(), "NamePlate", {0.5f, 0}, {0, -22}, {176, 52}, "Sprites/UI/labelBg",
                           who.plate);
    plate.preserveAspect = false;
    plate.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    Label(plate.gameObject(), "Name", {0.5f, 0.5f}, {0, 0}, {170, 48}, 28, Palette::text, TextAnchor::MiddleCenter)
        .gameObject()
        .AddComponent<TextLoader>()
        .textKey = who.name;
    return container;
}

} // namespace

DialoguePanel& BuildDialoguePanel(GameObject& canvas)
{
    RectTransform& root = Rect(canvas, "DialoguePanel", {0.5f, 0.5f}, {0, 0}, {0, 0});
    root.Stretch();
    GameObject& panel = root.gameObject();
    panel.AddComponent<Canvas>().sortingOrder = dialogueLayer;

    Image& catcher = Picture(panel, "TapCatcher", {0.5f, 0.5f}, {0, 0}, {0, 0}, {}, Color(0.02f, 0.03f, 0.09f, 0.3f));
    catcher.GetComponent<RectTransform>()->Stretch();
    catcher.raycastTarget = true;

    const Speaker commander{"CommanderDialogueContainer", "Sprites/UI/talkBubbleLeft", "Sprites/UI/portraitCommander",
                            "dialogue_name_commander", Palette::button, -1};
    const Speaker assistant{"AssistantDialogueContainer", "Sprites/UI/talkBubbleRight", "Sprites/UI/portraitAssistant",
                            "dialogue_name_assistant", Palette::heal, 1};
    GameObject& commanderBubble = BuildBubble(panel, commander);
    GameObject& assistantBubble = BuildBubble(panel, assistant);

    DialoguePanel& dialogues = panel.AddComponent<DialoguePanel>();
    dialogues.commanderDialogueContainer = &commanderBubble;
    dialogues.assistantDialogueContainer = &assistantBubble;
    dialogues.tapCatcher = &catcher.gameObject().AddComponent<DialogueTapCatcher>();
    return dialogues;
}
