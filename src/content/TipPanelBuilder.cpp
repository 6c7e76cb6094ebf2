#include "content/TipPanelBuilder.h"

#include "content/CanvasLabels.h"
#include "content/PanelBuilding.h"
#include "panels/TipDetailContent.h"
#include "panels/TipPanel.h"
#include "panels/TutorialManagerPanel.h"
#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/Text.h"

#include <string>

namespace {

using namespace PanelBuilding;

// Over the HUD and the upgrade tree, under the dialogue's tap catcher.
constexpr int tipLayer = 45;

// A little right of the centre, clear of the upgrade tree's column at the left edge (which ends
// about 375 units left of the centre on a 16:9 screen).
constexpr Vector2 tipSize{880, 150};
constexpr Vector2 tipPlace{70, 250};
// Narrow enough for a portrait screen, whose canvas is about 1,090 units wide.
constexpr Vector2 bannerSize{900, 100};

const Color cardColor = Color(0.12f, 0.14f, 0.3f, 0.94f);

// A full-screen holder drawn on the tips' layer; it takes no presses.
GameObject& Layer(GameObject& canvas, const std::string& name)
{
    RectTransform& root = Rect(canvas, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    root.Stretch();
    root.gameObject().AddComponent<Canvas>().sortingOrder = tipLayer;
    return root.gameObject();
}

// A tip card: its text follows the platform's key once the tip shows.
GameObject& BuildTip(GameObject& panel, const std::string& name, const std::string& keyPC,
                     const std::string& keyMobile)
{
    Image& card = Picture(panel, name, {0.5f, 0.5f}, tipPlace, tipSize, "Sprites/UI/labelBg",
                          cardColor);
    card.preserveAspect = false;
    Text& text = KeyedLabel(card.gameObject(), "TipText", {0.5f, 0.5f}, {0, 0}, {tipSize.x - 80, tipSize.y - 30}, 36,
                            Palette::text, TextAnchor::MiddleCenter, keyPC);
    text.wrap = true;
    TipDetailContent& content = card.gameObject().AddComponent<TipDetailContent>();
    content.tipOnPC = keyPC;
    content.tipOnMobile = keyMobile;
    content.tipText = &text;
    card.gameObject().SetActive(false);
    return card.gameObject();
}

} // namespace

TipPanel& BuildTipPanel(GameObject& canvas)
{
    GameObject& panel = Layer(canvas, "TipPanel");
    TipPanel& tips = panel.AddComponent<TipPanel>();
    tips.updateWithDiamondTip = &BuildTip(panel, "UpdateWithDiamondTip", "tip_upgrade_diamond_pc", "tip_upgrade_diamond_mobile");
    tips.updateWithGoldTip = &BuildTip(panel, "UpdateWithGoldTip", "tip_upgrade_gold_pc", "tip_upgrade_gold_mobile");
    tips.skipAnimationTip = &BuildTip(panel, "SkipAnimationTip", "tip_skip_flight_pc", "tip_skip_flight_mobile");
    tips.changeGameSpeedTip = &BuildTip(panel, "ChangeGameSpeedTip", "tip_game_speed_pc", "tip_game_speed_mobile");
    tips.lunchShipTip = &BuildTip(panel, "LunchShipTip", "tip_launch_ship_pc", "tip_launch_ship_mobile");
    return tips;
}

TutorialManagerPanel& BuildTutorialBanner(GameObject& canvas)
{
    GameObject& layer = Layer(canvas, "TutorialLayer");
    Image& banner = Picture(layer, "TutorialManagerPanel", {0.5f, 0}, {0, TutorialManagerPanel::hiddenY}, bannerSize,
                            "Sprites/UI/labelBg", cardColor);
    banner.preserveAspect = false;
    banner.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    Text& text = KeyedLabel(banner.gameObject(), "TutorialDetailText", {0.5f, 0.5f}, {0, 0},
                            {bannerSize.x - 60, bannerSize.y - 16}, 30, Palette::text, TextAnchor::MiddleCenter,
                            "tutorial_banner");
    text.wrap = true;
    TutorialManagerPanel& tutorial = banner.gameObject().AddComponent<TutorialManagerPanel>();
    tutorial.tutorialDetailText = &text;
    return tutorial;
}
