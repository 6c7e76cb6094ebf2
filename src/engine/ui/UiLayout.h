#pragma once

#include "engine/math/Vector2.h"

class Canvas;
class GameObject;
class RectTransform;

// Where an interface element is on screen. Screen coordinates are pixels with (0, 0) at the
// bottom left and y up. Drawing and pointer hit-testing both use this, so what is seen is what
// can be clicked.
struct UiPlacement {
    // Maps a point of the element's local space (canvas units, origin at its pivot) to the screen.
    Vector2 origin;
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};
    // The element's own rectangle in its local space.
    Vector2 localMin, localMax;
    const Canvas* canvas = nullptr;
    // False when the element or one of its parents has a zero scale or no canvas above it.
    bool visible = false;

    Vector2 ToScreen(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
    Vector2 Size() const { return localMax - localMin; }
    // Screen size of one canvas unit along the element's x axis.
    float PixelScale() const { return axisX.magnitude(); }
    // The inverse of ToScreen; false when the element is degenerate (a zero scale or size axis).
    bool ToLocal(Vector2 screen, Vector2& local) const;
    bool Contains(Vector2 screen) const;
};

class UiLayout {
public:
    static UiPlacement Place(const RectTransform& rect);
    // The placement of an element inside its parent's placement, for walking a canvas top-down
    // without placing every parent again; equal to Place(rect).
    static UiPlacement PlaceIn(const RectTransform& rect, const UiPlacement& parentPlacement);
    static const Canvas* CanvasOf(const GameObject& object);
};
