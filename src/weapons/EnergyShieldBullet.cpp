/*
 * Stuns all monsters once at Start, then lets the bubble grow and fade until the object is
 * removed.
 */
#include "weapons/EnergyShieldBullet.h"

#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/timing/Tweens.h"

void EnergyShieldBullet::Start()
{
    for (Monster* m : MonsterManager::AllMonsters())
        m->Stuned();
    // Removal and both tweens share lifeTime, so the bubble vanishes just as it turns transparent.
    Destroy(gameObject(), lifeTime);
    if (SpriteRenderer* look = bubble.get()) {
        Tweens::Scale(look->transform(), burstScale, lifeTime);
        Tweens::Fade(*look, 0, lifeTime);
    }
}
