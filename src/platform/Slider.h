#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/PointerListener.h"
#include "platform/RectTransform.h"

// A horizontal slider: pressing or dragging on it sets the value from the pointer's position.
// fillRect is stretched to the value, handleRect placed at it.
class Slider : public ComponentOf<Slider>, public PointerListener {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return current; }
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void Update() override;

private:
    void SetFromPointer();
    float current = 0;
    bool dragging = false;
};
