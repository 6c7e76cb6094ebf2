/*
 * Draws a weapon's charge as an arc of line points. SpawnOn hangs a copy of the template on the
 * owner, and SetCDCircle rebuilds the points from the fill on each call.
 */
#include "weapons/WeaponCDIcon.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

Handle<WeaponCDIcon> WeaponCDIcon::SpawnOn(Transform& owner)
{
    const GameObject* ring = Resources::LoadTemplate(templatePath);
    if (!ring)
        return {};
    GameObject& copy = Instantiate(*ring, &owner);
    copy.transform().localPosition = Vector3::zero();
    WeaponCDIcon* icon = copy.GetComponent<WeaponCDIcon>();
    if (icon)
        icon->SetCDCircle(0);
    return icon;
}

void WeaponCDIcon::SetCDCircle(float _cdPercent)
{
    // A NaN would pass through clamp, and its conversion to an integer is undefined, so non-finite
    // fills count as empty.
    const float fill = std::isfinite(_cdPercent) ? std::clamp(_cdPercent, 0.0f, 1.0f) : 0.0f;
    pointCount = std::max(0, static_cast<int32_t>(fill * fullPointCount));
    LineRenderer* ring = lineRenderer.get();
    if (!ring)
        return;
    std::vector<Vector3> points;
    points.reserve(pointCount);
    const float r = radius * radiusMultiplier;
    for (int k = 0; k < pointCount; ++k) {
        // Dividing by 29 puts the 30th point back on the first; a fill of 0.5 gives 15 points, the
        // last about 174 degrees round.
        const float a = 2 * Mathf::PI * static_cast<float>(k) / (fullPointCount - 1) - Mathf::PI / 2;
        points.push_back(Vector3(std::cos(a), 0, std::sin(a)) * r);
    }
    ring->SetPositions(std::move(points));
}

void WeaponCDIcon::SetRadiusMultiplier(float value)
{
    // Shows at the next SetCDCircle, which computes the radius afresh.
    radiusMultiplier = value;
}
