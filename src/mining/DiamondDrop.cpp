/*
 * Moves a thrown object under constant gravity until it is below height zero, where Update leaves
 * it.
 */
#include "mining/DiamondDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void DiamondDrop::Awake()
{
    const float r1 = Random::value();
    const float r2 = Random::value();
    const float r3 = Random::value();
    const float s = static_cast<float>(Random::Range(minSpeed, maxSpeed + 1));
    // The upward part outweighs the sideways ones, and normalizing leaves the throw's speed to s
    // alone.
    speed = Vector3(r1 - 0.5f, r2 + 1, r3 - 0.5f).normalized() * s;
}

void DiamondDrop::Update()
{
    if (transform().position().y < 0)
        return;
    const float dt = Time::deltaTime();
    speed = speed + Vector3(0, -1, 0) * (dt * gravity);
    transform().SetPosition(transform().position() + speed * dt);
}
