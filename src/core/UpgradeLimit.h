#pragma once

#include <cstdint>
#include <string_view>

// Counts that an upgrade's value sets and that cost work each time they are used: the bounces
// of a gun bullet, the beams of a laser shot and their steps, the links of a tesla chain, the
// diamond spawners and the waves skipped at a landing. A save may hold any level up to
// DataManager::maxLevel, far beyond the tree, and at such a level each of these would ask for
// thousands at a time. Each is held at four times its value at its node's highest level.
class UpgradeLimit {
public:
    struct Limit {
        std::string_view key;
        int32_t most;
    };
    static constexpr Limit limits[] = {
        {"gunCatapult", 20},
        {"laserCount", 24},
        {"laserLength", 200},
        {"teslaTowerLength", 44},
        {"diamondAutoSpawnerSpawnerCount", 24},
        {"baseWaveSkipper", 48},
    };

    // The key's current value as a whole count from 0, and at most its limit (keys without one
    // are not held). The first time a key is held back at a value, one line says so.
    static int32_t Count(std::string_view key);
};
