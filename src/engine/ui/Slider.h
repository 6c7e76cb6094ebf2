#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/RectTransform.h"

// A horizontal slider: pressing or dragging on it sets the value from the pointer's position
// along the slider's own rectangle. fillRect's anchorMax.x follows the normalized value (its
// anchorMin.x stays where it was authored, usually 0); handleRect's x anchors are put at it.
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
    // Clamps to [minValue, maxValue] and rounds with wholeNumbers; invokes onValueChanged when
    // the value changed unless `notify` is false.
    void SetValue(float v, bool notify = true);
    // The value as a fraction of the range, 0 when the range is empty.
    float normalizedValue() const;

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void Update() override;

private:
    void SetFromPointer();
    void PlaceFillAndHandle();
    float current = 0;
    bool dragging = false;
};
