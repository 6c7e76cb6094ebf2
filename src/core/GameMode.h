#pragma once

#include <cstdint>

// The two ways to play a landing; pickDiamond (no robots, diamond spawners) opens after the first
// completed play-through.
enum class GameMode : int32_t { normal = 0, pickDiamond = 1 };
