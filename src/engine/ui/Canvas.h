#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// A screen-space interface root. Its children lay out in canvas units, which scale from the
// reference resolution to the screen (matchWidthOrHeight 0 = match width, 1 = match height).
// Canvases draw above the world, by sortingOrder.
class Canvas : public ComponentOf<Canvas> {
public:
    Vector2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // Canvas units per screen pixel, and the canvas size in canvas units, for the current screen.
    float ScaleFactor() const;
    Vector2 CanvasSize() const;
};
