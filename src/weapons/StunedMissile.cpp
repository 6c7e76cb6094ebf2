/*
 * Flies one missile on the fixed step from a random heading to targetPos and bursts it there.
 * FixedUpdate bends dir, moves and checks the distance, then hands over to Explosion. The exploded
 * flag ends the flight and keeps the damage from being dealt twice.
 */
#include "weapons/StunedMissile.h"

#include "battle/EffectManager.h"
#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void StunedMissile::Start()
{
    const float r1 = Random::value();
    const float r2 = Random::value();
    const float r3 = Random::value();
    dir = Vector3(r1 - 0.5f, 0.5f * r2, r3 - 0.5f).normalized();
}

void StunedMissile::FixedUpdate()
{
    if (exploded)
        return;
    // The blend is not normalised again, so sharp turns slow the missile: for opposite directions
    // the length drops from 1 to 0.8.
    dir = Vector3::Lerp(dir, (targetPos - transform().position()).normalized(), turnRate);
    if (speed < topSpeed)
        speed += 0.1f;
    // With the factor 4, a speed of 5 means up to 20 units per second.
    transform().Translate(dir * (speed * Time::deltaTime() * 4));
    if (dir.sqrMagnitude() > 0)
        transform().SetRotation(Quaternion::LookRotation(dir, Vector3::up()));
    if (Vector3::Distance(transform().position(), targetPos) < burstDistance)
        Explosion();
}

void StunedMissile::Explosion()
{
    if (exploded)
        return;
    exploded = true;
    const Vector3 here = transform().position();
    Destroy(gameObject());
    for (Monster* m : MonsterManager::monstersNear(here, blastRadius, MonsterManager::Scope::all)) {
        m->Hitted(damage);
        m->Stuned();
    }
    if (EffectManager::instance)
        EffectManager::instance->SpawnEffect("stunedMissileExplosion", here, Quaternion::identity());
}
