#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// A stun missile: it leaves in a random upward direction, curves onto its aim point and bursts
// there once, hitting and stunning every monster close by.
class StunedMissile final : public ComponentOf<StunedMissile> {
public:
    static constexpr float burstDistance = 0.5f;
    static constexpr float blastRadius = 1.0f;
    static constexpr float damage = 2;
    static constexpr float topSpeed = 5;
    static constexpr float turnRate = 0.1f;

    Vector3 targetPos = Vector3::zero();
    Vector3 dir = Vector3::up();
    float speed = 0;

    bool Exploded() const { return exploded; }

    void Start() override;
    void FixedUpdate() override;
    void Explosion();

private:
    bool exploded = false;
};
