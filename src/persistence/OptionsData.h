#pragma once

#include "engine/save/NrbfRecord.h"

#include <cstdint>
#include <string_view>

// The record of "options.fun": the seven player options.
class OptionsData {
public:
    static constexpr std::string_view className = "OptionsData";

    // Copies OptionsManager's current values.
    OptionsData();
    // Reads a record of this class; a member that is missing or of another type keeps the
    // options' default.
    explicit OptionsData(const NrbfRecord& record);

    NrbfRecord ToRecord() const;

    bool bgmOn = false;
    bool damageValueTextOn = false;
    bool effectOn = false;
    bool camShakeOn = false;
    float audioVolumeValue = 0;
    float viewRangeValue = 0;
    int32_t languageIndex = 0;
};
