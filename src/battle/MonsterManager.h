#pragma once

#include "battle/MonsterLevel.h"
#include "battle/MonsterQueryIndex.h"
#include "battle/WaveDataSettlement.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/timing/Sequence.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <optional>
#include <vector>

class Monster;

// The wave director of a landing. While monsters are alive (MonsterTime) the weapons fight; when
// the last one is gone (MiningTime) a timer runs down to the next wave. It builds each wave from
// the level file, places its groups around the battlefield, counts waves and rounds (16 waves a
// round; each round multiplies the counts), pays gold for kills, keeps one income record per wave
// and answers the weapons' questions about the monsters in view.
//
// It keeps its own list of live monsters (in creation order): a monster joins when it becomes
// active and leaves when it is hidden or removed at the end of the frame it was destroyed in, so
// a monster killed in this step still counts as existing until the frame ends.
class MonsterManager : public ComponentOf<MonsterManager> {
public:
    enum class GameState : int32_t { MonsterTime = 0, MiningTime = 1 };

    static inline MonsterManager* instance = nullptr;

    // Most monsters one wave may bring after the round multiplier; a wave asking for more is cut.
    static constexpr int32_t maxMonstersPerWave = 2000;
    // Most monsters the spawn sequences create in one frame together; the rest follow next frame.
    static constexpr int maxSpawnsPerFrame = 100;

    // Highest wave index of a round; a greater index starts the next round.
    int32_t monsterLevelsCount = 15;
    float spawnTimer = 0;
    // Pause between waves in seconds; re-read from "baseIntervalBetweenWaves" at every wave start.
    float spawnTimeMax = 9;
    bool allMonsterDead = true;
    // Index within the round of the next wave to start.
    int32_t waveIndex = 0;
    int32_t roundIndex = 1;
    int32_t waveIndexStart = 0;
    int32_t roundStart = 1;
    // Kill gold not yet paid out as whole coins.
    float monsterValueTotal = 0;
    GameState thisGameState = GameState::MiningTime;
    std::vector<WaveDataSettlement> waveDataSettlementList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The director's step: counts the pause down or watches the running wave.
    void FixedUpdate() override;

    void WaveBegin();
    void SpawnMonsterLevel(int monsterLevelIndex);
    MonsterLevel GetLevelMonsterData();
    void WaveClean();
    // Tells the advert canvas, 1.5 s after a cleared wave, the absolute number of that wave.
    void LoadFullScreenAD();
    void GetIntervalBetweenWaves();
    // A new landing: waves and records start again (after the wave skipper upgrade).
    void ResetData();
    // The landing is over (the base switches off): spawn sequences still running end at once.
    void EndSpawnSequences();
    // How many monsters each group of a wave brings, and how many the wave asked for.
    struct SpawnPlan {
        std::vector<int32_t> counts;
        int64_t asked = 0;
    };
    // Count x round for each group of `wave` in round `round`, never negative, and together at
    // most maxMonstersPerWave (earlier groups first). A group without a template brings none.
    static SpawnPlan SpawnCounts(const MonsterLevel& wave, int32_t round);
    // A monster worth `monsterValue` gold died at `pos`: whole coins are paid, the rest carries over.
    void MonsterDead(Vector3 pos, float monsterValue);
    // Removes every monster, monster life bar and monster projectile in the scene.
    void DestroyAliveMonsters();
    void AddWaveDataSettlement();
    // The last record, or null when there is none.
    WaveDataSettlement* currentWaveDataSettement();
    void CurrentWaveDataSettlementAddGoldFromMonster(int value);
    void CurrentWaveDataSettlementAddGoldFromMine(int value);
    void CurrentWaveDataSettlementAddDiamondFromMine(int value);
    // waveIndex + 16 * roundIndex - 16: the wave count over all rounds.
    int AbsoluteWaveIndex() const;

