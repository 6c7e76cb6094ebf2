/*
 * Assembles the two widgets of the upgrade tree from sprite children and a text, and hands their
 * builders to Resources under the prefab paths. Each builder works on a root it is given: it adds
 * the component first, then the children, and stores pointers to the children's renderers in the
 * component's fields.
 */
#include "content/UpgradeTreeTemplates.h"

#include "content/SceneBuilding.h"
#include "economy/PriceLabel.h"
#include "economy/UpgradeProcess.h"
#include "engine/core/GameObject.h"
#include "engine/assets/Resources.h"
#include "engine/text/TextMesh.h"

namespace {

// The tag's text is white on its navy body; the icons sit at its left end.
constexpr Color priceTextColor = Color::Hex(0xF2F4FF);
constexpr float iconScale = 0.42f;

void BuildPriceLabel(GameObject& root)
{
    PriceLabel& label = root.AddComponent<PriceLabel>();
    // Draw orders climb from the outline at 309 through the body and the icons to the digits at
    // 312, so the text lies on top of its own tag.
    label.containerOutLine = &AddSpriteChild(root, "OutLine", "Sprites/UI/priceLabelOutline", 309);
    label.bg = &AddSpriteChild(root, "Bg", "Sprites/UI/priceLabelBg", 310);
    SpriteRenderer& gold =
        AddSpriteChild(root, "GoldIcon", "Sprites/UI/iconGold", 311, {-0.4f, 0, 0}, Quaternion::identity(), iconScale);
    // The label starts out on gold: icon and goldIcon name the same renderer. The diamond shares
    // its spot, order and scale.
    label.icon = &gold;
    label.goldIcon = &gold;
    label.diamondIcon = &AddSpriteChild(root, "DiamondIcon", "Sprites/UI/iconDiamond", 311, {-0.4f, 0, 0},
                                        Quaternion::identity(), iconScale);
    GameObject& text = AddChild(root, "PriceText", {0.13f, -0.01f, 0});
    TextMesh& digits = text.AddComponent<TextMesh>();
    digits.characterSize = 0.27f;
    digits.color = priceTextColor;
    digits.bold = true;
    digits.sortingOrder = 312;
    label.priceText = &digits;
}

void BuildUpgradeProcess(GameObject& root)
{
    UpgradeProcess& dots = root.AddComponent<UpgradeProcess>();
    dots.pointDefaultColor = Color::Hex(0x4A4F6A);
    dots.pointUpgradePermanentColor = Color::Hex(0x5EE8FF);
    dots.pointUpgradeTemporaryColor = Color::Hex(0xFFC83D);
    // The well spans the 1.6 units the dots spread over, plus a dot's width at each end.
    SpriteRenderer& well = AddSpriteChild(root, "Bg", "Sprites/UI/levelDotsBg", 200);
    // 1.76 = 1.6 + 2 * 0.08.
    well.transform().localScale = {1.76f, 0.75f, 1};
    dots.bg = &well;
    // The dot is itself a child of this root, one order above the well.
    dots.upgradePointPrefab = &AddSpriteChild(root, "UpgradePoint", "Sprites/UI/levelDot", 201);
}

} // namespace

void RegisterUpgradeTreeTemplates()
{
    Resources::RegisterTemplate("Prefab/PriceLabel", BuildPriceLabel);
    Resources::RegisterTemplate("Prefab/UpgradeProcess", BuildUpgradeProcess);
}
