#pragma once

#include "engine/core/Component.h"

// The one-time flags: whether the opening animation and each tip have been shown. Each flag is
// saved at once by whoever sets it (SaveData); a tip shows only while its flag is false.
class HistoryManager : public ComponentOf<HistoryManager> {
public:
    static inline HistoryManager* instance = nullptr;

    static inline bool openingAnimationShowed = false;
    static inline bool tipUpgraedeWithDiamondShowed = false;
    static inline bool tipUpgradeWithGoldShowed = false;
    static inline bool tipLunchShipShowed = false;
    static inline bool tipChangeGameSpeedShowed = false;
    static inline bool tipSkipAnimationShowed = false;

    // Reads "history.fun"; without a record the flags keep their values.
    static void LoadData();
    static void SaveData();
    // All flags false, then saves.
    static void ResetData();

    // Registers as instance and loads the flags.
    void Awake() override;
    // Clears instance if it is still this.
    void OnDestroy() override;
};