    // Monster queries of the weapons. A monster is in view when it is closer to the origin than
    // the gun range and available. Lists are in the monsters' creation order.
    // None when no monster exists at all; otherwise those in view, possibly none.
    static std::optional<std::vector<Monster*>> monstersInView();
    // The monster in view nearest to `pos`; the earlier one on a tie; null when none is in view.
    static Monster* cloestMonster(Vector3 pos);
    static Monster* randomMonster();
    // Up to `count` different monsters in view drawn at random; none when none is in view.
    static std::optional<std::vector<Monster*>> randomEnemiesList(int count);
    // Monsters in view with inSideRadius < distance from the origin < outSideRadius.
    static std::vector<Monster*> monstersInRangeAAndB(float inSideRadius, float outSideRadius);

    // Which monsters a neighbour question looks at.
    enum class Scope { inView, all };
    // Monsters closer than `radius` to `pos`, in list order: those in view, or every live one.
    static std::vector<Monster*> monstersNear(Vector3 pos, float radius, Scope scope);
    // A chain from `pos`: up to `count` different monsters in view, each the nearest to the
    // previous link (the earlier one on a tie).
    static std::vector<Monster*> ChainFrom(Vector3 pos, int count);
    static bool AnyMonsterInView();
    // Between waves; also when there is no wave director.
    static bool InMiningTime();
    // Every live monster, in view or not.
    static std::vector<Monster*> AllMonsters();
    // The live monster other than `other` nearest to `pos`, in view or not (the earlier one on a
    // tie); null when fewer than two monsters live. Positions are read now, not from a snapshot.
    static Monster* NearestOtherMonster(Vector3 pos, const Monster* other);
    static bool AnyMonsterExists();

    static void AddLiveMonster(Monster& monster);
    // A monster stepped to a new place (walking or running off).
    static void MonsterMoved() { ++moveCount; }
    static void RemoveLiveMonster(Monster& monster);

private:
    Sequence SpawnGroup(MonsterGroup group, int N);
    // Waits until one of a frame's spawns is free and claims it.
    Sequence SpawnSlot();
    // Claims one of this frame's spawns; false when the frame's share is used up.
    bool TakeSpawnSlot();
    static Vector3 RandomDirection();

    // The snapshot the queries of the current fixed step share; outside a fixed step every
    // query takes a fresh one, since tests and frame steps may move monsters between queries.
    static const MonsterQueryIndex& Snapshot();
    // The same, but taken again once any monster has moved since: its positions are those of now.
    static const MonsterQueryIndex& SnapshotAsTheyStand();
    // Either snapshot, kept in `index` and keyed by `taken`; `moves` is part of the key.
    struct SnapshotKey {
        long frame = -1;
        double time = 0;
        uint64_t version = 0;
        float range = 0;
        uint64_t moves = 0;
        bool operator==(const SnapshotKey&) const = default;
    };
    static const MonsterQueryIndex& Snapshot(MonsterQueryIndex& index, SnapshotKey& taken, uint64_t moves);
    // Every live monster into `out`, in list order.
    static void CollectMonsters(std::vector<Monster*>& out);

    // A listed monster and its transform, valid while its object lives; the queries walk every
    // monster several times a step, and this reaches each with two reads. A monster that left
    // keeps its place with a null `monster` until the list is compacted.
    struct LiveMonster {
        Handle<GameObject> object;
        Monster* monster;
        Transform* transform;
        // Rises with every join, so the list is sorted by it.
        uint64_t ticket;
        Monster* get() const { return monster && object ? monster : nullptr; }
    };
    static inline std::vector<LiveMonster> liveMonsters;
    static inline uint64_t lastLiveTicket = 0;
    // Places of monsters that left and are not yet compacted away.
    static inline size_t leftPlaces = 0;
    // Bumped whenever a monster joins or leaves, so the snapshot of a step is retaken.
    static inline uint64_t liveVersion = 0;
    // Rises with every monster's step.
    static inline uint64_t moveCount = 0;
    // Spawn sequences started in this landing (ended ones are not taken out: stopping them is harmless).
    std::vector<SequenceId> spawnSequences;
    long spawnFrame = -1;
    int spawnsInFrame = 0;
};
