/*
 * Advances a relic weapon's timer and calls Act once it is past the period and the trigger allows
 * it. Update and FixedUpdate both lead to Charge, but ChargesOnFixedStep lets just one through, so
 * time is not counted twice.
 */
#include "weapons/WeaponBase.h"

#include "battle/MonsterManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "relics/RelicManager.h"
#include "weapons/WeaponCDIcon.h"

void WeaponBase::Awake()
{
    weaponCDIcon = WeaponCDIcon::SpawnOn(transform());
}

void WeaponBase::Start()
{
    // With period 3 the timer starts at 2.9, which one relic at 0.1 per second fills in about a
    // second.
    timer = Period() - startShortfall;
}

void WeaponBase::Update()
{
    if (!ChargesOnFixedStep())
        Charge(Time::deltaTime());
}

void WeaponBase::FixedUpdate()
{
    if (ChargesOnFixedStep())
        Charge(Time::deltaTime());
}

float WeaponBase::ChargeRate() const
{
    const float hourglass = UsesHourglass() ? RelicManager::Held().hourGlassCDSpeedMultiplier() : 1.0f;
    return chargePerRelic * static_cast<float>(RelicCount()) * hourglass;
}

bool WeaponBase::Triggered() const
{
    return MonsterManager::AnyMonsterInView();
}

void WeaponBase::Charge(float dt)
{
    if (RelicCount() <= 0)
        return;
    const float period = Period();
    if (WeaponCDIcon* icon = weaponCDIcon.get())
        icon->SetCDCircle(timer / period);
    const bool full = StopsAbovePeriod() ? timer > period : timer >= period;
    // A full timer holds its value, so the weapon can act as soon as its trigger comes true.
    if (!full)
        timer += dt * ChargeRate();
    Charged(full);
    if (timer > period && Triggered()) {
        timer = 0;
        Act();
    }
}
