/*
 * Runs the cycle of pause and wave and answers the weapons' questions about live monsters.
 * FixedUpdate drives it: with no monster alive it counts spawnTimer down to WaveBegin, which turns
 * the wave's groups into SpawnGroup sequences, and once those monsters are gone it calls
 * WaveClean. Monsters enter and leave through AddLiveMonster and RemoveLiveMonster; that static
 * list decides whether a wave is running and feeds the snapshots behind most queries. Both changes
 * to the list raise liveVersion, which keeps a snapshot from outliving the list it was built from.
 */
#include "battle/MonsterManager.h"

#include "battle/LevelFileReader.h"
#include "battle/LevelManager.h"
#include "battle/LifeSlider.h"
#include "battle/Monster.h"
#include "battle/MonsterOX.h"
#include "battle/MonsterShooterBullet.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "core/UpgradeLimit.h"
#include "mining/MinesManager.h"
#include "mining/Robot.h"
#include "mining/RobotManager.h"
#include "options/ADCanvas.h"
#include "options/AudioManager.h"
#include "panels/DialoguePanel.h"
#include "panels/TipPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Saturating.h"
#include "engine/core/Random.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "relics/RelicManager.h"
#include "space/LunchButton.h"
#include "weapons/GunRangeManager.h"
#include "weapons/MushRoomBomb.h"
#include "weapons/WeaponDamageSettlementManager.h"
#include "weapons/WeaponDamageSlider.h"

#include <algorithm>
#include <cmath>

namespace {

// Waves within one round: the absolute wave count adds 16 per round.
constexpr int wavesPerRound = 16;
// Game seconds from a cleared wave to the advert canvas hearing of it.
constexpr float advertDelayAfterClean = 1.5f;

} // namespace

void MonsterManager::Awake()
{
    instance = this;
    // Starts as true so that the first step without monsters does not count as a cleared wave.
    allMonsterDead = true;
    spawnTimer = spawnTimeMax;
}

void MonsterManager::Start()
{
    // One record must exist before the first wave, because income goes to the last record and is
    // dropped when there is none.
    waveDataSettlementList = {WaveDataSettlement{}};
}

void MonsterManager::OnDestroy()
{
    // Another manager may have registered itself since; its pointer must stay.
    if (instance == this)
        instance = nullptr;
}

void MonsterManager::FixedUpdate()
{
    // In space the pause timer stands still. The leading :: picks the game-wide enum, since plain
    // GameState here names the nested one.
    if (!GameManager::instance || GameManager::instance->thisGameState == ::GameState::inSpace)
        return;
    TimeManager* timer = TimeManager::instance;
    if (AnyMonsterExists()) {
        allMonsterDead = false;
        if (timer)
            timer->ShowWaveRunning();
        thisGameState = GameState::MonsterTime;
        return;
    }
    // The flag turns "no monsters" into a single event: WaveClean runs on the first empty step
    // after a wave, not on each step of the pause.
    if (!allMonsterDead) {
        allMonsterDead = true;
        WaveClean();
    }
    // In pickDiamond the pause runs 4.5 times as fast, so 9 seconds on the timer pass in 2.
    const float pace = DataManager::thisGameMode() == GameMode::pickDiamond ? 4.5f : 1.0f;
    spawnTimer -= Time::deltaTime() * pace;
    if (spawnTimer <= 0)
        WaveBegin();
    else if (timer && spawnTimeMax > 0)
        timer->ShowPause(spawnTimer / spawnTimeMax);
    // Also set in the step that starts a wave; MonsterTime follows in the first step that finds a
    // monster alive.
    thisGameState = GameState::MiningTime;
}

int MonsterManager::AbsoluteWaveIndex() const
{
    // Round 1, index 3 gives 3 + 16 - 16 = 3; round 2, index 0 gives 0 + 32 - 16 = 16, right after
    // the first round's last index, 15.
    return waveIndex + wavesPerRound * roundIndex - wavesPerRound;
}

