#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

#include <vector>

class GunController;

// Builds the main weapons on the base from the catalogue's unlock flags and counts, and rebuilds
// them whenever a temporary upgrade is bought: every gun is new after a rebuild.
class WeaponsManager : public ComponentOf<WeaponsManager> {
public:
    static inline WeaponsManager* instance = nullptr;

    // Radius of the ring of guns around the manager, in its local units.
    static constexpr float gunRingRadius = 0.4f;
    // The most guns the ring holds, whatever the "gunCount" level: well above what the upgrade
    // tree sells, so only a level set by hand reaches it.
    static constexpr int maxGunCount = 64;

    // The authored gun every gun is copied from; it stays hidden.
    Handle<GunController> gunControllerPrefab;
    std::vector<Handle<GunController>> gunControllerList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Destroys the guns and creates "gunCount" new ones (at most maxGunCount) on the ring, the
    // first at 135 degrees.
    void GetWeapons();
    // Every weapon re-reads its catalogue values.
    void UpdateWeaponDatas();
};
