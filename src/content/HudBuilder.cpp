#include "content/HudBuilder.h"

#include "content/CanvasFitter.h"
#include "content/CanvasLabels.h"
#include "content/PanelBuilding.h"
#include "content/RelicContent.h"
#include "content/SpeedControl.h"
#include "content/StandInTemplates.h"
#include "content/UpgradeTree.h"
#include "core/TimeManager.h"
#include "economy/CoinsManager.h"
#include "economy/UpgradePanel.h"
#include "options/TextLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/text/Text.h"
#include "weapons/WeaponDamageSettlementManager.h"
#include "weapons/WeaponDamageSlider.h"

#include <iterator>
#include <string>
#include <utility>

namespace {

using namespace PanelBuilding;

// WaveCover is painted in this colour on top of the panel, so it has to match the fill of the
// hudPanel sprite; otherwise the cover would show as a patch beside the bar.
constexpr Color panelFill = Color(0.118f, 0.137f, 0.278f, 1); // #1E2347, the HUD boxes' fill
// The timer bar shows at this share of its 333 units.
constexpr float barScale = 0.75f;
// 333 * 0.75 = 249.75 units in the panel.
constexpr float barShown = TimeManager::barWidth * barScale;
// The frame reaches 6 units beyond the bar's well on each side.
constexpr float frameOverhang = 6 * barScale;

// A picture that fills exactly the size given. Panels, frames and bars need this, as keeping the
// sprite's aspect would leave part of the box empty.
Image& Box(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size, const char* sprite)
{
    Image& box = Picture(parent, name, anchor, position, size, sprite);
    box.preserveAspect = false;
    return box;
}

void BuildWallet(GameObject& canvas, CoinsManager& ledger, HudParts& parts)
{
    GameObject& wallet = Box(canvas, "Wallet", {0, 1}, {28, -28}, {420, 168}, "Sprites/UI/hudPanel").gameObject();
    Picture(wallet, "GoldIcon", {0, 1}, {24, -18}, {56, 56}, "Sprites/UI/iconGold");
    Text& gold = Label(wallet, "GoldCount", {0, 1}, {96, -12}, {280, 68}, 48, Palette::gold, TextAnchor::MiddleLeft, "0");
    Picture(wallet, "DiamondIcon", {0, 1}, {24, -86}, {56, 56}, "Sprites/UI/iconDiamond");
    Text& diamonds = Label(wallet, "DiamondCount", {0, 1}, {96, -78}, {280, 52}, 40, Palette::diamond,
                           TextAnchor::MiddleLeft, "0(0)");
    // How to read "carried(store)".
    KeyedLabel(wallet, "DiamondCaption", {0, 1}, {98, -126}, {300, 30}, 22, Palette::textSecondary, TextAnchor::MiddleLeft,
          "hud_diamondReading");
    // The ledger gets pointers to both texts; the "0" and "0(0)" above are only starting values.
    ledger.goldCountText = &gold;
    ledger.diamondCountText = &diamonds;
    parts.wallet = &wallet;
}

void BuildWavePanel(GameObject& canvas, TimeManager& wavePanel, HudParts& parts)
{
    const float margin = 16;
    const float badgeWidth = 230;
    const float gap = 22;
    const float trackLeft = margin + badgeWidth + gap;
    const Vector2 size{trackLeft + barShown + margin + frameOverhang, 112};
    RectTransform& panelRect =
        *Box(canvas, "WavePanel", {0.5f, 1}, {0, -28}, size, "Sprites/UI/hudPanel").GetComponent<RectTransform>();
    panelRect.pivot = {0.5f, 1};
    GameObject& panel = panelRect.gameObject();

    // The bar's caption over the bar, the bar below it.
    Text& caption = KeyedLabel(panel, "WaveTimerCaption", {0, 1}, {trackLeft, -12}, {barShown, 34}, 24,
                               Palette::textSecondary, TextAnchor::MiddleLeft, TimeManager::pauseCaptionKey);
    RectTransform& track =
        Rect(panel, "WaveTrack", {0, 0.5f}, {trackLeft, -14}, {TimeManager::barWidth, 30});
    track.pivot = {0, 0.5f};
    track.transform().localScale = {barScale, barScale, 1};
    Box(track.gameObject(), "WaveFrame", {0.5f, 0.5f}, {0, 0}, {TimeManager::barWidth + 12, 36},
        "Sprites/UI/waveTimerFrame");
    Image& fill = Box(track.gameObject(), "WaveFill", {0.5f, 0.5f}, {0, 0}, {TimeManager::barWidth, 24},
                      "Sprites/UI/waveTimerFill");

    // The bar slides left as the pause runs out; what has left the track goes under this cover,
    // which ends where the frame begins, so the frame's left end always shows.
    const float coverWidth = trackLeft - frameOverhang - 8;
    Image& cover = Picture(panel, "WaveCover", {0, 0.5f}, {8, 0}, {coverWidth, size.y - 16}, {}, panelFill);
    cover.GetComponent<RectTransform>()->pivot = {0, 0.5f};
    RectTransform& rimTrack = Rect(panel, "WaveRimTrack", {0, 0.5f}, {trackLeft, -14}, {TimeManager::barWidth, 30});
    rimTrack.pivot = {0, 0.5f};
    rimTrack.transform().localScale = track.transform().localScale;
    Box(rimTrack.gameObject(), "WaveRim", {0.5f, 0.5f}, {0, 0}, {TimeManager::barWidth + 12, 36},
        "Sprites/UI/waveTimerRim");

    RectTransform& badge =
        *Box(panel, "WaveBadge", {0, 0.5f}, {margin, 0}, {badgeWidth, size.y - 24}, "Sprites/UI/hudWell")
             .GetComponent<RectTransform>();
    badge.pivot = {0, 0.5f};
    KeyedLabel(badge.gameObject(), "WaveCaption", {0, 0.5f}, {16, 0}, {100, 40}, 26, Palette::textSecondary,
          TextAnchor::MiddleLeft, "wave");
    Text& number = Label(badge.gameObject(), "WaveNumber", {1, 0.5f}, {-16, 0}, {110, 76}, 58, Palette::text,
                         TextAnchor::MiddleRight, "1");

    wavePanel.sliderValue = &fill;
    wavePanel.waveIndexText = &number;
    wavePanel.timerCaption = caption.GetComponent<TextLoader>();
    parts.wavePanel = &panel;
}

// The damage statistics at the left edge: one row per main weapon, its icon, its bar and its
// total. Each row is laid out in its own units and shown at WeaponDamageSlider::shownScale.
GameObject& BuildWeaponStatistics(GameObject& canvas)
{
    struct Row {
        WeaponDamageSliderType type;
        const char* name;
        const char* icon;
        Color bar;
    };
    const Row rows[] = {
        {WeaponDamageSliderType::gun, "GunDamage", "Sprites/Battle/gunTurret", Color::Hex(0x5EE8FF)},
        {WeaponDamageSliderType::missile, "MissileDamage", "Sprites/Battle/missile", Color::Hex(0xFF8A3D)},
        {WeaponDamageSliderType::laser, "LaserDamage", "Sprites/Battle/laserEmitter", Color::Hex(0xFF5AD1)},
        {WeaponDamageSliderType::lightning, "LightningDamage", "Sprites/Battle/lightningFencePost",
         Color::Hex(0x8FA8FF)},
        {WeaponDamageSliderType::teslaTower, "TeslaTowerDamage", "Sprites/Battle/teslaTower", Color::Hex(0xC9B8FF)},
    };
    GameObject& panel = Rect(canvas, "WeaponDamagePanel", {0, 1}, {210, -230}, {300, 220}).gameObject();
    // What the rows count, over the first row's icon.
    KeyedLabel(panel, "DamageCaption", {0, 1}, {-37, 24}, {320, 34}, 24, Palette::textSecondary, TextAnchor::MiddleLeft,
               "hud_damageCaption");
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        GameObject& object =
            Rect(panel, row.name, {0.5f, 1}, {0, -22 - 42 * static_cast<float>(i)}, {440, 60}).gameObject();
        Picture(object, "Well", {0.5f, 0.5f}, {0, 0}, {210, 26}, {}, Color(0.08f, 0.1f, 0.21f, 0.8f));
        Image& bar = Picture(object, "Bar", {0.5f, 0.5f}, {100, 0}, {0, 20}, {}, row.bar);
        Image& icon = Picture(object, "Icon", {0.5f, 0.5f}, {-268, 0}, {56, 56}, row.icon);
        // The total moves with the bar's left end and ends 30 units right of its position: 7 to
        // 10 units short of the bar at every share. Its widest text ("999.9M", 127 units) then
        // clears the icon at the whole bar and stays in the well at an empty one.
        Text& total = Label(object, "Total", {0.5f, 0.5f}, {60, 0}, {150, 56}, 38, Palette::text,
                             TextAnchor::MiddleRight, "0.0");
        total.GetComponent<RectTransform>()->pivot = {0.8f, 0.5f};
        WeaponDamageSlider& slider = object.AddComponent<WeaponDamageSlider>();
        slider.thisWeaponDamageSliderType = row.type;
        slider.spriteRenderer = &icon;
        slider.damageSliderImage = &bar;
        slider.damageTotalText = &total;
    }
    panel.AddComponent<WeaponDamageSettlementManager>();
    return panel;
}

