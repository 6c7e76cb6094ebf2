#pragma once

#include "engine/save/NrbfRecord.h"

#include <string_view>

// The record of "history.fun": the one-time flags of the opening animation and the tips.
class HistroryData {
public:
    static constexpr std::string_view className = "HistroryData";

    // Copies HistoryManager's current flags.
    HistroryData();
    // Reads a record of this class; a missing or mistyped member reads as false.
    explicit HistroryData(const NrbfRecord& record);

    NrbfRecord ToRecord() const;
    // Copies every flag back into HistoryManager.
    void CopyToManager() const;

    bool openingAnimationShowed = false;
    bool tipUpgradeWithDiamondShowed = false;
    bool tipUpgradeWithGoldShowed = false;
    bool tipLunchShipShowed = false;
    bool tipChangeGameSpeedShowed = false;
    bool tipSkipAnimationShowed = false;
};
