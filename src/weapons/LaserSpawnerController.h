#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Transform;
class WeaponDamageSlider;

// The laser spawner on the base: each time its timer is charged during a wave it spawns up to
// "laserCount" beams, each sweeping sideways across a monster drawn at random from those in view.
class LaserSpawnerController : public ComponentOf<LaserSpawnerController> {
public:
    static constexpr float fireThreshold = 1;
    // A beam's sweep is centred this much closer to the centre than its monster.
    static constexpr float sweepInset = 0.2f;

    float timer = 0;
    Handle<WeaponDamageSlider> weaponDamageSlider;
    Handle<Transform> firePoint;
    // Charge rate, from "laserSpeed".
    float weaponSpeed = 0;

    void Start() override;
    void FixedUpdate() override;

    void GetData();
    void Fire();
};
