/*
 * Steers a bullet towards its target each physics step and settles the hit by distance. A hit
 * deals the damage, reports it to the gun's row, shows the effect and lets Catapult send a fresh
 * bullet onward. The bounce count travels from bullet to bullet, one lower each time.
 */
#include "weapons/Bullet.h"

#include "battle/EffectManager.h"
#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "core/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "relics/RelicManager.h"
#include "weapons/WeaponDamageSlider.h"

namespace {
// A bullet this close to its target hits it.
constexpr float hitDistance = 0.2f;
}

// Returns 0 without a target, which would pass as a hit, so callers must check the target first.
float Bullet::distanceToMonster() const
{
    Monster* target = targetMonster.get();
    return target ? Vector3::Distance(transform().position(), target->transform().position()) : 0.0f;
}

void Bullet::SetCatapultTime(int32_t count)
{
    catapultTime = count;
}

void Bullet::FixedUpdate()
{
    if (!targetMonster)
        targetMonster = MonsterManager::cloestMonster(transform().position());
    Monster* target = targetMonster.get();
    // With no target left to take over, the bullet removes itself.
    if (!target) {
        Destroy(gameObject());
        return;
    }
    const Vector3 d = (target->transform().position() - transform().position()).normalized();
    transform().Translate(d * (Time::deltaTime() * bulletSpeed));
    if (distanceToMonster() < hitDistance) {
        // The steps below still use this bullet's position and target, so they rely on the removal
        // not taking effect at once.
        Destroy(gameObject());
        const float damage = DataManager::getCurrentValueByString("gunDamage") *
                           RelicManager::Held().bulletDamageMultiplier();
        // For a plane's bullet, a target with a maximum life of 200 loses 50.
        target->Hitted(bulletFromPlane ? 0.25f * static_cast<float>(target->lifeMax) : damage);
        WeaponDamageSlider::Report(WeaponDamageSliderType::gun, damage);
        if (EffectManager::instance)
            EffectManager::instance->SpawnEffect("bulletHit", transform().position(), Quaternion::identity());
        Catapult();
    }
    // A zero direction gives no facing, so the old rotation stays.
    if (d.sqrMagnitude() > 0)
        transform().SetRotation(Quaternion::LookRotation(d, Vector3::up()));
}

void Bullet::Catapult()
{
    if (catapultTime <= 0)
        return;
    const Vector3 here = transform().position();
    // The monster just hit is excluded; otherwise, being the nearest, it would be picked again.
    Monster* next = MonsterManager::NearestOtherMonster(here, targetMonster.get());
    const GameObject* bulletTemplate = Resources::LoadTemplate("Bullets/gunBullet");
    if (!next || !bulletTemplate)
        return;
    GameObject& bounce = Instantiate(*bulletTemplate, here, Quaternion::identity());
    if (Bullet* bullet = bounce.GetComponent<Bullet>()) {
        bullet->targetMonster = next;
        // A bullet with 2 bounces passes on 1 and the next passes on 0, so at most three hits come
        // from one shot.
        bullet->SetCatapultTime(catapultTime - 1);
    }
    --catapultTime;
}

