#pragma once

#include "engine/save/NrbfRecord.h"

#include <cstdint>
#include <string_view>

// The record of "gamePlaythrough.fun": how many play-throughs the player has completed.
class GamePlaythroughData {
public:
    static constexpr std::string_view className = "GamePlaythroughData";

    // Copies GamePlaythroughManager's current count.
    GamePlaythroughData();
    // Reads a record of this class; a missing or mistyped member reads as 0.
    explicit GamePlaythroughData(const NrbfRecord& record);

    NrbfRecord ToRecord() const;

    int32_t playThroughTime = 0;
};
