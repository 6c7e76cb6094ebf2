#include "content/HudBuilder.h"

#include "content/SpeedControl.h"
#include "content/UpgradeTree.h"
#include "core/TimeManager.h"
#include "economy/CoinsManager.h"
#include "options/TextLoader.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "weapons/WeaponDamageSettlementManager.h"
#include "weapons/WeaponDamageSlider.h"

#include <iterator>
#include <string>
#include <utility>

namespace {

constexpr Color panelColor = Color(0.035f, 0.05f, 0.11f, 0.82f);
constexpr Color badgeColor = Color(0.07f, 0.09f, 0.19f, 1);
constexpr Color goldColor = Color(1, 0.83f, 0.3f, 1);
constexpr Color diamondColor = Color(0.5f, 0.9f, 1, 1);
// The timer bar shows at this share of its 333 units.
constexpr float barScale = 0.75f;
constexpr float barShown = TimeManager::barWidth * barScale;

RectTransform& AddRect(Scene& scene, const char* name, GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject& object = scene.CreateObject(name, &parent.transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchor(anchor);
    rect.sizeDelta = size;
    object.transform().localPosition = {position.x, position.y, 0};
    return rect;
}

Image& AddImage(Scene& scene, const char* name, GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size,
                Color color, const char* sprite = nullptr)
{
    RectTransform& rect = AddRect(scene, name, parent, anchor, position, size);
    Image& image = rect.gameObject().AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
    if (sprite) {
        image.sprite = Resources::LoadSprite(sprite);
        image.preserveAspect = true;
    }
    return image;
}

Text& AddText(Scene& scene, const char* name, GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size,
              int fontSize, Color color, TextAnchor alignment, std::string content)
{
    RectTransform& rect = AddRect(scene, name, parent, anchor, position, size);
    Text& text = rect.gameObject().AddComponent<Text>();
    text.text = std::move(content);
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = alignment;
    text.bold = true;
    text.wrap = false;
    return text;
}

void BuildWallet(Scene& scene, GameObject& canvas, CoinsManager& ledger)
{
    GameObject& wallet = AddImage(scene, "Wallet", canvas, {0, 1}, {28, -28}, {330, 150}, panelColor).gameObject();
    AddImage(scene, "GoldIcon", wallet, {0, 1}, {22, -17}, {52, 52}, Color::White(), "Sprites/UI/iconGold");
    Text& gold =
        AddText(scene, "GoldCount", wallet, {0, 1}, {92, -10}, {220, 66}, 48, goldColor, TextAnchor::MiddleLeft, "0");
    AddImage(scene, "DiamondIcon", wallet, {0, 1}, {22, -83}, {52, 52}, Color::White(), "Sprites/UI/iconDiamond");
    Text& diamonds = AddText(scene, "DiamondCount", wallet, {0, 1}, {92, -76}, {220, 66}, 40, diamondColor,
                             TextAnchor::MiddleLeft, "0(0)");
    ledger.goldCountText = &gold;
    ledger.diamondCountText = &diamonds;
}

void BuildWavePanel(Scene& scene, GameObject& canvas, TimeManager& wavePanel)
{
    const float margin = 14;
    const Vector2 size{margin + barShown + barShown + margin, 92};
    GameObject& panel = AddImage(scene, "WavePanel", canvas, {0.5f, 1}, {-size.x / 2, -24}, size, panelColor).gameObject();
    panel.GetComponent<RectTransform>()->pivot = {0, 1};

    // The bar slides left under the badge as the pause runs out; the badge hides what has gone.
    RectTransform& track = AddRect(scene, "WaveTrack", panel, {0, 0.5f}, {margin + barShown, 0},
                                   {TimeManager::barWidth, 30});
    track.pivot = {0, 0.5f};
    track.transform().localScale = {barScale, barScale, 1};
    AddImage(scene, "WaveFrame", track.gameObject(), {0.5f, 0.5f}, {0, 0}, {TimeManager::barWidth + 12, 36},
             Color::White(), "Sprites/UI/waveTimerFrame")
        .preserveAspect = false;
    Image& fill = AddImage(scene, "WaveFill", track.gameObject(), {0.5f, 0.5f}, {0, 0}, {TimeManager::barWidth, 24},
                           Color::White(), "Sprites/UI/waveTimerFill");
    fill.preserveAspect = false;

    GameObject& badge =
        AddImage(scene, "WaveBadge", panel, {0, 0.5f}, {margin, 0}, {barShown, size.y - 2 * 10}, badgeColor).gameObject();
    badge.GetComponent<RectTransform>()->pivot = {0, 0.5f};
    AddImage(scene, "WaveIcon", badge, {0, 0.5f}, {14, 0}, {56, 56}, Color::White(), "Sprites/Monsters/urchin2");
    AddText(scene, "WaveCaption", badge, {0, 0.5f}, {78, 0}, {96, 72}, 30, Color::White(), TextAnchor::MiddleLeft, "")
        .gameObject()
        .AddComponent<TextLoader>()
        .textKey = "wave";
    Text& number = AddText(scene, "WaveNumber", badge, {0.5f, 0.5f}, {60, 0}, {barShown - 140, 72}, 58,
                           Color::White(), TextAnchor::MiddleCenter, "1");

    wavePanel.sliderValue = &fill;
    wavePanel.waveIndexText = &number;
}

// The damage statistics at the left edge: one row per main weapon, its icon, its bar and its
// total. Each row is laid out in its own units and shown at WeaponDamageSlider::shownScale.
void BuildWeaponStatistics(Scene& scene, GameObject& canvas)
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
    GameObject& panel = AddRect(scene, "WeaponDamagePanel", canvas, {0, 1}, {210, -230}, {300, 220}).gameObject();
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        GameObject& object =
            AddRect(scene, row.name, panel, {0.5f, 1}, {0, -22 - 42 * static_cast<float>(i)}, {440, 60}).gameObject();
        AddImage(scene, "Well", object, {0.5f, 0.5f}, {0, 0}, {210, 26}, Color(0.08f, 0.1f, 0.21f, 0.8f));
        Image& bar = AddImage(scene, "Bar", object, {0.5f, 0.5f}, {100, 0}, {0, 20}, row.bar);
        Image& icon = AddImage(scene, "Icon", object, {0.5f, 0.5f}, {-250, 0}, {56, 56}, Color::White(), row.icon);
        Text& total = AddText(scene, "Total", object, {0.5f, 0.5f}, {60, 0}, {150, 56}, 38, Color::Hex(0xF2F4FF),
                              TextAnchor::MiddleCenter, "0.0");
        WeaponDamageSlider& slider = object.AddComponent<WeaponDamageSlider>();
        slider.thisWeaponDamageSliderType = row.type;
        slider.spriteRenderer = &icon;
        slider.damageSliderImage = &bar;
        slider.damageTotalText = &total;
    }
    panel.AddComponent<WeaponDamageSettlementManager>();
}

} // namespace

void BuildHud(Scene& scene, CoinsManager& ledger, TimeManager& wavePanel)
{
    GameObject& canvas = scene.CreateObject("HudCanvas");
    canvas.AddComponent<RectTransform>();
    Canvas& hud = canvas.AddComponent<Canvas>();
    hud.referenceResolution = {1920, 1080};
    hud.matchWidthOrHeight = 0.5f;
    BuildWallet(scene, canvas, ledger);
    BuildWavePanel(scene, canvas, wavePanel);
    BuildUpgradeButton(canvas);
    BuildSpeedControl(scene, canvas);
    BuildWeaponStatistics(scene, canvas);
}
