/*
 * Throws one shuriken per relic held in a flat fan centred on the closest monster. The target only
 * sets the direction at the moment of the throw; nothing is thrown without one.
 */
#include "weapons/ShurikenSpawnerController.h"

#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "engine/core/GameObject.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "relics/RelicManager.h"
#include "weapons/Shuriken.h"

int32_t ShurikenSpawnerController::RelicCount() const
{
    return RelicManager::Held().shurikenCount;
}

Vector3 ShurikenSpawnerController::FanDirection(Vector3 n, int32_t i, int32_t count)
{
    const Vector3 side = Vector3::Cross(Vector3::up(), n);
    // Offsets are spaced 0.2 apart around the middle: three shurikens get -0.2, 0 and 0.2, two get
    // -0.1 and 0.1. This relies on n being horizontal and of unit length.
    return (n + side * (0.1f * static_cast<float>(2 * i + 1 - count))).normalized();
}

void ShurikenSpawnerController::Fire()
{
    const Monster* target = MonsterManager::cloestMonster(transform().position());
    const GameObject* shuriken = Resources::LoadTemplate("Bullets/shurikenBullet");
    if (!target || !shuriken)
        return;
    const Vector3 from = transform().position();
    Vector3 n = target->transform().position() - from;
    // Removes the height difference so that the shurikens fly level.
    n.y = 0;
    n = n.normalized();
    const int32_t count = RelicManager::Held().shurikenCount;
    for (int32_t i = 0; i < count; ++i) {
        GameObject& thrown = Instantiate(*shuriken, from, Quaternion::identity());
        if (Shuriken* s = thrown.GetComponent<Shuriken>())
            s->dir = FanDirection(n, i, count);
    }
}
