#pragma once

#include "engine/math/Vector3.h"
#include "weapons/WeaponBase.h"

// Relic weapon: lays mushroom bombs near the edge of the battlefield in view, also between
// waves.
class MushRoomSpawnerController final : public ComponentOf<MushRoomSpawnerController, WeaponBase> {
public:
    static constexpr float period = 2;

    // Where a bomb goes for the random numbers r1, r2 in [0, 1], s in [0.8, 1.05] and range R.
    static Vector3 BombPlace(float r1, float r2, float s, float R);

    void SpawnMushRoomBomb();

protected:
    int32_t RelicCount() const override;
    float Period() const override { return period; }
    bool ChargesOnFixedStep() const override { return true; }
    bool Triggered() const override { return true; }
    void Act() override { SpawnMushRoomBomb(); }
};
