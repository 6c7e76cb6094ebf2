#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// A debug display of the catalogue; the ledger's resets reach the catalogue through it.
class DataManagerShower : public ComponentOf<DataManagerShower> {
public:
    static inline DataManagerShower* instance = nullptr;

    int32_t coinsCountBase = 0;
    int32_t diamondCountBase = 0;
    bool weaponGunUnlocked = true;
    bool weaponMissileUnlocked = false;
    bool weaponLaserUnlocked = false;
    bool weaponLightningUnlocked = false;
    bool weaponTeslaTowerUnlocked = false;
    int32_t gunSpeedLevel = 0;
    int32_t gunDamageLevel = 0;
    int32_t gunSplitLevel = 0;
    int32_t gunRangeLevel = 0;
    int32_t gunNumLevel = 0;
    int32_t gunPenetrateLevel = 0;

    void Awake() override;
    void OnDestroy() override;

    // Copies its five weapon flags into the catalogue and saves it.
    void SaveData();
    // Loads the catalogue and copies its five weapon flags.
    void LoadData();
    // Resets the catalogue and saves it.
    void ResetData();
};
