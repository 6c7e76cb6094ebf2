/*
 * Draws a life bar by sliding two sprites and cropping their width. Awake keeps the authored
 * widths and transforms that later calls rely on. UpdataValue moves the green part at once but
 * only records a slide for the trailing part, which LateUpdate then advances. Trimming comes last
 * in the frame because it works from the positions just set.
 */
#include "battle/LifeSlider.h"

#include "economy/ColorManagerPalette.h"

#include "engine/math/Color.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/timing/Tween.h"

namespace {

struct LifeBand {
    int32_t below;
    int32_t step;
    bool recolour;
    Color color;
};

// Bars of bigger monsters change colour and put their marks farther apart.
constexpr LifeBand bands[] = {
    {50, 5, false, Color()},
    {500, 50, true, Color(1, 0.92156863f, 0.015686275f, 1)},
    {5000, 500, true, Color(1, 0, 0, 1)},
    {50000, 5000, true, Color(0.5f, 0.5f, 0.5f, 1)},
    {INT32_MAX, 50000, true, Color(0, 0, 1, 1)},
};

float WidthOf(const Handle<SpriteRenderer>& part)
{
    return part ? part->transform().localScale.x : 1.0f;
}

Handle<Transform> TransformOf(const Handle<SpriteRenderer>& part)
{
    return part ? &part->transform() : nullptr;
}

void TrimToFrame(Transform* part, float fullWidth)
{
    if (!part)
        return;
    Transform& t = *part;
    // Works from the authored width, so trimming every frame doesn't compound. At position 0 the
    // part has its full width, at -0.4825 half of it, and at -0.965 none.
    t.localScale.x = fullWidth * Mathf::Clamp01(1 + t.localPosition.x / LifeSlider::travel);
}

} // namespace

void LifeSlider::GetSepataters(int32_t _lifeMax)
{
    const LifeBand* band = &bands[0];
    // Picks the first band whose limit lies above the life, so 49 uses steps of 5 and 50 already
    // uses steps of 50. The band is stored before the test, which leaves INT32_MAX itself in the
    // last band.
    for (const LifeBand& b : bands) {
        band = &b;
        if (_lifeMax < b.below)
            break;
    }
    // The safe palette colours every band, the smallest monsters' green too.
    const bool safe = ColorManagerPalette::SafeChosen();
    // The position in `bands` is also the index into safeLife, so both tables must keep the same
    // order and length.
    if ((band->recolour || safe) && greenPart)
        greenPart->color = safe ? ColorManagerPalette::safeLife[static_cast<size_t>(band - bands)] : band->color;
    SpriteRenderer* mark = separaterPrefab.get();
    if (!mark)
        return;
    GameObject& markObject = mark->gameObject();
    markObject.SetActive(true);
    // A life of 120 has steps of 50, which gives 120 / 50 = 2 and marks at i = 0, 1 and 2: x =
    // -0.5, about -0.083 and about 0.333. Without positive life only the left mark is made.
    const int32_t marks = _lifeMax > 0 ? _lifeMax / band->step : 0;
    for (int32_t i = 0; i <= marks; ++i) {
        const float t = _lifeMax > 0 ? static_cast<float>(band->step) * i / _lifeMax : 0.0f;
        GameObject& copy = Instantiate(markObject, &transform());
        copy.transform().localPosition = {Mathf::Lerp(-0.5f, 0.5f, t), 0, 0};
    }
    markObject.SetActive(false);
}

void LifeSlider::UpdataValue(float _lifePercent)
{
    const float x = Mathf::Lerp(-travel, 0, Mathf::Clamp01(_lifePercent));
    if (Transform* green = greenTransform.get())
        green->localPosition.x = x;
    if (Transform* slow = slowTransform.get()) {
        // The newest slide starts where the part stands and overrides any older one anyway.
        sliding = true;
        slideFrom = slow->localPosition.x;
        slideTo = x;
        slideElapsed = 0;
    }
    if (_lifePercent <= 0)
        Destroy(gameObject(), 0.3f);
}

void LifeSlider::SetScale(float scale)
{
    transform().localScale.x *= scale;
}

void LifeSlider::SetOwner(GameObject& monster)
{
    owner = &monster;
    hasOwner = true;
}

void LifeSlider::Awake()
{
    greenWidth = WidthOf(greenPart);
    slowWidth = WidthOf(lifeSlow);
    greenTransform = TransformOf(greenPart);
    slowTransform = TransformOf(lifeSlow);
}

void LifeSlider::LateUpdate()
{
    // An empty handle alone can't tell a bar that never had an owner from one whose owner is gone;
    // hasOwner does.
    if (hasOwner && (!owner || owner->IsDestroyed())) {
        Destroy(gameObject());
        return;
    }
    if (sliding)
        StepSlide();
    TrimToFrame(greenTransform.get(), greenWidth);
    TrimToFrame(slowTransform.get(), slowWidth);
}

void LifeSlider::StepSlide()
{
    Transform* slow = slowTransform.get();
    if (!slow) {
        sliding = false;
        return;
    }
    const float dt = Time::deltaTime();
    slideElapsed += dt > 0 ? dt : 0;
    // A hair short of the second counts as its end, as frame times rarely add up to it exactly.
    sliding = slideElapsed + 1e-5 < slideSeconds;
    const float eased = sliding ? EaseValue(Ease::OutQuad, static_cast<float>(slideElapsed / slideSeconds)) : 1.0f;
    // The end is assigned directly, so rounding can't leave the part beside it. Halfway through
    // the second OutQuad gives 0.75, so a slide from 0 to -0.4 stands at -0.3.
    slow->localPosition.x = eased == 1.0f ? slideTo : slideFrom + (slideTo - slideFrom) * eased;
}
