/*
 * Turns a hit on the base into a burst when the shield is charged, then restarts the charge from
 * zero.
 */
#include "weapons/EnergyShieldController.h"

#include "engine/core/GameObject.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "relics/RelicManager.h"

void EnergyShieldController::Awake()
{
    // This override replaces the base class's Awake, so that one must be called explicitly.
    WeaponBase::Awake();
    instance = this;
}

void EnergyShieldController::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

int32_t EnergyShieldController::RelicCount() const
{
    return RelicManager::Held().energyShieldCount;
}

void EnergyShieldController::BaseHitted()
{
    if (RelicCount() > 0 && rechargeEnough)
        EnergyShieldWork();
}

void EnergyShieldController::EnergyShieldWork()
{
    // Timer and flag are cleared together, so one charge gives one burst.
    timer = 0;
    rechargeEnough = false;
    if (const GameObject* burst = Resources::LoadTemplate("Bullets/energyShieldBullet"))
        Instantiate(*burst, Vector3::zero(), Quaternion::identity());
}

void EnergyShieldController::Discharge()
{
    // Charging resumes startShortfall short of the full period.
    timer = period - startShortfall;
    rechargeEnough = false;
}
