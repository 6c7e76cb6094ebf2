/*
 * Holds the authored table of the upgrade tree, turns it into scene objects under the camera, and
 * builds the HUD button for the tree. BuildUpgradeTree creates the display root, the panel with
 * its palette and the UpdateManager, then calls BuildBranch for each root of the table. That call
 * creates the root and its upgrades, links each upgrade to its parent and enters them all in the
 * manager's lists. The finished panel is handed to the GameManager and hidden last, so a
 * GameManager has to be in the scene before the call; without one the panel stays active.
 */
#include "content/UpgradeTree.h"

#include "content/SceneBuilding.h"
#include "content/UpgradeTreeFraming.h"
#include "core/GameManager.h"
#include "economy/ColorManagerObject.h"
#include "economy/ContainerBase.h"
#include "economy/DataManagerShower.h"
#include "economy/UpdateManager.h"
#include "economy/UpdateRootShowHideButton.h"
#include "economy/UpgradePanel.h"
#include "engine/ui/Button.h"
#include "engine/render/Camera.h"
#include "engine/ui/ClickArea2D.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/text/TextMesh.h"
#include "space/MainCam.h"

namespace {

// Layout in the tree's own units: x = 0 is the left edge of the view, at the reference camera
// size (half-height 6.65). The tree hangs 0.9 below the middle of the view (UpgradeTreeFraming),
// so that seven roots and seven rows stay clear of the wallet in the top left corner.
constexpr Vector3 columnOrigin{1.6f, 4.65f, 0};
// The scale handed to the manager as the container size. At 1.3 a plate of 2.5 by 0.76 comes to
// 3.25 by about 0.99, which fits the column pitch of 3.75 and the row pitch of 1.55.
constexpr float nodeSize = 1.3f;
constexpr float columnPitch = 3.75f;
// Seven rows lie evenly about the origin's zero height: from 4.65, six steps of 1.55 lead down to
// -4.65.
constexpr float rowPitch = 1.55f;
// A column one pitch to the right of the first is centred at 5.35, and its scaled plates end at
// 6.975, just inside this width.
constexpr float backdropWidth = 7.4f;
// Twice the reference half-height of 6.65.
constexpr float viewHeight = 13.3f;

constexpr Color ink = Color::Hex(0x1C1730);
constexpr Color lockedInk = Color::Hex(0xD0D6F0);

// Boxes in node units: an upgrade's plate and a root's tab.
constexpr Vector2 plateSize{2.5f, 0.76f};
constexpr Vector2 tabSize{2.0f, 0.9f};

// Each upgrade names its parent by index within its own root's list, and the parent has to stand
// earlier in that list. In "mining", "ignoreMonster" has parent 4, "movingSpeed", whose parent 1
// is "speed", which hangs directly under the root. Inserting, removing or moving a row shifts the
// indices after it, so the parents have to be adjusted too. An upgrade's group word need not match
// its root's: "motherShip" holds upgrades of the groups "weapon" and "base".
const std::vector<UpgradeTreeRoot> content = {
    // Non-weapon roots. Exactly three of them are kept in either game mode, so the fourth root
    // (the one selected at each landing) is the gun.
    {"base", "", false, false,
     {
         {"base", "lifeMax", -1, 15},
         {"base", "lifeRestore", -1, 10},
         {"base", "diamondKeepPercent", 0, 5}, // 0.5 + 0.1 per level: all diamonds kept at 5
         {"base", "intervalBetweenWaves", 0, 10},
         {"base", "relicChooseCount", 1, 3},
         {"base", "waveSkipper", 3, 3},
     }},
    {"mining", "", false, false,
     {
         {"mining", "goldRobot", -1, 10},
         {"mining", "speed", -1, 10},
         {"mining", "diamondRobot", 0, 5},
         {"mining", "mineralValue", 0, 10},
         {"mining", "movingSpeed", 1, 10},
         {"mining", "ignoreMonster", 4, 1},
     }},
    {"diamondAutoSpawner", "", false, false,
     {
         {"diamondAutoSpawner", "spawnerCount", -1, 5},
         {"diamondAutoSpawner", "waveDiamondBaseValue", 0, 10},
     }},
    // What only diamonds buy: the weapons, the refund of every diamond and the voyage's end.
    {"motherShip", "", false, true,
     {
         {"weapon", "gun", -1, 1},
         {"weapon", "lightning", -1, 1},
         {"weapon", "missile", -1, 1},
         {"weapon", "laser", -1, 1},
         {"weapon", "teslaTower", -1, 1},
         {"base", "diamondsReset", -1, 1},
         {"base", "setSail", -1, 1},
     }},
    {"gun", "gun", true, false,
     {
         {"gun", "damage", -1, 15},
         {"gun", "speed", -1, 15},
         {"gun", "penetrate", 0, 10},
         {"gun", "range", 1, 10},
         {"gun", "count", 1, 5},
         {"gun", "split", 3, 10},
         {"gun", "catapult", 4, 5},
     }},
    {"lightning", "lightning", true, false,
     {
         {"lightning", "damage", -1, 15},
         {"lightning", "speed", 0, 10},
         {"lightning", "length", 0, 10},
     }},
    {"missile", "missile", true, false,
     {
         {"missile", "damage", -1, 15},
         {"missile", "speed", -1, 10},
         {"missile", "radius", 0, 10},
         {"missile", "count", 1, 5},
     }},
    {"laser", "laser", true, false,
     {
         {"laser", "damage", -1, 15},
         {"laser", "speed", -1, 10},
         {"laser", "length", 0, 10},
         {"laser", "count", 1, 5},
     }},
    {"teslaTower", "teslaTower", true, false,
     {
         {"teslaTower", "damage", -1, 15},
         {"teslaTower", "speed", 0, 10},
         {"teslaTower", "length", 0, 8},
         {"teslaTower", "triggerAgain", 1, 5},
     }},
};

TextMesh& AddCaption(GameObject& node, Vector3 position, float size)
{
    TextMesh& caption = AddChild(node, "Caption", position).AddComponent<TextMesh>();
    caption.characterSize = size;
    caption.color = ink;
    caption.bold = true;
    return caption;
}

// Makes the part that roots and upgrades have in common; the caller then fills in the words, the
// links and the caption. The scale starts at zero, so a new node shows nothing until it is scaled
// up.
ContainerBase& AddNode(GameObject& panel, const std::string& name, const char* box, Vector2 boxSize, Vector3 position)
{
    GameObject& node = AddChild(panel, name, position);
    node.transform().localScale = Vector3::zero();
    AddSpriteChild(node, "Box", box, 100);
    ClickArea2D& area = node.AddComponent<ClickArea2D>();
    area.size = boxSize;
    ContainerBase& container = node.AddComponent<ContainerBase>();
    container.captionColor = ink;
    container.lockedCaptionColor = lockedInk;
    return container;
}

// Builds one root and then its upgrades in table order. `rootIndex` counts through the whole
// table, weapons included, and places each root lower than the one before: root 0 at 0, root 1 at
// -1.45, root 2 at -2.9.
void BuildBranch(GameObject& panel, UpdateManager& tree, const UpgradeTreeRoot& authored, int rootIndex)
{
    ContainerBase& root = AddNode(panel, authored.upgradeTypeString, "Sprites/UI/rootNode", tabSize,
                                  {columnOrigin.x, -1.45f * static_cast<float>(rootIndex), 0});
    root.upgradeTypeString = authored.upgradeTypeString;
    root.updateDetail = authored.updateDetail;
    root.isRoot = true;
    root.showOnlyInSpace = authored.showOnlyInSpace;
    root.labelText = &AddCaption(root.gameObject(), {0, 0.02f, 0}, 0.36f);
    root.captionWidth = tabSize.x - 0.4f;
    (authored.weapon ? tree.weaponRootContainers : tree.otherRootContainers).emplace_back(&root);

    // The containers of this branch by table index, for the parent lookup. A fresh list for each
    // root is what makes the parent indices local to that root.
    std::vector<ContainerBase*> nodes;
    for (size_t i = 0; i < authored.nodes.size(); ++i) {
        const UpgradeTreeNode& n = authored.nodes[i];
        // Siblings are revealed from the highest down: the authored height keeps the table's order.
        ContainerBase& node = AddNode(panel, std::string(n.upgradeTypeString) + "__" + n.updateDetail,
                                      "Sprite/updateContainerUnlocked", plateSize,
                                      {columnOrigin.x + columnPitch - 0.5f, -static_cast<float>(i), 0});
        node.upgradeTypeString = n.upgradeTypeString;
        node.updateDetail = n.updateDetail;
        node.levelMax = n.levelMax;
        // A negative parent means the root. Any other index has to be smaller than `i`, since the
        // list holds only the nodes made so far and a larger one would read past its end.
        node.rootContainerBase = n.parent < 0 ? &root : nodes[static_cast<size_t>(n.parent)];
        node.labelText = &AddCaption(node.gameObject(), {-0.1f, -0.01f, 0}, 0.29f);
        node.captionWidth = plateSize.x - 0.35f;
        // One list takes the upgrades of all branches; following rootContainerBase upwards leads
        // from an upgrade to its root.
        tree.currentShowContainerBaseList.emplace_back(&node);
        nodes.push_back(&node);
    }
}

void BuildCloseButton(GameObject& panel)
{
    // Adding the drop cancels the downward shift of UpgradeTreeFraming, so the button sits 6.15
    // above the middle of the view, half a unit below the top edge at the reference size.
    GameObject& button = AddChild(panel, "UpdateRootShowHideButton", {backdropWidth - 0.55f, 6.15f + UpgradeTreeFraming::drop, 0});
    AddSpriteChild(button, "Round", "Sprites/UI/buttonRound", 100, Vector3::zero(), Quaternion::identity(), 0.62f);
    AddSpriteChild(button, "Cross", "Sprites/UI/iconClose", 101, {0, 0.02f, 0}, Quaternion::identity(), 0.55f);
    ClickArea2D& area = button.AddComponent<ClickArea2D>();
    area.shape = ClickArea2D::Shape::Circle;
    area.radius = 0.32f;
    button.AddComponent<UpdateRootShowHideButton>();
}

} // namespace

