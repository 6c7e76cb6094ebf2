#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/timing/Sequence.h"

#include <cstdint>

class Monster;
class SpriteRenderer;
class Transform;
class WeaponDamageSlider;

// One gun on the base: it charges a shot timer, turns its turret to the side of the nearest
// monster in view and fires a homing bullet at it once that monster is within the gun range.
class GunController : public ComponentOf<GunController> {
public:
    // Authored on the template; the timer restarts from it whenever the guns are rebuilt.
    float shootTimer = 0;
    // The timer must pass this before the gun may fire.
    float shootInterval = 1;
    int32_t bulletCatapultTime = 0;
    // The gun row of the statistics; the class-wide row when none is authored.
    Handle<WeaponDamageSlider> weaponDamageSlider;
    // Where bullets appear; a child of the gun.
    Handle<Transform> firePoint;
    // The turret sprite that turns and recoils.
    Handle<SpriteRenderer> gunTopSpriteRenderer;
    // Charge rate, from "gunSpeed".
    float fireSpeed = 1;
    // However many guns fire at whatever game speed, a shot is heard at most this often (real seconds).
    static constexpr double shotSoundSpacing = 0.12;

    Monster* cloestMonster() const;
    float distanceToCloestMonster() const;

    // Keeps the turret's authored pose: facing the +x side is that pose, facing -x the pose
    // turned 180 degrees about the vertical axis (identity for a side-on turret sprite; the
    // top-down turret art lies on the ground with its barrel towards +x).
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // Reads "gunSpeed" and "gunCatapult".
    void GetData();
    void Fire();

private:
    Sequence RecoilBack();

    Quaternion turretRestRotation;
};
