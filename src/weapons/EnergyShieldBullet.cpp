/*
 * Stuns the monsters present when the burst starts, once, then grows and fades the optional bubble
 * over the same time after which the object is destroyed.
 */
#include "weapons/EnergyShieldBullet.h"

#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"

void EnergyShieldBullet::Start()
{
    for (Monster* m : MonsterManager::AllMonsters())
        m->Stuned();
    Destroy(gameObject(), lifeTime);
    if (SpriteRenderer* look = bubble.get()) {
        Tweens::Scale(look->transform(), burstScale, lifeTime);
        Tweens::Fade(*look, 0, lifeTime);
    }
}