// Returns the table itself, not a copy, so references into it stay valid while the program runs.
const std::vector<UpgradeTreeRoot>& UpgradeTreeContent()
{
    return content;
}

void BuildUpgradeTree(Scene& scene)
{
    // Without a camera the display root gets no parent and the MainCam hand-over is skipped, but
    // the tree is still built.
    Camera* camera = scene.FindObjectOfType<Camera>();
    GameObject& display = scene.CreateObject("UpdateManagerRoot", camera ? &camera->transform() : nullptr);
    display.AddComponent<UpgradeTreeFraming>();
    if (MainCam* cam = camera ? camera->gameObject().GetComponent<MainCam>() : nullptr)
        cam->updateManagerRoot = &display.transform();

    GameObject& panel = AddChild(display, "UpdateManager");
    ColorManagerObject& palette = panel.AddComponent<ColorManagerObject>();
    palette.upgradeContainerDefaultColor = Color::Hex(0x8A93B8);
    palette.upgradeMoneyEnoughColor = Color::Hex(0x6BE38A);
    palette.upgradeLockedColor = Color::Hex(0x5A6080);
    palette.upgradeSoldOutColor = Color::Hex(0xFFC83D);
    panel.AddComponent<DataManagerShower>();

    UpdateManager& tree = panel.AddComponent<UpdateManager>();
    // The game starts at the mother ship, where the tree sells permanent upgrades.
    tree.thisUpdateType = UpdateType::permanent;
    // Both origins are the same, so the first column keeps its place whichever of the two the
    // manager uses.
    tree.leftTopOriginalPos = columnOrigin;
    tree.leftTopSpaceOriginalPos = columnOrigin;
    tree.containerSize = nodeSize;
    tree.containerHorizontalDistance = columnPitch;
    tree.containerVerticalDistance = rowPitch;
    tree.currentChooseRootContainerColor = Color::White();
    tree.notChoosedRootContainerColor = Color::Hex(0x8A93B8);

    // Order 99 keeps it behind the node boxes at 100. Centred at half its width, it starts at x =
    // 0, the left edge of the view; raised by the drop, it is centred on the middle of the view,
    // although the tree hangs lower.
    SpriteRenderer& backdrop = AddSpriteChild(panel, "Backdrop", "Sprites/UI/treeBackdrop", 99,
                                              {backdropWidth / 2, UpgradeTreeFraming::drop, 0.01f});
    backdrop.transform().localScale = {backdropWidth, viewHeight, 1};
    // Clicks on the open panel stop here instead of reaching the battlefield behind it.
    backdrop.gameObject().AddComponent<ClickArea2D>();

    int rootIndex = 0;
    for (const UpgradeTreeRoot& root : content)
        BuildBranch(panel, tree, root, rootIndex++);
    BuildCloseButton(panel);

    // Built hidden: the GameManager wakes it first thing, so the catalogue is read from the file
    // before any other part of the scene is created.
    if (GameManager* game = scene.FindObjectOfType<GameManager>()) {
        // The pointer is handed over before hiding, because an inactive panel has to be woken from
        // outside.
        game->updateManager = &tree;
        panel.SetActive(false);
    }
}

