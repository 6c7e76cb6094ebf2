#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Image.h"
#include "platform/PointerListener.h"

// A clickable interface element; tints its target image by state and invokes onClick.
class Button : public ComponentOf<Button>, public PointerListener {
public:
    Event<> onClick;
    bool interactable = true;
    Handle<Image> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor{0.92f, 0.92f, 0.92f, 1};
    Color pressedColor{0.75f, 0.75f, 0.75f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerClick() override;
    void Update() override;

    // The colour multiplier the target graphic shows now.
    Color CurrentTint() const;

private:
    bool hovered = false;
    bool pressed = false;
};
