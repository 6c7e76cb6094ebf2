#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class Monster;

// A missile: it climbs first, curves toward a monster drawn at random among those in view and
// explodes on contact, damaging every monster within "missileRadius" of the blast. It explodes
// exactly once, however many steps remain in the frame it was destroyed in.
class Missile : public ComponentOf<Missile> {
public:
    // Closer than this to its target, the missile explodes.
    static constexpr float hitDistance = 0.2f;
    // Units per second at a full-length direction.
    static constexpr float flightSpeed = 10;
    // Share of the way the direction turns toward the target on each step.
    static constexpr float turnRate = 0.2f;

    // The current flight direction; not kept at unit length, so the missile slows while it turns.
    Vector3 dir = Vector3::up();
    Handle<Monster> targetMonster;

    Vector3 dirToTargetMonster() const;
    float distanceToTargetMonster() const;
    bool Exploded() const { return exploded; }

    void Start() override;
    void FixedUpdate() override;

private:
    void Explode(Monster& target);

    bool exploded = false;
};
