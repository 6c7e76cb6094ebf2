/*
 * Computes where elements land on screen and converts screen points back to their coordinates.
 * Place climbs the parents until it meets a canvas or a parent without a RectTransform, and
 * PlaceIn then builds each placement from its parent's on the way down. Contains tests points in
 * local space through ToLocal, so rotation and scale need no special case.
 */
#include "engine/ui/UiLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Screen.h"

#include <cmath>

bool UiPlacement::ToLocal(Vector2 screen, Vector2& local) const
{
    // Solve screen = origin + axisX * u + axisY * v for (u, v).
    float det = axisX.x * axisY.y - axisX.y * axisY.x;
    // The axes are parallel or one has no length, so no unique solution exists; local is left
    // unwritten.
    if (std::fabs(det) < 1e-9f)
        return false;
    Vector2 d = screen - origin;
    local = {(d.x * axisY.y - d.y * axisY.x) / det, (axisX.x * d.y - axisX.y * d.x) / det};
    return true;
}

bool UiPlacement::Contains(Vector2 screen) const
{
    Vector2 p;
    if (!visible || !ToLocal(screen, p))
        return false;
    return p.x >= localMin.x && p.x <= localMax.x && p.y >= localMin.y && p.y <= localMax.y;
}

const Canvas* UiLayout::CanvasOf(const GameObject& object)
{
    return object.GetComponentInParent<Canvas>();
}

UiPlacement UiLayout::Place(const RectTransform& rect)
{
    const Transform* parent = rect.transform().parent();
    const RectTransform* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    bool isCanvas = rect.gameObject().GetComponent<Canvas>() != nullptr;
    return PlaceIn(rect, parentRect && !isCanvas ? Place(*parentRect) : UiPlacement{});
}

UiPlacement UiLayout::PlaceIn(const RectTransform& rect, const UiPlacement& parentPlacement)
{
    UiPlacement out;
    const Transform& t = rect.transform();
    Vector2 size = rect.sizeDelta;

    // Anchors, sizeDelta and the parent's placement play no part here, so a nested canvas starts
    // afresh from the screen.
    if (const Canvas* canvasHere = rect.gameObject().GetComponent<Canvas>()) {
        // A canvas covers the screen; its local origin is its bottom-left corner.
        float f = canvasHere->ScaleFactor();
        out.canvas = canvasHere;
        out.origin = {0, 0};
        out.axisX = {f, 0};
        out.axisY = {0, f};
        out.localMin = {0, 0};
        out.localMax = canvasHere->CanvasSize();
        out.visible = true;
        return out;
    }
    if (!parentPlacement.canvas)
        return out;

    Vector2 pMin = parentPlacement.localMin;
    Vector2 pSize = parentPlacement.Size();
    Vector2 aMin{pMin.x + pSize.x * rect.anchorMin.x, pMin.y + pSize.y * rect.anchorMin.y};
    Vector2 aMax{pMin.x + pSize.x * rect.anchorMax.x, pMin.y + pSize.y * rect.anchorMax.y};
    // Stretched anchors add their span: in a parent 800 wide, anchors 0 to 1 with sizeDelta.x -20
    // give 780.
    size = size + (aMax - aMin);
    // The pivot also picks the point between the anchors from which localPosition is measured.
    Vector2 reference{aMin.x + (aMax.x - aMin.x) * rect.pivot.x, aMin.y + (aMax.y - aMin.y) * rect.pivot.y};
    Vector2 pivotInParent = reference + Vector2{t.localPosition.x, t.localPosition.y};

    float angle = t.localEulerAngles().z * 3.14159265f / 180.0f;
    float c = std::cos(angle), s = std::sin(angle);
    // The local unit axes in the parent's space, scaled first and then turned; only the z rotation
    // counts.
    Vector2 lx{c * t.localScale.x, s * t.localScale.x};
    Vector2 ly{-s * t.localScale.y, c * t.localScale.y};

    out.canvas = parentPlacement.canvas;
    out.origin = parentPlacement.ToScreen(pivotInParent);
    out.axisX = parentPlacement.axisX * lx.x + parentPlacement.axisY * lx.y;
    out.axisY = parentPlacement.axisX * ly.x + parentPlacement.axisY * ly.y;
    // The pivot is local (0, 0): a width of 200 with pivot.x 0.25 runs from -50 to 150.
    out.localMin = {-size.x * rect.pivot.x, -size.y * rect.pivot.y};
    out.localMax = {size.x * (1 - rect.pivot.x), size.y * (1 - rect.pivot.y)};
    out.visible = parentPlacement.visible && t.localScale.x != 0 && t.localScale.y != 0;
    return out;
}
