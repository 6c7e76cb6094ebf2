/*
 * Answers a full charge by spawning a strike on each randomly drawn monster and handing it that
 * monster to follow.
 */
#include "weapons/TopLaserController.h"

#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "engine/core/GameObject.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "relics/RelicManager.h"
#include "weapons/TopLaserBullet.h"

int32_t TopLaserController::RelicCount() const
{
    // This count also sets the charge rate: 3 relics give 0.3 per second before the hourglass, and
    // ask for 3 targets.
    return RelicManager::Held().topLaserCount;
}

void TopLaserController::Fire()
{
    const GameObject* strike = Resources::LoadTemplate("Bullets/topLaserBullet");
    const std::optional<std::vector<Monster*>> targets = MonsterManager::randomEnemiesList(RelicManager::Held().topLaserCount);
    // The base has already reset the timer, so the charge is spent even when nothing is launched.
    if (!strike || !targets)
        return;
    for (Monster* m : *targets) {
        GameObject& shot = Instantiate(*strike, m->transform().position(), Quaternion::identity());
        if (TopLaserBullet* bullet = shot.GetComponent<TopLaserBullet>())
            bullet->targetMonster = m;
    }
}
