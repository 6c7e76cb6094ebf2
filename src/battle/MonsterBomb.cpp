#include "battle/MonsterBomb.h"

#include "battle/Base.h"
#include "battle/EffectManager.h"
#include "engine/core/Transform.h"

void MonsterBomb::MeleeAttackMent()
{
    if (distanceToBase() < 1)
        BombAttack();
    else
        MoveToBase();
}

void MonsterBomb::BombAttack()
{
    // The bomb is still present (and still within 1 unit) for the rest of the frame, and more
    // fixed steps may run in it at high game speed: it must not go off again.
    if (hasExploded || IsDead())
        return;
    hasExploded = true;
    Leave();
    if (EffectManager::instance)
        EffectManager::instance->SpawnEffect("monsterBombExplosionEffect", transform().position(), Quaternion::identity());
    if (Base::instance)
        Base::instance->Hitted(bombDamage);
}
