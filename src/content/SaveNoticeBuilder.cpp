#include "content/SaveNoticeBuilder.h"

#include "content/PanelBuilding.h"
#include "panels/SaveNoticePanel.h"
#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace PanelBuilding;

// Over the HUD and the upgrade tree, under the tips.
constexpr int noticeLayer = 44;

// Above the greeting banner (which ends 100 units above the bottom edge) and right of the
// upgrade tree's column, like the tips.
constexpr Vector2 noticeSize{880, 84};
constexpr Vector2 noticePlace{70, 150};

const Color warningColor = Color(0.45f, 0.08f, 0.1f, 0.94f);

} // namespace

SaveNoticePanel& BuildSaveNotice(GameObject& canvas)
{
    RectTransform& layer = Rect(canvas, "SaveNoticeLayer", {0.5f, 0.5f}, {0, 0}, {0, 0});
    layer.Stretch();
    layer.gameObject().AddComponent<Canvas>().sortingOrder = noticeLayer;
    Image& card = Picture(layer.gameObject(), "SaveNotice", {0.5f, 0}, noticePlace, noticeSize, "Sprites/UI/labelBg",
                          warningColor);
    card.preserveAspect = false;
    Text& text = Label(card.gameObject(), "SaveNoticeText", {0.5f, 0.5f}, {0, 0}, {noticeSize.x - 50, noticeSize.y - 14},
                       26, Palette::text, TextAnchor::MiddleCenter);
    text.wrap = true;
    card.gameObject().SetActive(false);
    SaveNoticePanel& notice = layer.gameObject().AddComponent<SaveNoticePanel>();
    notice.card = &card.gameObject();
    notice.noticeText = &text;
    return notice;
}
