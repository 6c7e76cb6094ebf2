/*
 * Charges a timer on each frame and spawns a missile once it is full, a monster is in view and
 * mining time is over. Start sets up the statistics row, the starting charge, the visibility and
 * the rate. The rate and the visibility are not polled, so GetData and CheckWeaponActive have to
 * be called again when their data changes.
 */
#include "weapons/MissileLuncherController.h"

#include "battle/MonsterManager.h"
#include "core/DataManager.h"
#include "options/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "relics/RelicManager.h"
#include "weapons/WeaponDamageSlider.h"

void MissileLuncherController::Start()
{
    if (!weaponDamageSlider)
        weaponDamageSlider = WeaponDamageSlider::missileWeaponDamageSlider;
    // Leaves 0.1 to charge: at a fireSpeed of 0.5 and no hourglass bonus the launcher is ready
    // after about 0.2 s.
    timer = startTimer;
    // Has to follow the fallback above, because both switches refresh the row.
    CheckWeaponActive();
    GetData();
}

void MissileLuncherController::GetData()
{
    fireSpeed = DataManager::getCurrentValueByString("missileSpeed");
}

void MissileLuncherController::CheckWeaponActive()
{
    if (DataManager::weaponMissileUnlocked)
        SwitchOnWeapon();
    else
        SwitchOffWeapon();
}

void MissileLuncherController::SwitchOnWeapon()
{
    transform().localScale = Vector3::one();
    if (WeaponDamageSlider* row = weaponDamageSlider.get())
        row->CheckShowOrNot();
}

void MissileLuncherController::SwitchOffWeapon()
{
    transform().localScale = Vector3::zero();
    if (WeaponDamageSlider* row = weaponDamageSlider.get())
        row->CheckShowOrNot();
}

void MissileLuncherController::Update()
{
    if (timer <= fireThreshold)
        timer += Time::deltaTime() * fireSpeed * RelicManager::Held().hourGlassCDSpeedMultiplier();
    // Halved to match the threshold of 2: a timer of 1 shows as 0.5.
    if (WeaponDamageSlider* row = weaponDamageSlider.get())
        row->UpdateFirePercent(timer * 0.5f);
    if (!MonsterManager::InMiningTime() && MonsterManager::AnyMonsterInView() && timer > fireThreshold) {
        timer = 0;
        Fire();
    }
}

void MissileLuncherController::Fire()
{
    const GameObject* missile = Resources::LoadTemplate("Bullets/missile");
    // The caller has already reset the timer, so a missing template costs the charge, and no sound
    // plays.
    if (!missile)
        return;
    const Vector3 from = firePoint ? firePoint->position() : transform().position();
    Instantiate(*missile, from, Quaternion::identity());
    AudioManager::PlayClip("missileLaunch");
}
