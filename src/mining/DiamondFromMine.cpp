/*
 * Flies to the base, reading its position anew each frame, and reports one mineral on arrival.
 * With no base it heads for the world origin and pays nothing.
 */
#include "mining/DiamondFromMine.h"

#include "battle/Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void DiamondFromMine::Update()
{
    if (paid)
        return;
    const Vector3 base = Base::instance ? Base::instance->transform().position() : Vector3::zero();
    const Vector3 toBase = base - transform().position();
    if (toBase.magnitude() > arrivalDistance)
        transform().SetPosition(transform().position() + toBase.normalized() * (Time::deltaTime() * flySpeed));
    else
        Arrive();
}

void DiamondFromMine::Arrive()
{
    if (paid)
        return;
    // Set before anything else, so later Update or Arrive calls cannot pay twice.
    paid = true;
    Destroy(gameObject());
    if (Base::instance)
        Base::instance->GetDiamondMineral();
}
