/*
 * Turns a full charge into a salvo of missiles spread in time and along one ray. Fire samples the
 * nearest monster's position once, Salvo spawns the missiles at intervals, and AimOf gives each
 * its own aim point.
 */
#include "weapons/StunedMissileLuncher.h"

#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "engine/core/GameObject.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "relics/RelicManager.h"
#include "weapons/StunedMissile.h"

int32_t StunedMissileLuncher::RelicCount() const
{
    return RelicManager::Held().stunedMissileLuncherCount;
}

int32_t StunedMissileLuncher::MissileCount()
{
    return RelicManager::Held().stunedMissileLuncherCount + 3;
}

// The steps add up to -0.1, -0.1, 0 and 0.2 for i = 0 to 3, so an aim at distance 2 yields 1.9,
// 1.9, 2.0 and 2.2.
Vector3 StunedMissileLuncher::AimOf(Vector3 aim, int32_t i)
{
    // Each missile steps on from the previous aim by 0.1 (i - 1) along the ray.
    for (int32_t k = 0; k <= i; ++k)
        aim = aim + aim.normalized() * (0.1f * static_cast<float>(k - 1));
    return aim;
}

void StunedMissileLuncher::Fire()
{
    const Monster* target = MonsterManager::cloestMonster(transform().position());
    if (!target)
        return;
    // The sequence gets the position by value, so it can go on after the monster has died.
    StartSequence(Salvo(target->transform().position(), MissileCount()));
}

Sequence StunedMissileLuncher::Salvo(Vector3 aim, int32_t count)
{
    const GameObject* missile = Resources::LoadTemplate("Bullets/stunedMissile");
    for (int32_t i = 0; i < count && missile; ++i) {
        GameObject& shot = Instantiate(*missile, transform().position(), Quaternion::identity());
        if (StunedMissile* m = shot.GetComponent<StunedMissile>())
            m->targetPos = AimOf(aim, i);
        co_await WaitForSeconds{missileInterval};
    }
}