// The tree button at the bottom right says what it opens, in a caption at its left (a dialogue's
// portrait stands over it at the right edge).
void CaptionUpgradeButton(GameObject& canvas)
{
    Transform* button = canvas.transform().Find("UpgradePanel/UpgradeButton");
    if (!button)
        return;
    Text& caption = KeyedLabel(button->gameObject(), "Caption", {0, 0.5f}, {-8, 0}, {220, 44}, 30, Palette::text,
                               TextAnchor::MiddleRight, "hud_upgradeCaption");
    caption.GetComponent<RectTransform>()->pivot = {1, 0.5f};
}

} // namespace

HudParts BuildHud(Scene& scene, CoinsManager& ledger, TimeManager& wavePanel)
{
    GameObject& canvas = scene.CreateObject("HudCanvas");
    canvas.AddComponent<RectTransform>();
    Canvas& hud = canvas.AddComponent<Canvas>();
    hud.referenceResolution = {1920, 1080};
    hud.matchWidthOrHeight = CanvasFitter::landscapeMatch;
    canvas.AddComponent<CanvasFitter>().canvas = &hud;
    HudParts parts{&canvas, nullptr, nullptr, nullptr};
    BuildWallet(canvas, ledger, parts);
    BuildWavePanel(canvas, wavePanel, parts);
    BuildUpgradeButton(canvas);
    CaptionUpgradeButton(canvas);
    BuildSpeedControl(scene, canvas);
    parts.weaponDamageSliderManager = &BuildWeaponStatistics(canvas);
    GameObject& relicRow = BuildRelicRow(canvas);
    // The upgrade tree opens over the left side: the damage bars and the relic row step aside.
    if (UpgradePanel* upgrade = canvas.GetComponentInChildren<UpgradePanel>(true)) {
        upgrade->AddTreeSideWidget(*parts.weaponDamageSliderManager);
        upgrade->AddTreeSideWidget(relicRow);
    }
    BuildStandInPanel(canvas);
    return parts;
}
