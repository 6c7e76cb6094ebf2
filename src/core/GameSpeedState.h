#pragma once

#include <cstdint>

// How fast the battle of a landing runs.
enum class GameSpeedState : int32_t {
    Normal = 0,
    Double = 1,
    FourTimes = 2,
    Pause = 3,
};
