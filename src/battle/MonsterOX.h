#pragma once

#include "battle/Monster.h"
#include "engine/math/Vector3.h"

// A charging ox: the herd runs straight across the battlefield along monsterRunDir and leaves
// 25 s after it came. It never attacks; the base is in its way only by chance.
class MonsterOX final : public ComponentOf<MonsterOX, Monster> {
public:
    // Seconds of game time before the ox leaves the battle.
    static constexpr float runAwayTime = 25;

    // Set by the "oxGroup" spawn way; zero otherwise, and the ox stands where it was placed.
    Vector3 monsterRunDir = Vector3::zero();

    // Leaves without paying gold.
    void RunAway();

protected:
    void OnStarted() override;
    // Runs on in every game state, the lost landing included.
    void Step() override;
};
