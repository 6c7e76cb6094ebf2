#pragma once

#include "engine/timing/Sequence.h"
#include "engine/math/Vector3.h"
#include "weapons/WeaponBase.h"

// Relic weapon: fires salvos of stun missiles along the line from the centre through the
// monster in view nearest to it.
class StunedMissileLuncher final : public ComponentOf<StunedMissileLuncher, WeaponBase> {
public:
    static constexpr float period = 3;
    // Scaled seconds between two missiles of a salvo.
    static constexpr float missileInterval = 0.1f;

    // Missiles per salvo: 3 more than the relics held.
    static int32_t MissileCount();
    // Aim point of missile `i` of a salvo aimed at `aim`: on the ray from the centre through it.
    static Vector3 AimOf(Vector3 aim, int32_t i);

    void Fire();

protected:
    int32_t RelicCount() const override;
    float Period() const override { return period; }
    bool ChargesOnFixedStep() const override { return true; }
    void Act() override { Fire(); }

private:
    Sequence Salvo(Vector3 aim, int32_t count);
};
