#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Transform;
class WeaponDamageSlider;

// One missile launcher on the ring around the base: it charges on every frame and, while a
// wave runs and a monster is in view, launches a missile that picks its own target.
class MissileLuncherController : public ComponentOf<MissileLuncherController> {
public:
    // A launch needs the timer above this; a new launcher starts just short of it.
    static constexpr float fireThreshold = 2;
    static constexpr float startTimer = 1.9f;

    float timer = 0;
    // The missile row of the statistics; the class-wide row when none is authored.
    Handle<WeaponDamageSlider> weaponDamageSlider;
    Handle<Transform> firePoint;
    // Charge rate, from "missileSpeed".
    float fireSpeed = 0;

    void Start() override;
    void Update() override;

    void GetData();
    void CheckWeaponActive();
    void SwitchOnWeapon();
    void SwitchOffWeapon();
    void Fire();
};
