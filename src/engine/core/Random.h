#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

// The game's one random source (PCG32), seeded once per run so that a seed and a sequence of
// frame times always give the same game.
class Random {
public:
    static void InitState(uint64_t seed);
    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static uint32_t NextUInt();

private:
    static inline uint64_t state = 0x853c49e6748fea9bULL;
    static inline uint64_t increment = 0xda3e39cb94b95bdbULL;
};
