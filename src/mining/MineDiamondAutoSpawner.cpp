/*
 * Releases diamonds in timed bursts sized by wave number. SpawnDiamondByWaveIndex adds what the
 * last burst still owed to the new one and starts Release as a sequence. The two counters are
 * shared between them, and their difference is what StopBurst hands back.
 */
#include "mining/MineDiamondAutoSpawner.h"

#include "core/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/math/Saturating.h"
#include "engine/math/Quaternion.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/timing/Sequence.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <climits>
#include <cmath>

int32_t MineDiamondAutoSpawner::BurstSize(int32_t waveIndex)
{
    const double base = std::trunc(double{DataManager::getCurrentValueByString("diamondAutoSpawnerWaveDiamondBaseValue")});
    const float growth = 1 + 0.2f * static_cast<float>(waveIndex);
    // With a base of 10, wave 5 has growth 2 and yields 10 + 4 = 14.
    const double size = base + std::trunc(double{growth * growth});
    // Clamped while still a double, since casting an out-of-range value to int32_t is undefined.
    return static_cast<int32_t>(std::clamp(size, 0.0, double{INT32_MAX}));
}

void MineDiamondAutoSpawner::SpawnDiamondByWaveIndex(int32_t waveIndex)
{
    // A burst still running when the next one starts keeps its diamonds: they join the new one.
    const int32_t carried = StopBurst();
    toRelease = SaturatingAdd(carried, BurstSize(waveIndex));
    released = 0;
    burst = StartSequence(Release());
}

int32_t MineDiamondAutoSpawner::StopBurst()
{
    if (burst != 0)
        StopSequence(burst);
    burst = 0;
    const int32_t left = pendingCount();
    toRelease = 0;
    released = 0;
    return left;
}

Sequence MineDiamondAutoSpawner::Release()
{
    const GameObject* original = Resources::LoadTemplate("Prefab/DiamondFromMine");
    while (released < toRelease) {
        // Counted before the wait, so a burst stopped meanwhile does not owe this diamond again.
        ++released;
        if (original)
            Instantiate(*original, transform().position() + Vector3(0, 1, 0), Quaternion::identity());
        co_await WaitForSeconds{releaseInterval};
    }
    burst = 0;
}