void MonsterManager::WaveBegin()
{
    GetIntervalBetweenWaves();
    // Refilled at the start of the wave, after the interval is re-read. The timer does not run
    // while monsters live, so the next pause begins at its full length.
    spawnTimer = spawnTimeMax;
    AudioManager::PlayClip("waveStart");
    // Must come before the wave number is shown and raised: it may wrap waveIndex to 0 and raise
    // roundIndex, and both go into AbsoluteWaveIndex.
    SpawnMonsterLevel(waveIndex);
    if (TimeManager::instance) {
        TimeManager::instance->UpdateWaveIndex(AbsoluteWaveIndex());
        TimeManager::instance->ShowWaveRunning();
    }
    // From here on waveIndex names the next wave, so WaveClean sees 1 after the wave with index 0.
    ++waveIndex;
    if (GunRangeManager::instance)
        GunRangeManager::instance->ShowRange();
    // The damage statistics count each wave on its own.
    for (WeaponDamageSlider* row : FindObjectsOfType<WeaponDamageSlider>(true))
        row->ResetDamageValue();
    // Already raised above, so 3 means that the wave with index 2 is starting; this holds in every
    // round.
    if (waveIndex == 3 && TipPanel::instance)
        TipPanel::instance->ShowChangeGameSpeedTip();
    for (Robot* robot : FindObjectsOfType<Robot>())
        robot->BackToBaseFast();
    // No launch while monsters come.
    if (LunchButton::instance)
        LunchButton::instance->HideButtonFast();
    if (WeaponDamageSettlementManager::instance)
        WeaponDamageSettlementManager::instance->ResetDamageMaxValue();
}

void MonsterManager::SpawnMonsterLevel(int monsterLevelIndex)
{
    // With monsterLevelsCount at 15, indexes 0 to 15 are played and 16 wraps to index 0 of the
    // next round.
    if (monsterLevelIndex > monsterLevelsCount) {
        waveIndex = 0;
        ++roundIndex;
        if (LevelManager::instance)
            LevelManager::instance->ChooseLevelContent();
    }
    // Reads the member waveIndex, not the parameter, so a wrap just made is taken into account.
    MonsterLevel wave = GetLevelMonsterData();
    // The record keeps the wave as it was read, before the round multiplier and the cut.
    if (WaveDataSettlement* record = currentWaveDataSettement())
        record->monsterLevel = wave;
    const SpawnPlan plan = SpawnCounts(wave, roundIndex);
    if (plan.asked > maxMonstersPerWave) {
        LogError("wave " + std::to_string(waveIndex) + " of round " + std::to_string(roundIndex) + " asks for " +
                 std::to_string(plan.asked) + " monsters; it is cut to " + std::to_string(maxMonstersPerWave));
    }
    for (size_t i = 0; i < plan.counts.size(); ++i) {
        if (plan.counts[i] <= 0)
            continue;
        // The ids are kept so that EndSpawnSequences can stop groups that are still arriving when
        // the landing ends.
        if (SequenceId id = StartSequence(SpawnGroup(wave.monsterGroups[i], plan.counts[i])))
            spawnSequences.push_back(id);
    }
}

// Shares maxMonstersPerWave out in group order. In round 3, groups of 500 and 300 want 1500 and
// 900: the first gets 1500, the second the remaining 500, and asked is 2400.
MonsterManager::SpawnPlan MonsterManager::SpawnCounts(const MonsterLevel& wave, int32_t round)
{
    SpawnPlan plan;
    plan.counts.reserve(wave.monsterGroups.size());
    int32_t left = maxMonstersPerWave;
    for (const MonsterGroup& group : wave.monsterGroups) {
        // SpawnGroup has no branch for an unknown spawn way, so such a group counts as zero and
        // takes nothing from the later groups' share.
        const bool spawns = group.monsterPrefab && LevelFileReader::IsSpawnWay(group.thisSpawnWay);
        // Multiplied in 64 bits because count times round can exceed 32; a negative product
        // becomes 0.
        const int64_t wanted = spawns ? std::max<int64_t>(0, int64_t{group.monsterCount} * round) : 0;
        // Saturates long before the sum could overflow, whatever the number of groups.
        plan.asked = std::min(plan.asked + wanted, int64_t{1} << 62);
        const auto n = static_cast<int32_t>(std::min<int64_t>(wanted, left));
        // Zeros are pushed too: SpawnMonsterLevel pairs counts[i] with monsterGroups[i].
        plan.counts.push_back(n);
        left -= n;
    }
    return plan;
}

