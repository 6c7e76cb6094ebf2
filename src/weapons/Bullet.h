#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

class Monster;

// A homing gun bullet. It flies at its target, takes the monster in view nearest to itself when
// the target is gone, hits within 0.2 units and may bounce on to the nearest other monster as a
// new bullet. Fighter planes fire the same bullet, marked bulletFromPlane.
class Bullet : public ComponentOf<Bullet> {
public:
    Handle<Monster> targetMonster;
    // Units per second.
    float bulletSpeed = 8;
    // Bounces left.
    int32_t catapultTime = 0;
    // A plane's bullet takes a quarter of the target's maximum life, whatever the gun damage.
    bool bulletFromPlane = false;

    float distanceToMonster() const;
    void SetCatapultTime(int32_t count);

    void FixedUpdate() override;
    // Fires a new bullet from here at the nearest other monster, if bounces are left.
    void Catapult();
};
