/*
 * Supplies the relic count, period and action that WeaponBase asks for; the action drops one bomb
 * in a random direction from the world centre.
 */
#include "weapons/MushRoomSpawnerController.h"

#include "core/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "relics/RelicManager.h"

int32_t MushRoomSpawnerController::RelicCount() const
{
    return RelicManager::Held().mushroomBombCount;
}

Vector3 MushRoomSpawnerController::BombPlace(float r1, float r2, float s, float R)
{
    // For r1 = 1, r2 = 0.5, s = 0.9 and R = 10 the direction is (1, 0, 0) and the bomb lies at (9,
    // 0, 0).
    return Vector3(r1 - 0.5f, 0, r2 - 0.5f).normalized() * (s * R);
}

void MushRoomSpawnerController::SpawnMushRoomBomb()
{
    const GameObject* bomb = Resources::LoadTemplate("Bullets/mushRoomBomb");
    if (!bomb)
        return;
    const float r1 = Random::value();
    const float r2 = Random::value();
    const float s = Random::Range(0.8f, 1.05f);
    Instantiate(*bomb, BombPlace(r1, r2, s, DataManager::gunRangeValueCurrent()), Quaternion::identity());
}
