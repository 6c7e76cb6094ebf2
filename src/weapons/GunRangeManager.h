#pragma once

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <utility>

class LineRenderer;
class Transform;

// Draws the gun range (also the edge of the battlefield in view) as a ring on the ground, fades
// it in while a wave runs and out when it is cleared, and scales the view-range disc with it.
class GunRangeManager : public ComponentOf<GunRangeManager> {
public:
    static inline GunRangeManager* instance = nullptr;

    // Points of the ring; the last one closes the circle on the first (like the lightning fence's).
    static constexpr int ringPoints = 40;

    Handle<LineRenderer> rangeLineRenderer;
    // Disc art of radius 4 at scale 1; scaled to a quarter of the range.
    Handle<Transform> viewRange;
    // Line colours (start, end) of the hidden and the shown ring.
    std::pair<Color, Color> color2a{Color(1, 1, 1, 0), Color(1, 1, 1, 0)};
    std::pair<Color, Color> color2b{Color(1, 1, 1, 1), Color(1, 1, 1, 1)};

    float rangeRadius() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Redraws the ring for the current range and fades it in.
    void UpdateRange();
    void ShowRange();
    void HideRange();

private:
    void FadeRing(const std::pair<Color, Color>& from, const std::pair<Color, Color>& to);
};
