/*
 * Charges a timer on the fixed step and spawns chain lightning when it passes the threshold
 * outside mining time. The charge rate is kept from the last GetData, while the chance of a second
 * chain is read at each timed shot.
 */
#include "weapons/TeslaTowerController.h"

#include "battle/MonsterManager.h"
#include "core/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "relics/RelicManager.h"

void TeslaTowerController::Start()
{
    GetData();
}

void TeslaTowerController::GetData()
{
    weaponSpeed = DataManager::getCurrentValueByString("teslaTowerSpeed");
}

void TeslaTowerController::FixedUpdate()
{
    // Charging goes on during mining time but stops above 2, so a full tower fires on the first
    // step after mining ends.
    if (timer <= fireThreshold)
        timer += Time::deltaTime() * weaponSpeed * RelicManager::Held().hourGlassCDSpeedMultiplier();
    if (MonsterManager::InMiningTime() || timer <= fireThreshold)
        return;
    timer = 0;
    Fire();
    if (Random::value() <= DataManager::getCurrentValueByString("teslaTowerTriggerAgain"))
        StartSequence(TriggerAgainIE());
}

void TeslaTowerController::Fire()
{
    const GameObject* chain = Resources::LoadTemplate("Bullets/lightningChainBullet");
    if (!chain)
        return;
    const Vector3 from = firePoint ? firePoint->position() : transform().position();
    Instantiate(*chain, from, Quaternion::identity());
}

Sequence TeslaTowerController::TriggerAgainIE()
{
    // Calls Fire directly: the second chain leaves the timer alone and cannot roll for a third.
    co_await WaitForSeconds{triggerAgainDelay};
    Fire();
}