Sequence MonsterManager::SpawnSlot()
{
    // A refused sequence tries again in the next frame, where the first claim resets the count.
    while (!TakeSpawnSlot())
        co_await NextFrame{};
}

bool MonsterManager::TakeSpawnSlot()
{
    // The count is shared by all groups. A "line" group of 250, which has no waits of its own,
    // needs at least three frames: 100, 100 and 50.
    if (spawnFrame != Time::frameCount()) {
        spawnFrame = Time::frameCount();
        spawnsInFrame = 0;
    }
    if (spawnsInFrame >= maxSpawnsPerFrame)
        return false;
    ++spawnsInFrame;
    return true;
}

void MonsterManager::EndSpawnSequences()
{
    for (SequenceId id : spawnSequences)
        StopSequence(id);
    spawnSequences.clear();
}

MonsterLevel MonsterManager::GetLevelMonsterData()
{
    // A manager found in the scene is stored in the static pointer, so the search is not repeated
    // while that pointer is set.
    if (!LevelManager::instance)
        LevelManager::instance = FindObjectOfType<LevelManager>();
    if (!LevelManager::instance)
        return {};
    return LevelManager::instance->ParseMonsterLevel(waveIndex);
}

Vector3 MonsterManager::RandomDirection()
{
    // Drawn in separate statements because C++ leaves the order of evaluating function arguments
    // open; this way x always gets the first draw.
    const float u1 = Random::value();
    const float u2 = Random::value();
    // The point comes from a square around the origin, so directions towards its corners are
    // somewhat more likely than those along the axes.
    return Vector3(u1 - 0.5f, 0, u2 - 0.5f).normalized();
}

// Takes the group by value: the sequence runs on after SpawnMonsterLevel has returned and its
// local wave is gone.
Sequence MonsterManager::SpawnGroup(MonsterGroup group, int N)
{
    // Read once when the group starts; 2.5 beyond the gun range puts the first monsters out of
    // view.
    float R = DataManager::gunRangeValueCurrent() + 2.5f;
    auto create = [&group](Vector3 position) -> GameObject* {
        const GameObject* prefab = group.monsterPrefab.get();
        return prefab ? &Instantiate(*prefab, position, Quaternion::identity()) : nullptr;
    };
    const std::string& way = group.thisSpawnWay;
    if (way == "random") {
        for (int i = 0; i < N; ++i) {
            co_await SpawnSlot();
            // The factor compounds, so the distance wanders from monster to monster: two draws of
            // 0.95 leave about 0.9 of the first R.
            R *= Random::Range(0.95f, 1.05f);
            create(RandomDirection() * R);
            co_await WaitForSeconds{0.05f};
        }
    } else if (way == "sector") {
        // The integer Range leaves out its upper bound, so the sector starts at either 0 or PI.
        float a = Random::Range(0, 2) * Mathf::PI;
        int c = 0;
        for (int i = 0; i < N; ++i) {
            co_await SpawnSlot();
            if (GameObject* monster = create(Vector3(std::cos(a), 0, std::sin(a)) * R)) {
                const float u1 = Random::value();
                const float u2 = Random::value();
                monster->transform().Translate(Vector3(u1 - 0.5f, 0, u2 - 0.5f) * 0.1f);
            }
            // Steps of 9 degrees: eleven monsters span 90. After the eleventh, the angle has
            // advanced 99 and goes back 90, so the next row starts 9 degrees further round and 0.5
            // further out.
            a += Mathf::PI / 20;
            if (++c == 11) {
                c = 0;
                R += 0.5f;
                a -= Mathf::PI / 2;
            }
        }
        co_await WaitForSeconds{0.1f};
    } else if (way == "line") {
        // One direction for the whole group makes a column: spaced 0.35 apart, the tenth monster
        // stands 3.15 behind the first.
        const Vector3 d = RandomDirection();
        for (int i = 0; i < N; ++i) {
            co_await SpawnSlot();
            create(d * R);
            R += 0.35f;
        }
    } else if (way == "oxGroup") {
        const Vector3 d = RandomDirection();
        const Vector3 anchor = d * R;
        const Vector3 back = -d;
        // A quarter turn of back in the ground plane, which gives the herd its width.
        const Vector3 side(-back.z, 0, back.x);
        for (int k = 0; k < N; ++k) {
            co_await SpawnSlot();
            // Rows of three, growing outwards: k = 7 stands 2 units out and 1 to the side, before
            // the random scaling of 0.8 to 1.2.
            const Vector3 offset = (d * static_cast<float>(k / 3) + side * static_cast<float>(k % 3)) *
                                   Random::Range(0.8f, 1.2f);
            if (GameObject* monster = create(anchor + offset)) {
                // The whole herd gets the same direction, inwards with a slight sideways slant. A
                // template without MonsterOX is only placed.
                if (MonsterOX* ox = monster->GetComponent<MonsterOX>())
                    ox->monsterRunDir = back + side * 0.2f;
            }
        }
    } else if (way == "average") {
        const float o = Random::Range(0.0f, 2 * Mathf::PI);
        for (int j = 0; j < N; ++j) {
            co_await SpawnSlot();
            // Spaces the group evenly around the circle from a random start: with N = 8, one
            // monster every 45 degrees.
            const float t = static_cast<float>(j) / static_cast<float>(N) * 2 * Mathf::PI + o;
            create(Vector3(std::cos(t), 0, std::sin(t)) * R);
            co_await WaitForSeconds{0.1f};
        }
    }
}

