#pragma once

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerListener.h"

// A clickable interface element; tints its target image by state and invokes onClick.
// The tint is a multiplier on top of the image's own colour (which the game may set or tween):
// the renderer draws targetGraphic with color * CurrentTint() (see TintOf).
class Button : public ComponentOf<Button>, public PointerListener {
public:
    Event<> onClick;
    bool interactable = true;
    Handle<Image> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor{0.92f, 0.92f, 0.92f, 1};
    Color pressedColor{0.75f, 0.75f, 0.75f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
    // Seconds (unscaled, so it works while the game is paused) to blend from one tint to the next.
    float fadeDuration = 0.1f;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerClick() override;
    void Update() override;

    // The colour multiplier the target graphic shows now.
    Color CurrentTint() const { return shown; }
    // The tint the button on the image's object or on one of its parents gives this image:
    // white unless that button's targetGraphic is this image.
    static Color TintOf(const Image& image);

private:
    // The tint of the current state: disabled, pressed (while the pointer is still over it),
    // highlighted or normal.
    Color StateTint() const;

    bool hovered = false;
    bool pressed = false;
    Color shown = Color::White();
    Color fadeFrom = Color::White();
    Color fadeTo = Color::White();
    float fadeElapsed = 0;
};
