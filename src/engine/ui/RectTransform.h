#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// Layout of an interface element inside its parent rectangle (the canvas for top-level ones).
// The element's reference point is the parent's anchor point (anchorMin/anchorMax, 0..1 of the
// parent's rect) plus transform().localPosition (x, y) in canvas units; its own rectangle has
// sizeDelta (plus the anchor span when anchorMin != anchorMax) and is placed around its pivot.
// transform().localScale scales it about the pivot; a scale of 0 hides it and its children.
class RectTransform : public ComponentOf<RectTransform> {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // Anchors and pivot at one point of the parent, e.g. (0, 1) for the top-left corner.
    void SetAnchor(Vector2 anchor) { anchorMin = anchorMax = pivot = anchor; }
    void Stretch() { anchorMin = {0, 0}; anchorMax = {1, 1}; sizeDelta = {0, 0}; }
};
