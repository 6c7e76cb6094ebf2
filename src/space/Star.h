#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class SpriteRenderer;

// One star of the field behind the mother ship. It twinkles: fully lit for a third of each
// cycle, fading through nothing in between.
class Star : public ComponentOf<Star> {
public:
    // The opacity written to the sprite this frame.
    float lightStrength = 1;
    // Twinkle rate in radians per second of game time, drawn from [1, 2] at creation.
    float shainingSpeed = 1;
    Handle<SpriteRenderer> starSpriteRenderer;
    // Twinkle phase in radians, drawn from [0, 2 pi) at creation.
    float offset = 0;

    // Takes the first sprite in the star's tree and draws its rate and phase.
    void Awake() override;
    void Update() override;
};
