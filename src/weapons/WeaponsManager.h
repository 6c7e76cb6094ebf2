#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

class GunController;
class LaserSpawnerController;
class LightningFenceController;
class MissileLuncherController;
class TeslaTowerController;

// Builds the main weapons on the base from the catalogue's unlock flags and counts, and rebuilds
// them whenever a temporary upgrade is bought: every gun is new after a rebuild.
class WeaponsManager : public ComponentOf<WeaponsManager> {
public:
    static inline WeaponsManager* instance = nullptr;

    // Radius of the ring of guns around the manager, in its local units.
    static constexpr float gunRingRadius = 0.4f;
    // Radius of the ring of missile launchers.
    static constexpr float missileRingRadius = 1.0f;
    // The most guns the ring holds, whatever the "gunCount" level: four times what the upgrade
    // tree sells (6), so only a level set by hand reaches it.
    static constexpr int maxGunCount = 24;
    // The same bound for missile launchers.
    static constexpr int maxMissileLuncherCount = 24;

    // The authored gun every gun is copied from; it stays hidden.
    Handle<GunController> gunControllerPrefab;
    std::vector<Handle<GunController>> gunControllerList;
    // The authored launcher every launcher is copied from; it stays hidden.
    Handle<MissileLuncherController> missileLuncherPrefab;
    std::vector<Handle<MissileLuncherController>> missileLuncherList;
    // The one laser spawner, lightning fence and tesla tower: live objects, only shown or hidden.
    Handle<LaserSpawnerController> laserSpawnerPrefab;
    Handle<LightningFenceController> lightningFenceControllerPrefab;
    Handle<TeslaTowerController> teslaTowerControllerPrefab;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Destroys the guns and launchers and creates "gunCount" new guns (the first at 135 degrees)
    // and "missileCount" new launchers (the first at -45 degrees) on their rings; shows the laser,
    // the fence (moved to the middle of its band) and the tower by their unlocks.
    void GetWeapons();
    // Every weapon re-reads its catalogue values.
    void UpdateWeaponDatas();

private:
    // Destroys `list`'s weapons and, if `unlocked`, copies `prefab` `key` times (at most `most`)
    // on a ring of `radius`, starting at `turn` of a full circle.
    template <typename T>
    void RebuildRing(Handle<T>& prefab, std::vector<Handle<T>>& list, bool unlocked, const char* key, int most,
                     float radius, float turn);
};