void MonsterManager::WaveClean()
{
    if (RobotManager::instance)
        RobotManager::instance->SetRobotsReadyTime();
    if (GunRangeManager::instance)
        GunRangeManager::instance->HideRange();
    // waveIndex was raised when the wave began, so it is the number of waves of this round already
    // behind the player.
    if (RelicManager::OffersRelicAfterWave(waveIndex) && DialoguePanel::instance)
        DialoguePanel::instance->StartDialoguesWithString("relic", 1);
    // Opened as soon as the wave is cleared, so income of the pause goes to the same record as the
    // coming wave, whose data SpawnMonsterLevel writes there.
    AddWaveDataSettlement();
    Invoke(&MonsterManager::LoadFullScreenAD, advertDelayAfterClean, "LoadFullScreenAD");
    if (LunchButton::instance)
        LunchButton::instance->ShowButton();
    if (TipPanel::instance) {
        if (waveIndex == 2)
            TipPanel::instance->ShowLunchShipTip();
        else if (waveIndex == 1)
            TipPanel::instance->ShowUpdateWithGoldTip();
    }
    const bool playing = GameManager::instance && GameManager::instance->thisGameState == ::GameState::playing;
    if (playing)
        AudioManager::PlayClip("waveCleared");
    if (playing && DataManager::thisGameMode() == GameMode::pickDiamond && MinesManager::instance)
        MinesManager::instance->DiamondSpawnersSpawnDiamond(AbsoluteWaveIndex());
}

void MonsterManager::LoadFullScreenAD()
{
    // The wave number is read when the delayed call runs, not when WaveClean schedules it.
    if (ADCanvas::instance)
        ADCanvas::instance->WaveClean(AbsoluteWaveIndex());
}

void MonsterManager::GetIntervalBetweenWaves()
{
    spawnTimeMax = DataManager::getCurrentValueByString("baseIntervalBetweenWaves");
}

