/*
 * Looks for nearby monsters at intervals and bursts at most once, damaging everything in a wider
 * circle than the one that triggers it.
 */
#include "weapons/MushRoomBomb.h"

#include "battle/EffectManager.h"
#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

void MushRoomBomb::FixedUpdate()
{
    // Calls one to four only count; the fifth looks and starts the count again.
    if (++frameIndex < stepsBetweenLooks)
        return;
    frameIndex = 0;
    // The closest monster is nearer than the trigger distance exactly when some monster is.
    if (!MonsterManager::monstersNear(transform().position(), triggerDistance, MonsterManager::Scope::all).empty())
        Explosion();
}

void MushRoomBomb::Explosion()
{
    // Explosion is public and can be called again after the bomb was destroyed; this prevents a
    // second round of damage.
    if (gameObject().IsDestroyed())
        return;
    const Vector3 here = transform().position();
    Destroy(gameObject());
    if (EffectManager::instance)
        EffectManager::instance->SpawnEffect("mushRoomExplosion", here, Quaternion::identity());
    for (Monster* m : MonsterManager::monstersNear(here, blastRadius, MonsterManager::Scope::all))
        m->Hitted(damage);
}

void MushRoomBomb::RemoveAll()
{
    for (MushRoomBomb* bomb : FindObjectsOfType<MushRoomBomb>())
        Destroy(bomb->gameObject());
}
