/*
 * Moves a projectile towards the base frame by frame and damages the base on contact, after first
 * checking that the battle still has a use for it.
 */
#include "battle/MonsterShooterBullet.h"

#include "battle/Base.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

bool MonsterShooterBullet::LandingInPlay()
{
    const GameManager* game = GameManager::instance;
    const bool battleRuns = game && (game->thisGameState == GameState::playing ||
                                     game->thisGameState == GameState::updateTest);
    return battleRuns && Base::instance && Base::instance->IsSwitchedOn();
}

void MonsterShooterBullet::Update()
{
    // Past this check Base::instance is not null, which the lines below rely on.
    if (!LandingInPlay()) {
        Destroy(gameObject());
        return;
    }
    const Vector3 base = Base::instance->transform().position();
    const Vector3 here = transform().position();
    // Measured before the move, so a glob that comes within hitDistance in this frame hits in the
    // next.
    const float r = Vector3::Distance(here, base);
    transform().Translate((base - here).normalized() * (Time::deltaTime() * flightSpeed));
    if (r < hitDistance) {
        Destroy(gameObject());
        Base::instance->Hitted(damage);
    }
}
