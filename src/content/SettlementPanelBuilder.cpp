/*
 * Builds the settlement panel as a tree of objects and wires its components together.
 * BuildSettleMentPanel makes the layer, the background and the title, then calls BuildHeader for
 * the column icons and BuildRowTemplate for the one hidden row. Both lay out their children from
 * the same column constants, which keeps the icons above their numbers. At the end the panel and
 * its rows view receive pointers to the parts they work on.
 */
#include "content/SettlementPanelBuilder.h"

#include "content/CanvasLabels.h"
#include "content/PanelBuilding.h"
#include "panels/SettleMentPanel.h"
#include "panels/WaveDataSettleMentContainer.h"
#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/Text.h"

namespace {

using namespace PanelBuilding;

// Above the HUD, below the dialogue. A layer of its own keeps the panel at its full size on a
// portrait screen, where the HUD's canvas is laid out for the landscape width.
constexpr int settlementLayer = 40;

constexpr Vector2 panelSize{1040, 930};
// Centred in the 1040 wide panel, a row leaves (1040 - 960) / 2 = 40 units on each side.
constexpr Vector2 rowSize{960, 78};
constexpr float rowsTop = -182;
// Together with rowsTop this reaches 182 + 720 = 902 units down, 28 short of the panel's height of
// 930.
constexpr float rowsHeight = 720;

// Left edges of the columns inside a row.
constexpr float waveColumn = 18;
constexpr float iconColumn = 112;
// The icons end at 112 + 420 = 532, before the first number column at 566.
constexpr float iconColumnWidth = 420;
// The three number columns stand 134 apart, 14 more than countWidth, so neighbours don't overlap.
// The last one ends at 834 + 120 = 954, still inside the 960 wide row.
constexpr float killGoldColumn = 566;
constexpr float mineGoldColumn = 700;
constexpr float mineDiamondColumn = 834;
constexpr float countWidth = 120;

GameObject& BuildHeader(GameObject& panel)
{
    // As wide as a row and centred like one, so a column's left edge means the same place in both.
    RectTransform& header = Rect(panel, "Header", {0.5f, 1}, {0, -112}, {rowSize.x, 60});
    GameObject& row = header.gameObject();
    Label(row, "WaveHeader", {0, 0.5f}, {waveColumn, 0}, {80, 56}, 36, Palette::textSecondary, TextAnchor::MiddleLeft,
          "#");
    Picture(row, "MonstersHeader", {0, 0.5f}, {iconColumn, 0}, {56, 56}, "Sprites/Monsters/slime1");
    struct Column {
        const char* name;
        float left;
        const char* money;
        const char* source;
    };
    const Column columns[] = {
        {"KillGoldHeader", killGoldColumn, "Sprites/UI/iconGold", "Sprites/Monsters/wasp1"},
        {"MineGoldHeader", mineGoldColumn, "Sprites/UI/iconGold", "Sprites/Battle/robotGold"},
        {"MineDiamondHeader", mineDiamondColumn, "Sprites/UI/iconDiamond", "Sprites/Battle/robotDiamond"},
    };
    for (const Column& c : columns) {
        Image& money = Picture(row, c.name, {0, 0.5f}, {c.left, 0}, {52, 52}, c.money);
        // The source picture is a child of the money picture, so the pair stays together when a
        // column moves.
        Picture(money.gameObject(), "Source", {1, 0.5f}, {44, -4}, {44, 44}, c.source);
    }
    return row;
}

WaveDataSettleMentContainer& BuildRowTemplate(GameObject& rows)
{
    Image& background = Picture(rows, "RowTemplate", {0.5f, 1}, {0, 0}, rowSize, "Sprites/UI/settlementRowBg");
    // Lets the picture stretch to the exact row size instead of keeping its own proportions.
    background.preserveAspect = false;
    GameObject& row = background.gameObject();
    WaveDataSettleMentContainer& container = row.AddComponent<WaveDataSettleMentContainer>();
    // The container gets the width of the icon column, so a change of iconColumnWidth reaches it
    // as well.
    container.iconLineWidth = iconColumnWidth;

    container.waveIndexText =
        &Label(row, "WaveIndex", {0, 0.5f}, {waveColumn, 0}, {80, 60}, 40, Palette::text, TextAnchor::MiddleLeft);
    RectTransform& icons = Rect(row, "Icons", {0, 0.5f}, {iconColumn, 0}, {iconColumnWidth, 60});
    Image& icon = Picture(icons.gameObject(), "IconTemplate", {0, 0.5f}, {0, 0}, {58, 58}, {});
    icon.preserveAspect = true;
    // The icon is a pattern handed over through monsterIconPrefab, so it stays hidden itself.
    icon.gameObject().SetActive(false);
    container.monsterIconPrefab = &icon;

    // Capturing the row by reference is fine here because the lambda is used only inside this
    // function.
    const auto count = [&row](const char* name, float left, Color color) {
        return &Label(row, name, {0, 0.5f}, {left, 0}, {countWidth, 60}, 38, color, TextAnchor::MiddleLeft);
    };
    container.goldFromMonsterCountText = count("GoldFromMonster", killGoldColumn, Palette::gold);
    // Takes the mined gold, the column under MineGoldHeader.
    container.goldFromMindCountText = count("GoldFromMine", mineGoldColumn, Palette::gold);
    container.diamondFromMineCountText = count("DiamondFromMine", mineDiamondColumn, Palette::diamond);
    row.SetActive(false);
    return container;
}

} // namespace

