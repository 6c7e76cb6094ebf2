/*
 * Steers toward a target held by handle, blending the flight direction a little on each fixed
 * step, and deals area damage on arrival. If the target disappears, another is drawn; if none is
 * left, the missile is removed without a blast. Both endings set the exploded flag, which stops
 * later steps from acting.
 */
#include "weapons/Missile.h"

#include "battle/EffectManager.h"
#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "core/DataManager.h"
#include "engine/app/WindowSettings.h"
#include "engine/core/GameObject.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "options/OptionsManager.h"
#include "weapons/WeaponDamageSlider.h"

Vector3 Missile::dirToTargetMonster() const
{
    const Monster* target = targetMonster.get();
    return target ? (target->transform().position() - transform().position()).normalized() : Vector3::zero();
}

float Missile::distanceToTargetMonster() const
{
    const Monster* target = targetMonster.get();
    // Returns 0 without a target, which would count as a hit, so FixedUpdate leaves before this
    // test when there is none.
    return target ? Vector3::Distance(target->transform().position(), transform().position()) : 0.0f;
}

void Missile::Start()
{
    targetMonster = MonsterManager::randomMonster();
    dir = Vector3::up();
}

void Missile::FixedUpdate()
{
    if (exploded)
        return;
    if (!targetMonster)
        targetMonster = MonsterManager::randomMonster();
    Monster* target = targetMonster.get();
    if (!target) {
        exploded = true;
        Destroy(gameObject());
        return;
    }
    // From straight up toward a target along +x, the first step gives (0.2, 0.8, 0), whose length
    // of about 0.82 cuts the speed to about 8.2.
    dir = Vector3::Lerp(dir, dirToTargetMonster(), turnRate);
    transform().Translate(dir * (Time::deltaTime() * flightSpeed));
    // A zero direction has no heading to look along, so the old rotation is kept.
    if (dir.sqrMagnitude() > 0)
        transform().SetRotation(Quaternion::LookRotation(dir, Vector3::up()));
    if (distanceToTargetMonster() < hitDistance)
        Explode(*target);
}

void Missile::Explode(Monster& target)
{
    exploded = true;
    // Moves onto the target so that the damage and the effects are centred on it rather than up to
    // hitDistance away.
    transform().SetPosition(target.transform().position());
    Destroy(gameObject());
    const Vector3 here = transform().position();
    const float R = DataManager::getCurrentValueByString("missileRadius");
    // Scope::all also takes in monsters out of view, although targets are drawn from those in
    // view.
    for (Monster* m : MonsterManager::monstersNear(here, R, MonsterManager::Scope::all)) {
        const float damage = DataManager::getCurrentValueByString("missileDamage");
        m->Hitted(damage);
        WeaponDamageSlider::Report(WeaponDamageSliderType::missile, damage);
    }
    if (EffectManager::instance)
        EffectManager::instance->SpawnEffect("missileExplosion", here, Quaternion::identity());
    // The flash and ring are an effect like the named ones: the effects option switches them off,
    // and so does reduced motion, as a flash over the battlefield.
    const bool flash = OptionsManager::effectOn && !WindowSettings::Current().reducedMotion;
    const GameObject* blast = flash ? Resources::LoadTemplate("Prefab/MissileBlast") : nullptr;
    if (blast) {
        GameObject& shown = Instantiate(*blast, here, Quaternion::identity());
        shown.transform().localScale = Vector3::one() * R;
    }
}
