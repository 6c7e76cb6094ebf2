#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

#include <cstdint>

class LineRenderer;

// A cool-down ring: a partial circle that closes as a weapon's (or a robot's) timer fills.
class WeaponCDIcon : public ComponentOf<WeaponCDIcon> {
public:
    // Points of the full ring; the last one closes it on the first.
    static constexpr int fullPointCount = 30;
    static constexpr float radius = 0.15f;

    Handle<LineRenderer> lineRenderer;
    int32_t pointCount = 0;
    float cdPercent = 0;
    float radiusMultiplier = 1;

    // Draws the arc for a fill of `_cdPercent` (0: nothing, 1: the closed ring), starting at -z.
    void SetCDCircle(float _cdPercent);
    void SetRadiusMultiplier(float value);
};
