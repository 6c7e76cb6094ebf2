#pragma once

#include "weapons/WeaponBase.h"

// Relic weapon: calls down laser strikes from above on monsters in view drawn at random, one
// monster per relic held.
class TopLaserController final : public ComponentOf<TopLaserController, WeaponBase> {
public:
    static constexpr float period = 3;

    void Fire();

protected:
    int32_t RelicCount() const override;
    float Period() const override { return period; }
    void Act() override { Fire(); }
};
