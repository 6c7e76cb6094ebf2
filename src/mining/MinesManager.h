#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <vector>

class GameObject;
class Mine;
class MineDiamondAutoSpawner;

// The mines of the landing site. In the normal mode they are shown; in pickDiamond they are
// hidden and diamond spawners stand on a ring around the base instead.
class MinesManager : public ComponentOf<MinesManager> {
public:
    static inline MinesManager* instance = nullptr;

    static constexpr float spawnerRingRadius = 2.65f;

    std::vector<Handle<Mine>> mines;
    // The authored spawner template; it stays hidden.
    Handle<MineDiamondAutoSpawner> mineDiamondAutoSpawnerPrefab;
    std::vector<Handle<GameObject>> spawnerList;

    // Registers as instance and collects the mines among its descendants.
    void Awake() override;
    // Lays the mines out for the current game mode.
    void Start() override;
    // Clears instance if it is still this.
    void OnDestroy() override;

    // Shows the mines (and hides the spawner template) in the normal mode; hides them and
    // builds the diamond spawners in pickDiamond.
    void GetMines();
    // Replaces the spawners by "diamondAutoSpawnerSpawnerCount" fresh ones on the ring, the
    // first on the positive x axis.
    void GetDiamondAutoSpawners();
    // Every spawner releases its burst for the wave with running number `waveIndex`.
    void DiamondSpawnersSpawnDiamond(int32_t waveIndex);
    // The launch: every diamond still to be released or in flight pays its load at once, so
    // none is left behind on the planet.
    void PayAllDiamondsNow();
    // The battlefield is cleared after a defeat: the bursts end, flying and fallen diamonds go.
    void ClearDiamonds();

private:
    void DestroySpawners();
};
