#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

class LineRenderer;
class Transform;

// A cool-down ring: a partial circle that closes as a weapon's (or a robot's) timer fills.
class WeaponCDIcon : public ComponentOf<WeaponCDIcon> {
public:
    // Points of the full ring; the last one closes it on the first.
    static constexpr int fullPointCount = 30;
    static constexpr float radius = 0.15f;

    static constexpr const char* templatePath = "Prefab/WeaponCDPercentCircleIcon";

    Handle<LineRenderer> lineRenderer;
    int32_t pointCount = 0;
    float cdPercent = 0;
    float radiusMultiplier = 1;

    // A copy of the ring template as a child of `owner`, at its position, with an empty ring;
    // null when the store has no template (it reports that once).
    static Handle<WeaponCDIcon> SpawnOn(Transform& owner);
    // Draws the arc for a fill of `_cdPercent` (0: nothing, 1: the closed ring), starting at -z.
    void SetCDCircle(float _cdPercent);
    void SetRadiusMultiplier(float value);
};
