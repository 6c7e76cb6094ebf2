#pragma once

#include "battle/Monster.h"

#include <cstdint>
#include <string>

// A spitter: it walks in until it is just inside the gun range, then stands and spits acid
// globs at the base every attackInterval seconds for good.
class MonsterShooter final : public ComponentOf<MonsterShooter, Monster> {
public:
    enum class MonsterShooterState : int32_t { moving = 0, shooting = 1 };

    static inline const std::string bulletPath = "Prefab/MonsterBullets/MonsterShooterBullet";
    // It always stops this close to the base, however short the gun range.
    static constexpr float closestStop = 2;

    MonsterShooterState thisMonsterShooterState = MonsterShooterState::moving;
    // Seconds since the last shot (or since it stopped).
    float timer = 0;
    // Distance from the base at which it stops.
    float attackRange = 0;
    // How far inside the gun range it stops.
    float distanceFromGunRadius = 0.5f;
    // Seconds between shots; a stun doesn't change it.
    float attackInterval = 2;

    // Shakes and fires one glob from just above its head.
    void Shoot();

protected:
    void Step() override;
    // It needs a positive attackInterval, a finite distanceFromGunRadius and its glob template.
    std::string MissingField() const override;
};
