#pragma once

// Pointer events of interface widgets; a component that also derives from this receives them
// when its object's rectangle is the top-most raycast target under the pointer.
class PointerListener {
public:
    virtual ~PointerListener() = default;
    // The pointer moved onto the element.
    virtual void OnPointerEnter() {}
    // The pointer left the element.
    virtual void OnPointerExit() {}
    // A press began on the element.
    virtual void OnPointerDown() {}
    // The press that began on the element ended (anywhere).
    virtual void OnPointerUp() {}
    // A press and release both on the element.
    virtual void OnPointerClick() {}
};
