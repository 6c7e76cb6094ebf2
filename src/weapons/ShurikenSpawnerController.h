#pragma once

#include "engine/math/Vector3.h"
#include "weapons/WeaponBase.h"

// Relic weapon: throws a fan of shurikens, one per relic, at the monster in view nearest to it.
class ShurikenSpawnerController final : public ComponentOf<ShurikenSpawnerController, WeaponBase> {
public:
    static constexpr float period = 3;

    // Flight direction of shuriken `i` of a fan of `count` aimed along the unit vector `n`.
    static Vector3 FanDirection(Vector3 n, int32_t i, int32_t count);

    void Fire();

protected:
    int32_t RelicCount() const override;
    float Period() const override { return period; }
    void Act() override { Fire(); }
};
