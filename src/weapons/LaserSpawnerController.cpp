/*
 * Charges a timer and, when it is full outside mining time with a monster in view, spawns one beam
 * per drawn target. Each beam is placed at the fire point but told separately where to sweep, so
 * its line starts at the spawner and its tip moves across the monster.
 */
#include "weapons/LaserSpawnerController.h"

#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "core/DataManager.h"
#include "core/UpgradeLimit.h"
#include "engine/core/GameObject.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "relics/RelicManager.h"
#include "weapons/LaserBullet.h"

void LaserSpawnerController::Start()
{
    GetData();
}

void LaserSpawnerController::GetData()
{
    weaponSpeed = DataManager::getCurrentValueByString("laserSpeed");
}

void LaserSpawnerController::FixedUpdate()
{
    // Charging goes on during mining time but stops once past the threshold, so at most one volley
    // is stored.
    if (timer <= fireThreshold)
        timer += Time::deltaTime() * weaponSpeed * RelicManager::Held().hourGlassCDSpeedMultiplier();
    if (MonsterManager::InMiningTime())
        return;
    if (MonsterManager::AnyMonsterInView() && timer > fireThreshold) {
        timer = 0;
        Fire();
    }
}

void LaserSpawnerController::Fire()
{
    const std::optional<std::vector<Monster*>> targets =
        MonsterManager::randomEnemiesList(UpgradeLimit::Count("laserCount"));
    const GameObject* beamTemplate = Resources::LoadTemplate("Bullets/laserBullet");
    if (!targets || targets->empty() || !beamTemplate)
        return;
    const Vector3 from = firePoint ? firePoint->position() : transform().position();
    for (Monster* target : *targets) {
        GameObject& beam = Instantiate(*beamTemplate, from, Quaternion::identity());
        // The list was drawn this step, so every monster in it still exists.
        const Vector3 p = target->transform().position();
        const Vector3 n = Vector3(p.x, 0, p.z).normalized();
        // The sweep runs at right angles to the line from the centre: a monster at (3, 0, 4) gives
        // n = (0.6, 0, 0.8) and sweep = (-0.8, 0, 0.6).
        const Vector3 sweep = Vector3::Cross(n, Vector3::up());
        if (LaserBullet* laser = beam.GetComponent<LaserBullet>())
            laser->SetStartPosAndDir(p - n * sweepInset, sweep);
    }
}
