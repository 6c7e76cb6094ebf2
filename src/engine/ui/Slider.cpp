/*
 * Turns presses and drags into a value and lays out the fill and handle from it. OnPointerDown
 * starts a drag, Update samples the pointer while it lasts, and OnPointerUp takes a last sample
 * and ends it. These samples reach SetValue, which places the graphics before it notifies
 * listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

void Slider::SetValue(float v, bool notify)
{
    if (std::isnan(v)) {
        LogError("Slider " + gameObject().name + ": a value that is not a number is ignored");
        return;
    }
    // Ordering the two limits keeps std::clamp valid when the range runs backwards, such as 10 to
    // 0.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers)
        v = std::round(v);
    bool changed = v != current;
    current = v;
    PlaceFillAndHandle();
    if (changed && notify)
        onValueChanged.Invoke(current);
}

float Slider::normalizedValue() const
{
    return Mathf::InverseLerp(minValue, maxValue, current);
}

void Slider::Awake()
{
    // The authored value may lie outside the authored range.
    SetValue(current, false);
}

void Slider::OnDisable()
{
    dragging = false;
}

void Slider::OnPointerDown()
{
    if (!interactable)
        return;
    dragging = true;
    SetFromPointer();
}

void Slider::OnPointerUp()
{
    // The release position counts, as the last point of the drag.
    if (dragging && interactable)
        SetFromPointer();
    dragging = false;
}

void Slider::Update()
{
    if (!dragging)
        return;
    // Polling the button ends the drag even when no OnPointerUp arrives.
    if (!Input::GetMouseButton(0) || !interactable)
        dragging = false;
    else
        SetFromPointer();
}

void Slider::SetFromPointer()
{
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect)
        return;
    UiPlacement placement = UiLayout::Place(*rect);
    Vector2 local;
    float width = placement.Size().x;
    if (!placement.visible || width <= 0 || !placement.ToLocal(Input::mousePosition(), local))
        return;
    // Measured from the left edge, whatever the pivot: with localMin.x -50 and width 200, local x
    // 0 gives 0.25, or 2.5 in a range of 0 to 10.
    float t = Mathf::Clamp01((local.x - placement.localMin.x) / width);
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, t));
}

void Slider::PlaceFillAndHandle()
{
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.get())
        fill->anchorMax.x = t;
    if (RectTransform* handle = handleRect.get())
        handle->anchorMin.x = handle->anchorMax.x = t;
}
