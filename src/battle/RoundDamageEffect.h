#pragma once

#include "engine/core/Component.h"

// A ring on the ground that grows to a radius and fades away; its sprite is on a child.
class RoundDamageEffect : public ComponentOf<RoundDamageEffect> {
public:
    // Grows to `radius` at once and starts fading 1 s of game time later.
    void UpdateScale(float radius);
    // The ring fades out over 1 s and is then removed.
    void FadeOut();
};