void MonsterManager::ResetData()
{
    spawnTimer = spawnTimeMax;
    // Monsters left from the last landing were removed with it; its end is no cleared wave.
    allMonsterDead = true;
    waveIndex = waveIndexStart;
    roundIndex = roundStart;
    const int k = UpgradeLimit::Count("baseWaveSkipper");
    // Skipped waves spill over into rounds. With the default start values, k = 20 gives index 4 in
    // round 2, and AbsoluteWaveIndex is 4 + 32 - 16 = 20.
    waveIndex += k % wavesPerRound;
    roundIndex += k / wavesPerRound;
    if (TimeManager::instance)
        TimeManager::instance->UpdateWaveIndex(AbsoluteWaveIndex());
    if (LevelManager::instance)
        LevelManager::instance->ChooseLevelContent();
    // Drops the records of the landing before and leaves one open for new income.
    waveDataSettlementList = {WaveDataSettlement{}};
}

void MonsterManager::MonsterDead(Vector3 pos, float monsterValue)
{
    // Fractions add up over kills: three monsters worth 0.6 pay 0, then 1 (1.2 leaves 0.2), then 0
    // with 0.8 carried on.
    monsterValueTotal += monsterValue;
    const int n = static_cast<int>(std::floor(monsterValueTotal));
    // Credited at the kill itself, before any coin object exists.
    CurrentWaveDataSettlementAddGoldFromMonster(n);
    if (const GameObject* coin = n > 0 ? Resources::LoadTemplate("Prefab/Coin") : nullptr) {
        for (int i = 0; i < n; ++i)
            Instantiate(*coin, pos, Quaternion::identity());
    }
    monsterValueTotal -= n;
}

void MonsterManager::DestroyAliveMonsters()
{
    // Walks a copy, so the loop does not depend on liveMonsters staying unchanged while objects
    // are destroyed.
    for (Monster* monster : AllMonsters())
        Destroy(monster->gameObject());
    for (LifeSlider* bar : FindObjectsOfType<LifeSlider>())
        Destroy(bar->gameObject());
    for (MonsterShooterBullet* glob : FindObjectsOfType<MonsterShooterBullet>())
        Destroy(glob->gameObject());
    MushRoomBomb::RemoveAll();
    if (MinesManager::instance)
        MinesManager::instance->ClearDiamonds();
}

void MonsterManager::AddWaveDataSettlement()
{
    waveDataSettlementList.emplace_back();
}

WaveDataSettlement* MonsterManager::currentWaveDataSettement()
{
    // Points into the vector: adding a record or resetting the list can invalidate it, so use it
    // at once and do not keep it.
    return waveDataSettlementList.empty() ? nullptr : &waveDataSettlementList.back();
}

void MonsterManager::CurrentWaveDataSettlementAddGoldFromMonster(int value)
{
    if (WaveDataSettlement* record = currentWaveDataSettement())
        record->goldFromMonster = SaturatingAdd(record->goldFromMonster, value);
}

void MonsterManager::CurrentWaveDataSettlementAddGoldFromMine(int value)
{
    if (WaveDataSettlement* record = currentWaveDataSettement())
        record->goldFromMine = SaturatingAdd(record->goldFromMine, value);
}

void MonsterManager::CurrentWaveDataSettlementAddDiamondFromMine(int value)
{
    if (WaveDataSettlement* record = currentWaveDataSettement())
        record->diamondFromMine = SaturatingAdd(record->diamondFromMine, value);
}

void MonsterManager::AddLiveMonster(Monster& monster)
{
    // Tickets only rise and monsters are only appended, which keeps the list sorted for the binary
    // search in RemoveLiveMonster.
    monster.liveTicket = ++lastLiveTicket;
    liveMonsters.push_back({&monster.gameObject(), &monster, &monster.transform(), monster.liveTicket});
    ++liveVersion;
}

