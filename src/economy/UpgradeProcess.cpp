/*
 * Builds a row of dots from one template and colours them by level. SetUpgradePoints has to come
 * first, because the painting methods work only on the dots it made. SetPermanentUpgradePoints
 * then fixes the permanent part, and UpdateUpgradePoints colours what lies beyond it.
 */
#include "economy/UpgradeProcess.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

void UpgradeProcess::Awake()
{
    if (SpriteRenderer* back = bg.get())
        back->sortingOrder = 200;
    if (SpriteRenderer* dot = upgradePointPrefab.get())
        dot->sortingOrder = 201;
}

void UpgradeProcess::SetUpgradePoints(int32_t count, float radiusMultiplier)
{
    SpriteRenderer* prefab = upgradePointPrefab.get();
    if (!prefab)
        return;
    // The template is active while it is copied, so the copies start out active, and is switched
    // off again at the end.
    GameObject& dotTemplate = prefab->gameObject();
    dotTemplate.transform().localScale = {0.5f, 0.5f, 0};
    dotTemplate.SetActive(true);
    levelPoints.clear();
    const float half = 0.8f * radiusMultiplier;
    for (int32_t i = 0; i < count; ++i) {
        GameObject& dot = scene().Instantiate(dotTemplate, &transform());
        dot.name = std::to_string(i);
        // Five dots at multiplier 1 land at -0.8, -0.4, 0, 0.4 and 0.8. One dot is handled apart
        // because count - 1 would divide by zero.
        const float t = count == 1 ? static_cast<float>(i) : static_cast<float>(i) / static_cast<float>(count - 1);
        dot.transform().localPosition = {Mathf::Lerp(-half, half, t), 0, 0};
        SpriteRenderer* sprite = dot.GetComponent<SpriteRenderer>();
        sprite->color = pointDefaultColor;
        levelPoints.emplace_back(sprite);
    }
    dotTemplate.SetActive(false);
}

// The index is not checked; both callers stay below the number of dots.
void UpgradeProcess::Paint(size_t index, Color color)
{
    if (SpriteRenderer* dot = levelPoints[index].get())
        dot->color = color;
}

void UpgradeProcess::SetPermanentUpgradePoints(int32_t level)
{
    const int32_t dots = static_cast<int32_t>(levelPoints.size());
    // With five dots, level 7 becomes 5 and level -1 becomes 0.
    permanentLevel = std::clamp(level, 0, dots);
    for (int32_t i = 0; i < dots; ++i)
        Paint(static_cast<size_t>(i), i < permanentLevel ? pointUpgradePermanentColor : pointDefaultColor);
}

void UpgradeProcess::UpdateUpgradePoints(int32_t achievedUpgradeLevel)
{
    const int32_t dots = static_cast<int32_t>(levelPoints.size());
    // Starts past the permanent dots so their colour stays. With five dots, two permanent and
    // level 4 reached, dots 2 and 3 turn temporary and dot 4 goes back to the default.
    for (int32_t i = std::max(permanentLevel, 0); i < dots; ++i)
        Paint(static_cast<size_t>(i), i < achievedUpgradeLevel ? pointUpgradeTemporaryColor : pointDefaultColor);
}

void UpgradeProcess::Show()
{
    transform().localScale = Vector3::one();
    hide = false;
    for (const Handle<SpriteRenderer>& point : levelPoints) {
        // Only dots scaled to zero are restored; the others keep their size.
        if (SpriteRenderer* dot = point.get(); dot && dot->transform().localScale.x == 0)
            dot->transform().localScale = {0.5f, 0.5f, 0.1f};
    }
}

void UpgradeProcess::Hide()
{
    transform().localScale = Vector3::zero();
    hide = true;
}
