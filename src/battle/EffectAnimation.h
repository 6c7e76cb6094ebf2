#pragma once

#include "engine/core/Component.h"

// Plays an effect copy once it has been placed and scaled: its particle systems are scaled to
// the effect's size and started, and its sprites flash (grow, then fade away).
class EffectAnimation : public ComponentOf<EffectAnimation> {
public:
    // The sprites grow to this many times their authored scale over spriteGrowTime seconds.
    float spriteGrowth = 1.5f;
    float spriteGrowTime = 0.2f;
    // They start fading after spriteFadeDelay seconds and are gone spriteFadeTime later.
    float spriteFadeDelay = 0;
    float spriteFadeTime = 0.25f;

    void Start() override;
};
