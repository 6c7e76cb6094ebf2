/*
 * Moves a damaging tip along a line and draws its path. SetStartPosAndDir has to run before the
 * first FixedUpdate, because it sets the length and the starting tip; each growth step then moves
 * the tip, extends the trail and hits what is near. After the last step the beam is hidden, and
 * the next call schedules the object's removal.
 */
#include "weapons/LaserBullet.h"

#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "core/DataManager.h"
#include "core/UpgradeLimit.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "weapons/WeaponDamageSlider.h"

void LaserBullet::SetStartPosAndDir(Vector3 _startPos, Vector3 _dir)
{
    laserLength = UpgradeLimit::Count("laserLength");
    dir = _dir;
    // Steps back half the length, taking _dir as a unit vector: with laserLength 10 the tip starts
    // 0.2 * 10 * 0.5 = 1 unit behind the centre.
    startPos = _startPos - _dir * (stepLength * static_cast<float>(laserLength) * 0.5f);
}

void LaserBullet::Start()
{
    for (LineRenderer* line : {lineA.get(), lineB.get()}) {
        if (!line)
            continue;
        line->positions.clear();
        line->useWorldSpace = false;
        line->transform().localPosition = Vector3::zero();
    }
}

void LaserBullet::FixedUpdate()
{
    if (finished)
        return;
    if (pointCount > laserLength) {
        finished = true;
        Destroy(gameObject(), trailLife);
        return;
    }
    timer += Time::deltaTime();
    if (timer <= growInterval)
        return;
    // Drops any excess time, so a long step never causes two growth steps.
    timer = 0;
    const Vector3 origin = transform().position();
    if (LineRenderer* beam = lineA.get())
        beam->SetPositions({Vector3::zero(), startPos - origin});
    startPos += dir.normalized() * stepLength;
    if (LineRenderer* trail = lineB.get())
        trail->positions.push_back(startPos - origin);
    ++pointCount;
    if (pointCount > laserLength) {
        if (LineRenderer* beam = lineA.get())
            beam->gameObject().SetActive(false);
    }
    HitAroundTip();
}

void LaserBullet::HitAroundTip()
{
    // The radius exceeds the step length, so one monster can be hit on several successive steps.
    for (Monster* m : MonsterManager::monstersNear(startPos, hitRadius, MonsterManager::Scope::inView)) {
        const float damage = DataManager::getCurrentValueByString("laserDamage");
        m->Hitted(damage);
        WeaponDamageSlider::Report(WeaponDamageSliderType::laser, damage);
    }
}
