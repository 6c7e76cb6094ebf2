/*
 * Reads relic counters through one helper that tolerates a missing relic manager.
 */
#include "weapons/RelicWeaponCounts.h"

#include "relics/RelicManager.h"

namespace {

// The member pointer selects the counter, so the null check is written once for all of them.
int32_t Read(int32_t RelicManager::*counter)
{
    const RelicManager* relics = RelicManager::instance;
    return relics ? relics->*counter : 0;
}

} // namespace

namespace RelicWeaponCounts {

int32_t StunedMissileLuncher() { return Read(&RelicManager::stunedMissileLuncherCount); }
int32_t Shuriken() { return Read(&RelicManager::shurikenCount); }
int32_t TopLaser() { return Read(&RelicManager::topLaserCount); }
int32_t MushroomBomb() { return Read(&RelicManager::mushroomBombCount); }
int32_t EnergyShield() { return Read(&RelicManager::energyShieldCount); }

float HourglassFactor()
{
    // Three hourglasses give 1.6; none, or no manager, gives 1.
    return 1 + 0.2f * static_cast<float>(Read(&RelicManager::hourglassCount));
}

} // namespace RelicWeaponCounts
