/*
 * Flies a coin on a curve into the world origin and pays one gold there: Start picks the first
 * direction, then each fixed step bends it, moves the coin and tests for arrival.
 */
#include "economy/Coin.h"

#include "economy/CoinsManager.h"
#include "options/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Time.h"

namespace {
// Shared by all coins, so a scene without a ledger is reported once and not for each coin.
bool missingLedgerLogged = false;
}

void Coin::Start()
{
    Vector3 outwards = transform().position().normalized();
    dir = outwards + Random::insideUnitSphere() * 0.5f + Vector3::up();
    // The picture spins about its own facing axis, keeping whatever tilt the template gave it.
    SpriteRenderer* picture = gameObject().GetComponentInChildren<SpriteRenderer>(true);
    Transform& pictureTransform = picture ? picture->transform() : transform();
    float angle = static_cast<float>(Random::Range(0, 360));
    pictureTransform.localRotation = pictureTransform.localRotation * Quaternion::Euler({0, 0, angle});
}

void Coin::FixedUpdate()
{
    Vector3 toBase = Vector3::zero() - transform().position();
    float distance = toBase.magnitude();
    // Each step keeps 0.925 of the old direction and takes 0.075 of the unit vector to the base,
    // so the random start fades out gradually.
    dir = dir + (toBase.normalized() - dir) * steering;
    transform().Translate(dir * (Time::deltaTime() * moveSpeed));
    // Tests the distance measured before this step's move, so a coin that has just come within
    // range pays on the next step.
    if (distance >= arriveDistance)
        return;
    Destroy(gameObject());
    AudioManager::PlayClip("coin");
    if (CoinsManager::instance) {
        CoinsManager::instance->AddMoney(1);
    } else if (!missingLedgerLogged) {
        LogError("coins reach the base but the scene has no CoinsManager; add one to count their gold");
        missingLedgerLogged = true;
    }
}
