#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/timing/Sequence.h"

class Transform;
class WeaponDamageSlider;

// The tesla tower: each time its timer is charged during a wave it fires a chain lightning from
// the centre through the nearest monsters, and with the chance "teslaTowerTriggerAgain" a
// second chain 0.2 s later.
class TeslaTowerController : public ComponentOf<TeslaTowerController> {
public:
    static constexpr float fireThreshold = 2;
    static constexpr float triggerAgainDelay = 0.2f;

    Handle<WeaponDamageSlider> weaponDamageSlider;
    float timer = 0;
    // Where each chain's drawing is anchored.
    Handle<Transform> firePoint;
    // Charge rate, from "teslaTowerSpeed".
    float weaponSpeed = 0;

    void Start() override;
    void FixedUpdate() override;

    void GetData();
    void Fire();
    Sequence TriggerAgainIE();
};
