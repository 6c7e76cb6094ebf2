#pragma once

#include "engine/core/Component.h"
#include "engine/timing/Sequence.h"

// One reinforcement call: the base's invincible shield goes on, six fighter planes arrive one
// after another on a ring above the base, and 4 s after the last one the shield goes off.
class StandInBullet final : public ComponentOf<StandInBullet> {
public:
    static constexpr int planeCount = 6;
    static constexpr float planeInterval = 0.1f;
    static constexpr float shieldAfterLastPlane = 4;
    static constexpr float ringHeight = 0.5f;

    void Start() override;

private:
    Sequence Call();
};
