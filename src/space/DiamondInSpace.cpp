/*
 * Each gem steers itself frame by frame: it starts on a random slant, bends towards the vault
 * through ChildShip::Turn, and is destroyed on arrival, after its time limit or once the vault's
 * handle is empty.
 */
#include "space/DiamondInSpace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "space/ChildShip.h"

void DiamondInSpace::Start()
{
    // With value() between 0 and 1, x stays within 0.5 of zero against y = -1, at most about 27
    // degrees off straight down.
    dir = Vector3(Random::value() - 0.5f, -1, 0).normalized();
    transform().localRotation = transform().localRotation * Quaternion::Euler(0, 0, static_cast<float>(Random::Range(0, 360)));
}

void DiamondInSpace::Update()
{
    const float dt = Time::deltaTime();
    age += dt;
    const Transform* target = motherShipLibrary.get();
    if (!target || age > lifetimeLimit) {
        Destroy(gameObject());
        return;
    }
    const Vector3 toTarget = target->position() - transform().position();
    dir = ChildShip::Turn(dir, toTarget.normalized(), dt);
    transform().SetPosition(transform().position() + dir * (dt * flySpeed));
    if (Vector3::Distance(transform().position(), target->position()) < arrivalDistance)
        Destroy(gameObject());
}
