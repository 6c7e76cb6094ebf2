/*
 * Provides what the relics need on screen and as data: one data asset per relic kind, the template
 * of the panel where a relic is chosen, and the HUD row of owned relics. The two Register
 * functions put assets and a builder function into Resources under fixed paths, while
 * BuildRelicRow creates its objects at once. Both the choice card and the row's icon are built
 * once and handed to their owner as the prefab for further ones.
 */
#include "content/RelicContent.h"

#include "content/CanvasFitter.h"
#include "content/CanvasLabels.h"
#include "content/PanelBuilding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/assets/Resources.h"
#include "engine/text/Text.h"
#include "relics/RelicBootyPanel.h"
#include "relics/RelicDataSO.h"
#include "relics/RelicManager.h"

#include <memory>
#include <string>

namespace {

using namespace PanelBuilding;

// Over the dialogues (50): the choice opens as the relic talk ends.
constexpr int choiceLayer = 55;
constexpr Color shade = Color(0.043f, 0.051f, 0.133f, 0.72f);
constexpr Vector2 cardSize{230, 400};
constexpr Vector2 buttonSize{360, 100};

// The label is 24 units narrower and 16 lower than the button, which keeps the text off the frame,
// and sits 4 units above the centre.
Button& PanelButton(GameObject& parent, const std::string& name, Vector2 position, const std::string& sprite,
                    const std::string& key)
{
    Image& face = Picture(parent, name, {0.5f, 0.5f}, position, buttonSize, sprite);
    face.preserveAspect = false;
    face.raycastTarget = true;
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    KeyedLabel(face.gameObject(), "Label", {0.5f, 0.5f}, {0, 4}, buttonSize - Vector2(24, 16), 36, Palette::text,
               TextAnchor::MiddleCenter, key);
    return button;
}

// Builds the card with empty texts and no picture; RelicBootyContainer receives the three widgets
// to fill. From the top of the 400 unit card the icon covers 40 to 136, the name 150 to 206 and
// the detail 210 to 380.
RelicBootyContainer& BuildCard(GameObject& row)
{
    Image& face = Picture(row, "RelicBootyContainer", {0.5f, 0.5f}, {0, 0}, cardSize, "Sprites/UI/modeCard");
    face.preserveAspect = false;
    face.raycastTarget = true;
    GameObject& card = face.gameObject();
    Image& icon = Picture(card, "Icon", {0.5f, 1}, {0, -40}, {96, 96}, {});
    // Picture sets this just when it is given a sprite. The icon starts without one, so it is set
    // by hand to keep a later picture from being distorted.
    icon.preserveAspect = true;
    Text& name = Label(card, "Name", {0.5f, 1}, {0, -150}, {210, 56}, 32, Palette::gold, TextAnchor::MiddleCenter);
    name.wrap = true;
    Text& detail = Label(card, "Detail", {0.5f, 1}, {0, -210}, {200, 170}, 22, Palette::text, TextAnchor::UpperCenter);
    detail.wrap = true;
    detail.bold = false;
    RelicBootyContainer& container = card.AddComponent<RelicBootyContainer>();
    container.relicNameText = &name;
    container.relicDetailText = &detail;
    container.relicIconImage = &icon;
    return container;
}

// Fills the root of a new panel. Around the screen's centre the talk box spans 235 to 405, the
// card area -230 to 190 and the buttons -380 to -280, so a change in one height has to respect the
// gaps of about 50 units.
void BuildRelicBootyPanel(GameObject& root)
{
    root.AddComponent<RectTransform>().Stretch();
    root.AddComponent<Canvas>().sortingOrder = choiceLayer;
    root.AddComponent<CanvasFitter>().canvas = root.GetComponent<Canvas>();
    Image& dim = Picture(root, "Shade", {0.5f, 0.5f}, {0, 0}, {0, 0}, {}, shade);
    dim.GetComponent<RectTransform>()->Stretch();
    dim.raycastTarget = true;

    Image& talkBox = Picture(root, "TalkBox", {0.5f, 0.5f}, {0, 320}, {1100, 170}, "Sprites/UI/panelBg");
    talkBox.preserveAspect = false;
    KeyedLabel(talkBox.gameObject(), "Prompt", {0.5f, 1}, {0, -18}, {1040, 70}, 40, Palette::gold,
               TextAnchor::MiddleCenter, "relic_talk");
    Text& talk = Label(talkBox.gameObject(), "TalkContent", {0.5f, 0}, {0, 16}, {1040, 70}, 32, Palette::text,
                       TextAnchor::MiddleCenter);
    talk.wrap = true;

    RectTransform& booty = Rect(root, "BootyPanel", {0.5f, 0.5f}, {0, -20}, {1600, 420});
    // The prefab card is part of the panel itself, a child of the booty panel, and not an asset of
    // its own.
    RelicBootyContainer& card = BuildCard(booty.gameObject());

    RelicBootyPanel& panel = root.AddComponent<RelicBootyPanel>();
    panel.relicBootyContainerPrefab = &card;
    panel.talkContentText = &talk;
    panel.talkBoxRoot = &talkBox.gameObject();
    panel.bootyPanel = &booty.gameObject();
    // The redraw and close buttons share one place, so showing both at once would stack them.
    panel.refreshButton =
        &PanelButton(root, "RefreshButton", {0, -330}, "Sprites/UI/buttonBgGreen", "relic_redraw").gameObject();
    panel.closeButton = &PanelButton(root, "CloseButton", {0, -330}, "Sprites/UI/buttonBg", "relic_close").gameObject();
}

} // namespace

