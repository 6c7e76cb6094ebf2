#pragma once

#include "battle/Monster.h"
#include "engine/timing/Sequence.h"

#include <cstdint>

// A digger: it tunnels towards the base unseen and out of the weapons' reach, surfaces 2 units
// from the base and fights on the ground 1 s later.
class MonsterDig final : public ComponentOf<MonsterDig, Monster> {
public:
    enum class DigMonsterState : int32_t { digging = 0, diggingOut = 1, moveOnGround = 2 };

    // It surfaces this close to the base.
    static constexpr float digOutDistance = 2;
    // Seconds of game time between breaking the surface and fighting.
    static constexpr float digOutTime = 1;

    DigMonsterState thisDigMonsterState = DigMonsterState::digging;

protected:
    // Goes underground: sprite hidden, not available to the weapons.
    void OnStarted() override;
    void Step() override;
    // Only a digger on the ground can be hit.
    bool Hittable() const override;
    // It needs a sprite to hide underground.
    std::string MissingField() const override;

private:
    Sequence DigOut();
};