void MonsterManager::RemoveLiveMonster(Monster& monster)
{
    // Many monsters die in one frame: each leaves a gap found by its ticket, and the gaps are
    // squeezed out in one pass once they are an eighth of the list. The order stays the same.
    const auto place = std::ranges::lower_bound(liveMonsters, monster.liveTicket, {}, &LiveMonster::ticket);
    // Both ticket and pointer must match, so a monster that is not listed, or was removed before,
    // adds no second gap.
    if (place != liveMonsters.end() && place->ticket == monster.liveTicket && place->monster == &monster) {
        place->monster = nullptr;
        ++leftPlaces;
    }
    // With 80 places, ten gaps stay (80 is not more than 80) and the eleventh triggers the
    // squeeze.
    if (leftPlaces * 8 > liveMonsters.size()) {
        // get() is also null for an entry whose object is gone, so those leave in the same pass.
        std::erase_if(liveMonsters, [](const LiveMonster& listed) { return !listed.get(); });
        leftPlaces = 0;
    }
    ++liveVersion;
}

std::vector<Monster*> MonsterManager::AllMonsters()
{
    std::vector<Monster*> all;
    CollectMonsters(all);
    return all;
}

void MonsterManager::CollectMonsters(std::vector<Monster*>& out)
{
    out.clear();
    out.reserve(liveMonsters.size());
    for (const LiveMonster& listed : liveMonsters) {
        if (Monster* m = listed.get())
            out.push_back(m);
    }
}

Monster* MonsterManager::NearestOtherMonster(Vector3 pos, const Monster* other)
{
    // Monsters move one after another within a step, so this needs the snapshot that is retaken
    // after a move.
    const MonsterQueryIndex& index = SnapshotAsTheyStand();
    const int64_t best = index.ClosestOther(pos, other);
    return best < 0 ? nullptr : index.entries()[static_cast<size_t>(best)].monster;
}

bool MonsterManager::AnyMonsterExists()
{
    // An empty() test would not do: gaps and entries of destroyed objects can still be in the
    // list.
    for (const LiveMonster& listed : liveMonsters) {
        if (listed.get())
            return true;
    }
    return false;
}

bool MonsterManager::InMiningTime()
{
    return !instance || instance->thisGameState == GameState::MiningTime;
}

// Rebuilds the index only when the key differs or no fixed step is running. The result refers to a
// static index that a later rebuild overwrites, so callers copy out what they need.
const MonsterQueryIndex& MonsterManager::Snapshot(MonsterQueryIndex& index, SnapshotKey& taken, uint64_t moves)
{
    // Frame and time identify the step; list version, gun range and moves catch changes within it.
    const SnapshotKey now{Time::frameCount(), Time::time(), liveVersion, DataManager::gunRangeValueCurrent(), moves};
    if (!Time::InFixedStep() || !(taken == now)) {
        // Kept between snapshots: a crowd's list is not allocated anew every step.
        static std::vector<Monster*> monsters;
        CollectMonsters(monsters);
        index.Rebuild(monsters, now.range);
        // Outside a fixed step the key goes back to frame -1, so a later step cannot take this
        // snapshot for its own.
        taken = Time::InFixedStep() ? now : SnapshotKey{};
    }
    return index;
}

const MonsterQueryIndex& MonsterManager::Snapshot()
{
    static MonsterQueryIndex index;
    static SnapshotKey taken;
    // The constant 0 leaves movement out of the key: queries in one step keep sharing positions
    // even after monsters have moved.
    return Snapshot(index, taken, 0);
}

const MonsterQueryIndex& MonsterManager::SnapshotAsTheyStand()
{
    static MonsterQueryIndex index;
    static SnapshotKey taken;
    return Snapshot(index, taken, moveCount);
}

bool MonsterManager::AnyMonsterInView()
{
    if (!Time::InFixedStep()) {
        // Asked every frame by each launcher: a scan that stops at the first one beats a snapshot.
        const float range = DataManager::gunRangeValueCurrent();
        for (const LiveMonster& listed : liveMonsters) {
            const Monster* m = listed.get();
            // The same test as MonsterQueryIndex::InView; change both together, or the answer will
            // differ between frame and fixed steps.
            if (m && m->avaliable && listed.transform->position().magnitude() < range)
                return true;
        }
        return false;
    }
    const MonsterQueryIndex& index = Snapshot();
    for (uint32_t i = 0; i < index.entries().size(); ++i) {
        if (index.InView(i))
            return true;
    }
    return false;
}

