#pragma once

#include "battle/Monster.h"

// A walking bomb: it marches on the base and blows itself up there, once, for 3 damage. It pays
// no gold for that; shot down on the way it dies into gold like any monster.
class MonsterBomb final : public ComponentOf<MonsterBomb, Monster> {
public:
    static constexpr float bombDamage = 3;

    // Explodes within 1 unit of the base, otherwise walks on.
    void MeleeAttackMent() override;
    // Removes the bomb, shows the blast and hits the base. Later calls do nothing.
    void BombAttack();
    bool exploded() const { return hasExploded; }

private:
    bool hasExploded = false;
};
