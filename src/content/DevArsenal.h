#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// Developer tooling: every main weapon unlocked with all its upgrades at one level, to look at
// (and measure) the full arsenal without buying it. With --dev, the environment variable
// MOTHERLODE_ARSENAL_LEVEL=<level> makes the scene apply it when it loads; tests and benchmarks
// call Apply directly. The gun range is left alone, so the battlefield keeps its size.
class DevArsenal : public ComponentOf<DevArsenal> {
public:
    static constexpr const char* environmentVariable = "MOTHERLODE_ARSENAL_LEVEL";

    static void Apply(int32_t level);
    // The level asked for by the environment (clamped to the catalogue's levels), or -1.
    static int32_t RequestedLevel();

    void Awake() override;
};
