#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// A 2D click area in the plane of its transform. A pointer press over it calls OnMouseDown on
// every component of the object, the matching release OnMouseUp. Disabled areas are ignored.
class ClickArea2D : public ComponentOf<ClickArea2D> {
public:
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    Vector2 size{1, 1}; // box size in local units
    float radius = 0.5f;  // circle radius in local units
    Vector2 offset;
};
