#pragma once

#include "engine/core/Component.h"

#include <cstdint>

class Sequence;

// A diamond spawner of the pickDiamond mode on the ring around the base. After a cleared wave it
// releases a burst of flying diamonds, one every 0.1 s of game time.
class MineDiamondAutoSpawner : public ComponentOf<MineDiamondAutoSpawner> {
public:
    static constexpr float releaseInterval = 0.1f;

    // Starts the burst for the wave with running number `waveIndex` (from 1, across rounds).
    void SpawnDiamondByWaveIndex(int32_t waveIndex);
    // Diamonds of the burst for wave `waveIndex`.
    static int32_t BurstSize(int32_t waveIndex);

    // Diamonds of running bursts not released yet.
    int32_t pendingCount() const { return toRelease - released; }
    // Ends the running burst and returns how many of its diamonds were never released.
    int32_t StopBurst();

private:
    int32_t toRelease = 0;
    int32_t released = 0;
    unsigned long burst = 0;

    Sequence Release();
};
