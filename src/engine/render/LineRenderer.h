#pragma once

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

#include <vector>

// A thick polyline with widths and colours interpolated from start to end, drawn as a smooth
// strip facing the camera. Points are world positions, or local to the transform.
class LineRenderer : public ComponentOf<LineRenderer> {
public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;
    int sortingOrder = 0;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(count < 0 ? 0 : count); }
    void SetPosition(int index, Vector3 p)
    {
        if (index >= 0 && index < positionCount())
            positions[index] = p;
    }
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
};
