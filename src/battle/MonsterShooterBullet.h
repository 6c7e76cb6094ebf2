#pragma once

#include "engine/core/Component.h"

// A shooter's acid glob: it flies straight at the base at 2.25 units per second and hits it for
// 0.5 once it is within 0.5. Outside a landing in play (lost, or the ship on its way home) it
// does nothing and removes itself.
class MonsterShooterBullet : public ComponentOf<MonsterShooterBullet> {
public:
    static constexpr float flightSpeed = 0.75f * 3;
    static constexpr float hitDistance = 0.5f;
    static constexpr float damage = 0.5f;

    void Update() override;

    // A landing is being played: the base is switched on and the battle neither lost nor over.
    static bool LandingInPlay();
};
