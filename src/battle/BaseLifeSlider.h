#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "engine/math/Vector3.h"

#include <vector>

class GameObject;
class LineRenderer;

// The base's semicircular life bar, lying on the ground in front of the base: a half circle of
// radius 0.5 (in the bar's local x-z plane) from the angle pi to 2 pi, shortened from its end as
// life drops, with a mark every 5 points of life (every multiple of 5 past maxSeparators marks).
class BaseLifeSlider : public ComponentOf<BaseLifeSlider> {
public:
    // Points of the arc at full life.
    static constexpr int arcPoints = 30;
    // Marks at most; the tree's highest life has 17.
    static constexpr int maxSeparators = 100;

    Handle<LineRenderer> lifeCircleValueLine;
    // The whole half circle drawn behind the life, so the bar reads even when it is nearly empty.
    std::vector<Handle<LineRenderer>> lifeCircleTrack;
    Handle<GameObject> lifeSeparatorPrefab;
    std::vector<Handle<GameObject>> separatorsList;

    // Lays the track along the whole half circle.
    void Awake() override;
    void UpdateSlider(float _percent);
    void SetSeparators(float lifeMax);
    void SetLifeCircleLine(float lifePercent);

private:
    // The first `count` points of the full half circle.
    static std::vector<Vector3> ArcPoints(int count);
};
