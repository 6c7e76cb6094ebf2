/*
 * Charges a shot timer each physics step and fires at the nearest monster in view once the timer
 * is full and that monster is in range. GetData caches the fire speed and bounce count, while the
 * range and the hourglass multiplier are read afresh each step. Fire turns the turret, starts the
 * recoil and launches a bullet that homes by itself.
 */
#include "weapons/GunController.h"

#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "core/DataManager.h"
#include "core/UpgradeLimit.h"
#include "options/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/timing/Tweens.h"
#include "relics/RelicManager.h"
#include "weapons/Bullet.h"
#include "weapons/WeaponDamageSlider.h"

Monster* GunController::cloestMonster() const
{
    return MonsterManager::cloestMonster(transform().position());
}

// The result is 0 both for no monster and for one at the same spot; cloestMonster tells them
// apart.
float GunController::distanceToCloestMonster() const
{
    Monster* target = cloestMonster();
    return target ? Vector3::Distance(transform().position(), target->transform().position()) : 0.0f;
}

void GunController::Awake()
{
    // Fire derives each facing from this authored rotation, so it must be stored before the first
    // shot.
    if (SpriteRenderer* turret = gunTopSpriteRenderer.get())
        turretRestRotation = turret->transform().localRotation;
}

void GunController::Start()
{
    // A row that is already assigned is kept.
    if (!weaponDamageSlider)
        weaponDamageSlider = WeaponDamageSlider::gunWeaponDamageSlider;
    GetData();
}

// Must run again after an upgrade to the gun's speed or bounces, or the cached values stay in use.
void GunController::GetData()
{
    fireSpeed = DataManager::getCurrentValueByString("gunSpeed");
    bulletCatapultTime = UpgradeLimit::Count("gunCatapult");
}

void GunController::FixedUpdate()
{
    // Filling stops once the interval is passed, so a waiting gun holds one ready shot and does
    // not save up several.
    if (shootTimer <= shootInterval)
        shootTimer += Time::deltaTime() * fireSpeed * RelicManager::Held().hourGlassCDSpeedMultiplier();
    // An interval of 0 would divide by zero, so the row is not updated then.
    if (WeaponDamageSlider* row = weaponDamageSlider.get(); row && shootInterval > 0)
        row->UpdateFirePercent(shootTimer / shootInterval);
    Monster* target = cloestMonster();
    if (!target || shootTimer <= shootInterval)
        return;
    // A monster out of range leaves the timer full, and the gun fires in the first step that finds
    // the nearest one within range.
    if (Vector3::Distance(transform().position(), target->transform().position()) < DataManager::gunRangeValueCurrent()) {
        shootTimer = 0;
        Fire();
    }
}

void GunController::Fire()
{
    Monster* target = cloestMonster();
    if (!target)
        return;
    Transform* turret = gunTopSpriteRenderer ? &gunTopSpriteRenderer->transform() : nullptr;
    Transform* muzzle = firePoint.get();
    const bool right = target->transform().position().x > 0;
    if (turret) {
        // Built from the rest rotation, not the current one; otherwise a second shot to the left
        // would turn the turret back to the right.
        turret->localRotation =
            right ? turretRestRotation : Quaternion::Euler(0, 180, 0) * turretRestRotation;
        // The turret kicks 0.05 away from the target over 0.1 s, the same time RecoilBack waits
        // before resetting it.
        Tweens::LocalMoveX(*turret, right ? -0.05f : 0.05f, 0.1f);
    }
    if (muzzle)
        muzzle->localPosition = {right ? 0.3f : -0.3f, muzzle->position().y, 0};
    StartSequence(RecoilBack());

    const GameObject* bulletTemplate = Resources::LoadTemplate("Bullets/gunBullet");
    if (!bulletTemplate)
        return;
    AudioManager::PlayClipsSpaced("gunShot", 1, shotSoundSpacing);
    const Vector3 from = muzzle ? muzzle->position() : transform().position();
    GameObject& shot = Instantiate(*bulletTemplate, from, Quaternion::identity());
    if (Bullet* bullet = shot.GetComponent<Bullet>()) {
        // Handed over per shot, so bullets already in flight keep the count they were fired with.
        bullet->SetCatapultTime(bulletCatapultTime);
        bullet->targetMonster = cloestMonster();
    }
}

Sequence GunController::RecoilBack()
{
    co_await WaitForSeconds{0.1f};
    // The handle is read again because the turret may have gone during the wait.
    if (SpriteRenderer* turret = gunTopSpriteRenderer.get())
        turret->transform().localPosition = {0, turret->transform().position().y, 0};
}
