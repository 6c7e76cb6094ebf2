#include "content/HudBuilder.h"

#include "content/CanvasFitter.h"
#include "content/CanvasLabels.h"
#include "content/PanelBuilding.h"
#include "content/SpeedControl.h"
#include "content/UpgradeTree.h"
#include "core/TimeManager.h"
#include "economy/CoinsManager.h"
#include "options/TextLoader.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"

namespace {

using namespace PanelBuilding;

constexpr Color panelFill = Color(0.118f, 0.137f, 0.278f, 1); // #1E2347, the HUD boxes' fill
// The timer bar shows at this share of its 333 units.
constexpr float barScale = 0.75f;
constexpr float barShown = TimeManager::barWidth * barScale;
// The frame reaches 6 units beyond the bar's well on each side.
constexpr float frameOverhang = 6 * barScale;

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
    KeyedLabel(panel, "WaveTimerCaption", {0, 1}, {trackLeft, -12}, {barShown, 34}, 24, Palette::textSecondary,
          TextAnchor::MiddleLeft, "hud_nextWave");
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
    parts.wavePanel = &panel;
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
    HudParts parts{&canvas, nullptr, nullptr};
    BuildWallet(canvas, ledger, parts);
    BuildWavePanel(canvas, wavePanel, parts);
    BuildUpgradeButton(canvas);
    BuildSpeedControl(scene, canvas);
    return parts;
}
