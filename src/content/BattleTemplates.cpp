#include "content/BattleTemplates.h"

#include "battle/BaseLifeSlider.h"
#include "battle/LifeSlider.h"
#include "content/SceneBuilding.h"
#include "economy/Coin.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/assets/Resources.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Life bar art; the bar spans one unit from -0.5 to 0.5 and is this tall.
constexpr const char* lifeBarBack = "Sprites/UI/monsterLifeBg";
// White, so that the bands of bigger monsters can tint it.
constexpr const char* lifeBarFill = "Sprites/UI/barFill";
constexpr const char* lifeBarSlow = "Sprites/UI/monsterLifeSlow";
constexpr const char* lifeBarMark = "Sprites/UI/monsterLifeSeparator";
constexpr float barHeight = 0.11f;

// A copy of the sprite that hangs from its right edge, so it can be trimmed from the left.
std::shared_ptr<Sprite> HangingFromRight(const std::shared_ptr<Sprite>& sprite)
{
    if (!sprite)
        return sprite;
    auto copy = std::make_shared<Sprite>(*sprite);
    copy->pivot = {1, 0.5f};
    return copy;
}

// Scales `renderer` so its sprite shows `width` x `height` units.
void Fit(SpriteRenderer& renderer, float width, float height)
{
    const Vector2 size = renderer.sprite ? renderer.sprite->size : Vector2(1, 1);
    renderer.transform().localScale = {width / size.x, height / size.y, 1};
}

void BuildCoin(GameObject& root)
{
    root.AddComponent<Coin>();
    AddSpriteChild(root, "Picture", "Sprites/Battle/coin", Sorting::coin, Vector3::zero(), Quaternion::identity(), 1.2f);
}

void BuildLifeSlider(GameObject& root)
{
    root.transform().localScale = {0.7f, 0.7f, 1};
    LifeSlider& bar = root.AddComponent<LifeSlider>();
    SpriteRenderer& back = AddSpriteChild(root, "Back", lifeBarBack, Sorting::lifeBar);
    Fit(back, 1.04f, barHeight + 0.05f);

    // The sliding parts hang from the frame's right end.
    GameObject& track = AddChild(root, "Track", {LifeSlider::travel / 2, 0, 0});
    SpriteRenderer& slow = AddSpriteChild(track, "LifeSlow", lifeBarSlow, Sorting::lifeBar + 1);
    slow.sprite = HangingFromRight(slow.sprite);
    Fit(slow, LifeSlider::travel, barHeight);
    SpriteRenderer& green = AddSpriteChild(track, "Green", lifeBarFill, Sorting::lifeBar + 2);
    green.sprite = HangingFromRight(green.sprite);
    green.color = Color::Hex(0x58e06a);
    Fit(green, LifeSlider::travel, barHeight);

    SpriteRenderer& mark = AddSpriteChild(root, "Separator", lifeBarMark, Sorting::lifeBar + 3);
    Fit(mark, 0.03f, barHeight);
    mark.gameObject().SetActive(false);

    bar.greenPart = &green;
    bar.lifeSlow = &slow;
    bar.separaterPrefab = &mark;
}

void BuildRuin(GameObject& root)
{
    AddSpriteChild(root, "Ruin", "Sprites/Battle/baseRuin", Sorting::base, {0, 0.01f, 0}, GroundRotation());
}

} // namespace

void RegisterBattleTemplates()
{
    Resources::RegisterTemplate("Prefab/Coin", BuildCoin);
    Resources::RegisterTemplate("Prefab/LifeSlider", BuildLifeSlider);
    Resources::RegisterTemplate("Prefab/BaseDestroyedRuin", BuildRuin);
}

GameObject& BuildBaseLifeSlider(GameObject& base)
{
    // The arc lies on the ground around the near half of the base.
    GameObject& root = AddChild(base, "BaseLifeSlider", {0, 0.02f, 0});
    root.transform().localScale = Vector3::one() * 2.1f;
    // The track behind the life: an ink rim around a dark well (docs/art.md).
    const struct {
        const char* name;
        float width;
        uint32_t color;
    } track[] = {{"LifeTrackRim", 0.15f, 0x0b0d22}, {"LifeTrackWell", 0.11f, 0x151936}};
    std::vector<Handle<LineRenderer>> trackLines;
    for (const auto& layer : track) {
        LineRenderer& line = AddChild(root, layer.name).AddComponent<LineRenderer>();
        line.useWorldSpace = false;
        line.startWidth = line.endWidth = layer.width;
        line.startColor = line.endColor = Color::Hex(layer.color);
        line.sortingOrder = Sorting::base + 1;
        trackLines.emplace_back(&line);
    }
    LineRenderer& arc = root.AddComponent<LineRenderer>();
    arc.useWorldSpace = false;
    arc.startWidth = arc.endWidth = 0.09f;
    arc.startColor = Color::Hex(0x4dff7a);
    arc.endColor = Color::Hex(0xb8ff5c);
    arc.sortingOrder = Sorting::base + 2;
    BaseLifeSlider& slider = root.AddComponent<BaseLifeSlider>();
    slider.lifeCircleValueLine = &arc;
    slider.lifeCircleTrack = std::move(trackLines);

    GameObject& mark = AddChild(root, "SeparatorTemplate");
    LineRenderer& tick = mark.AddComponent<LineRenderer>();
    tick.useWorldSpace = false;
    tick.SetPositions({{0, 0, -0.06f}, {0, 0, 0.06f}});
    tick.startWidth = tick.endWidth = 0.025f;
    tick.startColor = tick.endColor = Color::Hex(0x0b1020);
    tick.sortingOrder = Sorting::base + 3;
    mark.SetActive(false);
    slider.lifeSeparatorPrefab = &mark;
    return root;
}