// Builds a full-screen holder with the round button inside it. The UpgradePanel component goes on
// the holder, not on the button, and is added last, when the button and its icon already exist
// beneath it.
void BuildUpgradeButton(GameObject& canvas)
{
    Scene& scene = canvas.scene();
    GameObject& panelObject = scene.CreateObject("UpgradePanel", &canvas.transform());
    panelObject.AddComponent<RectTransform>().Stretch();

    GameObject& buttonObject = scene.CreateObject("UpgradeButton", &panelObject.transform());
    RectTransform& rect = buttonObject.AddComponent<RectTransform>();
    // Bottom right, clear of the tree that opens on the left.
    rect.anchorMin = rect.anchorMax = {1, 0};
    rect.sizeDelta = {150, 150};
    // Measured from the bottom right corner: with a centred pivot, the 150-unit button keeps 118 -
    // 75 = 43 units from both edges.
    rect.SetAnchoredPosition({-118, 118});
    Image& round = buttonObject.AddComponent<Image>();
    round.sprite = Resources::LoadSprite("Sprites/UI/buttonRound");
    round.preserveAspect = true;
    Button& button = buttonObject.AddComponent<Button>();
    button.targetGraphic = &round;

    GameObject& iconObject = scene.CreateObject("Icon", &buttonObject.transform());
    RectTransform& iconRect = iconObject.AddComponent<RectTransform>();
    iconRect.sizeDelta = {92, 92};
    Image& icon = iconObject.AddComponent<Image>();
    icon.sprite = Resources::LoadSprite("Sprites/UI/iconUpgrade");
    icon.preserveAspect = true;
    // The icon lies over the round face, so it has to let presses through to the picture that the
    // Button uses.
    icon.raycastTarget = false;

    panelObject.AddComponent<UpgradePanel>();
}
