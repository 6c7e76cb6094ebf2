#pragma once

#include "engine/core/Component.h"

// The button on the mother ship that sends the child ship down to the planet. It pulses while
// it can be used; a click while it is not showing (shrinking, or during the diamond transfer)
// does nothing.
class ShipGoButton : public ComponentOf<ShipGoButton> {
public:
    // The pulse: scale 1 + amplitude * cos(rate * t).
    static constexpr float pulseAmplitude = 0.15f;
    static constexpr float pulseRate = 5;

    bool showing = false;
    // Set while the game mode of a first start has not been chosen: the button stays shrunk
    // and ignores clicks until Release.
    bool held = false;

    // Starts pulsing, unless held.
    void Start() override;
    void Update() override;
    // The release of a press on the button's click area: the departure.
    void OnMouseUp() override;

    // Starts pulsing, unless held.
    void Show();
    // The game mode has been chosen: the button may be used.
    void Release();
    // The departure: the button shrinks away and the child ship leaves for the planet.
    void Click();
};