SettleMentPanel& BuildSettleMentPanel(GameObject& canvas)
{
    RectTransform& layer = Rect(canvas, "SettleMentLayer", {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Spreads the layer over the whole canvas, in place of the zero size given above.
    layer.Stretch();
    layer.gameObject().AddComponent<Canvas>().sortingOrder = settlementLayer;
    Image& background = Picture(layer.gameObject(), "SettleMentPanel", {0.5f, 0.5f}, {0, 0}, panelSize,
                                "Sprites/UI/settlementPanelBg");
    background.preserveAspect = false;
    background.raycastTarget = true; // the open panel keeps presses off what lies under it
    GameObject& panel = background.gameObject();

    Text& title = KeyedLabel(panel, "Title", {0.5f, 1}, {0, -24}, {800, 72}, 54, Palette::text, TextAnchor::MiddleCenter,
                             SettleMentPanel::titleKey);
    GameObject& header = BuildHeader(panel);
    RectTransform& rows = Rect(panel, "Rows", {0.5f, 1}, {0, rowsTop}, {rowSize.x, rowsHeight});
    // Starts exactly as large as Rows and hangs from the same top centre. The row template is its
    // child, and the view below receives it as `content`.
    RectTransform& content = Rect(rows.gameObject(), "Content", {0.5f, 1}, {0, 0}, {rowSize.x, rowsHeight});
    WaveDataSettleMentContainer& rowTemplate = BuildRowTemplate(content.gameObject());

    SettleMentPanel& settlement = panel.AddComponent<SettleMentPanel>();
    settlement.waveDataSettleMentContainerPrefab = &rowTemplate;
    settlement.titleText = &title;
    SettleMentRowsView& view = rows.gameObject().AddComponent<SettleMentRowsView>();
    view.content = &content;
    view.header = &header;
    // Beside the rows, which stand in the middle half of the window once the list scrolls.
    view.moreAbove = &Label(rows.gameObject(), "MoreAbove", {1, 1}, {-90, -40}, {160, 60}, 40, Palette::textSecondary,
                            TextAnchor::MiddleCenter);
    view.moreBelow = &Label(rows.gameObject(), "MoreBelow", {1, 0}, {-90, 40}, {160, 60}, 40, Palette::textSecondary,
                            TextAnchor::MiddleCenter);
    // Both marks start hidden; the view holds the pointers through which they can be shown.
    view.moreAbove->gameObject().SetActive(false);
    view.moreBelow->gameObject().SetActive(false);
    view.rowsHeight = rowsHeight;
    // The distance between rows comes from the panel class, the height of a row from rowSize here.
    // Change either with the other in mind, or rows overlap or drift apart.
    view.rowStep = SettleMentPanel::rowStep;
    view.rowHeight = rowSize.y;
    settlement.rowsView = &view;
    // The button's listener holds a handle and not a reference, so a press after the panel is gone
    // finds null and does nothing.
    const Handle<SettleMentPanel> self(&settlement);
    RoundButton(panel, "CloseButton", {1, 1}, {-30, -30}, 88, "Sprites/UI/iconClose", [self] {
        if (SettleMentPanel* open = self.get())
            open->CloseButton();
    });
    return settlement;
}