void RegisterRelicAssets()
{
    // The kind's name is the one source for every string: a kind called Foo gets the detail
    // FooDetail, the picture Sprites/Relics/Foo and the asset path RelicSOs/Foo.
    for (std::string_view kind : RelicManager::relicNames) {
        const std::string name(kind);
        auto relic = std::make_shared<RelicDataSO>();
        relic->name = name;
        relic->relicName = name;
        relic->relicDetail = name + "Detail";
        relic->relicSprite = Resources::LoadSprite("Sprites/Relics/" + name);
        // The pointer is moved away here, so the fields have to be filled before this line.
        Resources::RegisterAsset("RelicSOs/" + name, std::move(relic));
    }
}

void RegisterRelicBootyPanel() { Resources::RegisterTemplate(RelicBootyPanel::templatePath, BuildRelicBootyPanel); }

GameObject& BuildRelicRow(GameObject& hudCanvas)
{
    RectTransform& row = Rect(hudCanvas, "RelicManager", {0, 0}, {40, 40}, {60, 60});
    // The row's 50 units apart stand 80 canvas units apart on the HUD.
    row.transform().localScale = {1.6f, 1.6f, 1};
    // The pictures are 96 pixels wide and shown at that size; at this scale they stand apart in
    // a row of 50 units.
    Image& icon = Picture(row.gameObject(), "RelicShower", {0, 0}, {0, 0}, {96, 96}, {});
    icon.preserveAspect = true;
    // 96 * 0.45 is 43.2 row units, less than the step of 50. On the canvas, after the row's scale
    // of 1.6, that is about 69 units in a step of 80.
    icon.transform().localScale = {0.45f, 0.45f, 1};
    // The count hangs on the icon and inherits both scales, 0.45 * 1.6 = 0.72, so a font size of
    // 50 appears as 36.
    Text& count = Label(icon.gameObject(), "Count", {1, 0}, {10, -10}, {80, 60}, 50, Palette::text,
                        TextAnchor::MiddleRight, "1");
    RelicShower& shower = icon.gameObject().AddComponent<RelicShower>();
    shower.relicIconImage = &icon;
    shower.relicCountText = &count;
    RelicManager& relics = row.gameObject().AddComponent<RelicManager>();
    relics.relicShowerPrefab = &shower;
    return row.gameObject();
}
