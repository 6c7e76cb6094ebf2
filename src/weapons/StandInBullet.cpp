/*
 * Runs one timed sequence from Start to the destruction of its own object, switching the base's
 * shield around the planes' arrival.
 */
#include "weapons/StandInBullet.h"

#include "battle/Base.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"

#include <cmath>

void StandInBullet::Start()
{
    StartSequence(Call());
}

Sequence StandInBullet::Call()
{
    if (Base::instance)
        Base::instance->InvincibleShieldSwitchOn();
    const GameObject* plane = Resources::LoadTemplate("Bullets/fighterPlane");
    for (int i = 0; i < planeCount; ++i) {
        // Six planes stand 60 degrees apart: i = 1 gives about (0.5, 0.5, 0.87).
        const float a = 2 * Mathf::PI * static_cast<float>(i) / planeCount;
        if (plane)
            Instantiate(*plane, Vector3(std::cos(a), ringHeight, std::sin(a)), Quaternion::identity());
        co_await WaitForSeconds{planeInterval};
    }
    co_await WaitForSeconds{shieldAfterLastPlane};
    // Looked up again because the base may have gone during the waits.
    if (Base::instance)
        Base::instance->InvincivleShieldSwitchOff();
    Destroy(gameObject());
}
