/*
 * Matches the visibility of five relic weapons to the counters held by RelicManager. The counters
 * are read only when CheckWeapons runs, at Start and on later calls, so a changed counter has no
 * effect here until the next call.
 */
#include "weapons/AdditionalWeaponManager.h"

#include "engine/core/GameObject.h"
#include "relics/RelicManager.h"
#include "weapons/EnergyShieldController.h"
#include "weapons/MushRoomBomb.h"
#include "weapons/MushRoomSpawnerController.h"
#include "weapons/ShurikenSpawnerController.h"
#include "weapons/StunedMissileLuncher.h"
#include "weapons/TopLaserController.h"

namespace {

// A weapon whose handle is empty is skipped, so a roster may lack some of them.
template <typename T>
void ShowWhile(const Handle<T>& weapon, int32_t count)
{
    if (T* w = weapon.get())
        w->gameObject().SetActive(count > 0);
}

} // namespace

void AdditionalWeaponManager::Awake()
{
    instance = this;
    // A hidden object may not have run its own Awake yet, so its instance pointer is set from
    // here.
    if (EnergyShieldController* shield = energyShieldController.get())
        EnergyShieldController::instance = shield;
}

void AdditionalWeaponManager::Start()
{
    CheckWeapons();
}

void AdditionalWeaponManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
    // The shield may never have been shown, so it cannot be relied on to clear its own pointer.
    if (!energyShieldController || energyShieldController.get() == EnergyShieldController::instance)
        EnergyShieldController::instance = nullptr;
}

void AdditionalWeaponManager::CheckWeapons()
{
    ShowWhile(stunedMissileLuncher, RelicManager::Held().stunedMissileLuncherCount);
    ShowWhile(energyShieldController, RelicManager::Held().energyShieldCount);
    ShowWhile(mushRoomSpawnerController, RelicManager::Held().mushroomBombCount);
    ShowWhile(shurikenSpawnerController, RelicManager::Held().shurikenCount);
    ShowWhile(topLaserController, RelicManager::Held().topLaserCount);
    // Hiding alone would keep a full charge, ready to burst as soon as the relic is picked again.
    if (RelicManager::Held().energyShieldCount <= 0) {
        if (EnergyShieldController* shield = energyShieldController.get())
            shield->Discharge();
    }
    // Bombs already laid are separate from the spawner, so switching the spawner off does not take
    // them away.
    if (RelicManager::Held().mushroomBombCount <= 0)
        MushRoomBomb::RemoveAll();
}
