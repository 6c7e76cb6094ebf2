/*
 * Runs a monster through two states: it walks with the common monster step until it is near enough
 * to the base, then stays put and fires on a timer. The timer starts counting once it has stopped,
 * so the first shot comes a full attackInterval later.
 */
#include "battle/MonsterShooter.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/timing/Tweens.h"

#include <cmath>

void MonsterShooter::Step()
{
    if (GameManager::instance && GameManager::instance->thisGameState == GameState::gameOver)
        return;
    if (thisMonsterShooterState == MonsterShooterState::shooting) {
        timer += Time::deltaTime();
        // Standing still it breathes slowly; a stun slows only this, not its shots.
        scalingSpeed = 5;
        MonsterScaling();
        if (timer > attackInterval) {
            // Dropping the overshoot means a long step fires one shot, not a burst.
            timer = 0;
            Shoot();
        }
        return;
    }
    MonsterStep();
    // Worked out anew on every walking step, so a changed gun range still counts. With a range of
    // 2 this gives 1.5, and closestStop takes over.
    attackRange = DataManager::gunRangeValueCurrent() - distanceFromGunRadius;
    const float d = distanceToBase();
    if (d < attackRange || d < closestStop)
        thisMonsterShooterState = MonsterShooterState::shooting;
}

void MonsterShooter::Shoot()
{
    Tweens::ShakeRotation(transform(), 0.1f, {30, 30, 30}, 30, 30, true);
    if (const GameObject* bullet = Resources::LoadTemplate(bulletPath))
        Instantiate(*bullet, transform().position() + Vector3(0, 0.5f, 0), Quaternion::identity());
}

std::string MonsterShooter::MissingField() const
{
    // The timer could never pass an infinite or undefined interval.
    if (!std::isfinite(attackInterval) || attackInterval <= 0)
        return "a positive attackInterval";
    if (!std::isfinite(distanceFromGunRadius))
        return "a finite distanceFromGunRadius";
    if (!Resources::LoadTemplate(bulletPath))
        return "its projectile \"" + bulletPath + "\"";
    return {};
}
