#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class EnergyShieldController;
class MushRoomSpawnerController;
class ShurikenSpawnerController;
class StunedMissileLuncher;
class TopLaserController;

// The roster of the relic weapons: five authored objects on the base, each shown exactly while
// its relic is held. It lives outside the weapons root, so the energy shield is reachable
// before the base can first be hit.
class AdditionalWeaponManager : public ComponentOf<AdditionalWeaponManager> {
public:
    static inline AdditionalWeaponManager* instance = nullptr;

    Handle<StunedMissileLuncher> stunedMissileLuncher;
    Handle<EnergyShieldController> energyShieldController;
    Handle<MushRoomSpawnerController> mushRoomSpawnerController;
    Handle<ShurikenSpawnerController> shurikenSpawnerController;
    Handle<TopLaserController> topLaserController;

    // Registers as instance and makes the (still hidden) energy shield reachable.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows each relic weapon exactly while its counter is above 0. A shield whose relic is gone
    // loses its charge, and the bombs of a mushroom relic that is gone are removed.
    void CheckWeapons();
};
