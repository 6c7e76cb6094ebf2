#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "space/ShipGoButton.h"

// A caption beside a round button on the mother ship's hull that says what the button does. It
// keeps its size while the button pulses, shrinks away with the button (the tree opened, the
// child ship sent off, the button held until the game mode is chosen) and goes with the button's
// picture when the space view is hidden.
class HullButtonCaption : public ComponentOf<HullButtonCaption> {
public:
    // The smallest scale of a pulsing hull button.
    static constexpr float pulseLow = 1 - ShipGoButton::pulseAmplitude;

    Handle<Transform> button;
    // The button's picture: the space view hides it during a landing.
    Handle<GameObject> face;

    // Follows the button's scale and the picture's visibility.
    void LateUpdate() override;
    // The caption's scale for the button's scale: 1 down to pulseLow, then in step with it.
    static float ScaleFor(float buttonScale);
};