std::optional<std::vector<Monster*>> MonsterManager::monstersInView()
{
    if (!AnyMonsterExists())
        return std::nullopt;
    const MonsterQueryIndex& index = Snapshot();
    std::vector<Monster*> inView;
    for (uint32_t i = 0; i < index.entries().size(); ++i) {
        if (index.InView(i))
            inView.push_back(index.entries()[i].monster);
    }
    return inView;
}

Monster* MonsterManager::cloestMonster(Vector3 pos)
{
    const MonsterQueryIndex& index = Snapshot();
    // The empty list means that no monster is skipped.
    const int64_t best = index.Closest(pos, {});
    return best < 0 ? nullptr : index.entries()[static_cast<size_t>(best)].monster;
}

Monster* MonsterManager::randomMonster()
{
    std::optional<std::vector<Monster*>> inView = monstersInView();
    if (!inView || inView->empty())
        return nullptr;
    return (*inView)[Random::Range(0, static_cast<int>(inView->size()))];
}

std::optional<std::vector<Monster*>> MonsterManager::randomEnemiesList(int count)
{
    std::optional<std::vector<Monster*>> pool = monstersInView();
    if (!pool || pool->empty())
        return std::nullopt;
    std::vector<Monster*> drawn;
    while (static_cast<int>(drawn.size()) < count && !pool->empty()) {
        const int pick = Random::Range(0, static_cast<int>(pool->size()));
        drawn.push_back((*pool)[pick]);
        // Taking the pick out of the pool prevents repeats; asking for 5 with 3 in view returns
        // all 3.
        pool->erase(pool->begin() + pick);
    }
    return drawn;
}

std::vector<Monster*> MonsterManager::monstersInRangeAAndB(float inSideRadius, float outSideRadius)
{
    const MonsterQueryIndex& index = Snapshot();
    std::vector<Monster*> inRing;
    for (uint32_t i = 0; i < index.entries().size(); ++i) {
        const MonsterQueryIndex::Entry& e = index.entries()[i];
        // Both bounds are exclusive, so a monster exactly on either radius is left out.
        if (index.InView(i) && inSideRadius < e.distance && e.distance < outSideRadius)
            inRing.push_back(e.monster);
    }
    return inRing;
}

std::vector<Monster*> MonsterManager::monstersNear(Vector3 pos, float radius, Scope scope)
{
    const MonsterQueryIndex& index = Snapshot();
    // Kept between calls; nothing reads it once the answer is copied out.
    static std::vector<uint32_t> found;
    // Near clears the list first and returns sorted indexes, which gives the promised list order.
    index.Near(pos, radius, scope == Scope::inView, found);
    std::vector<Monster*> near;
    near.reserve(found.size());
    for (uint32_t i : found)
        near.push_back(index.entries()[i].monster);
    return near;
}

std::vector<Monster*> MonsterManager::ChainFrom(Vector3 pos, int count)
{
    const MonsterQueryIndex& index = Snapshot();
    std::vector<Monster*> chain;
    if (count <= 0 || index.entries().empty())
        return chain;
    // Kept between calls all clear: a chain marks its few links and clears them again after.
    static std::vector<char> used;
    // resize sets only added places to 0; the old ones rely on the clearing at the end of the last
    // call.
    used.resize(index.entries().size(), 0);
    std::vector<size_t> links;
    Vector3 point = pos;
    while (static_cast<int>(chain.size()) < count) {
        const int64_t next = index.Closest(point, used);
        if (next < 0)
            break;
        const MonsterQueryIndex::Entry& e = index.entries()[static_cast<size_t>(next)];
        used[static_cast<size_t>(next)] = 1;
        links.push_back(static_cast<size_t>(next));
        chain.push_back(e.monster);
        // The next search starts from this link, not from pos. From 0 with monsters at 2, -3 and 4
        // on a line, the chain is 2, 4, -3.
        point = e.position;
    }
    // Leaving the loop early also ends here; a mark left behind would hide a monster from later
    // chains.
    for (size_t link : links)
        used[link] = 0;
    return chain;
}
