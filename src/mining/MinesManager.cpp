/*
 * Switches the landing site between mines and a ring of diamond spawners, by game mode. Awake
 * gathers the mines, and Start lets GetMines show or hide them and build or remove the ring. Wave
 * bursts, the payout at launch and the clearing after a defeat all walk the same spawnerList,
 * whose handles are tested before use because a spawner may be gone.
 */
#include "mining/MinesManager.h"

#include "battle/Base.h"
#include "core/DataManager.h"
#include "core/UpgradeLimit.h"
#include "mining/DiamondDrop.h"
#include "mining/DiamondFromMine.h"
#include "mining/Mine.h"
#include "mining/MineDiamondAutoSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <cmath>

void MinesManager::Awake()
{
    instance = this;
    std::vector<Mine*> found;
    gameObject().GetComponentsInChildren(found, true);
    mines.assign(found.begin(), found.end());
}

void MinesManager::Start()
{
    GetMines();
}

void MinesManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void MinesManager::GetMines()
{
    // Any mode other than pickDiamond counts as normal.
    const bool normal = DataManager::thisGameMode() != GameMode::pickDiamond;
    for (const Handle<Mine>& mine : mines) {
        if (mine)
            mine->gameObject().SetActive(normal);
    }
    if (!normal) {
        GetDiamondAutoSpawners();
        return;
    }
    // Spawners laid out before a switch to the normal mode go with it.
    DestroySpawners();
    if (MineDiamondAutoSpawner* prefab = mineDiamondAutoSpawnerPrefab.get())
        prefab->gameObject().SetActive(false);
}

void MinesManager::DestroySpawners()
{
    for (const Handle<GameObject>& spawner : spawnerList) {
        if (spawner)
            Destroy(*spawner);
    }
    spawnerList.clear();
}

void MinesManager::GetDiamondAutoSpawners()
{
    // Removing the old ring first keeps a repeated call from stacking a second one on top.
    DestroySpawners();
    MineDiamondAutoSpawner* prefab = mineDiamondAutoSpawnerPrefab.get();
    if (!prefab)
        return;
    const int n = UpgradeLimit::Count("diamondAutoSpawnerSpawnerCount");
    GameObject& original = prefab->gameObject();
    // The template is active while it is copied and hidden again after the loop.
    original.SetActive(true);
    for (int i = 0; i < n; ++i) {
        // With n = 4 the angles are 0, 90, 180 and 270 degrees, so spawner 1 stands at about (0,
        // 0, 2.65). For n = 0 the loop does not run and nothing is divided by zero.
        const float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        const Vector3 place = Vector3(std::cos(a), 0, std::sin(a)) * spawnerRingRadius;
        spawnerList.emplace_back(&Instantiate(original, place, original.transform().rotation(), &transform()));
    }
    original.SetActive(false);
}

void MinesManager::DiamondSpawnersSpawnDiamond(int32_t waveIndex)
{
    for (const Handle<GameObject>& spawner : spawnerList) {
        if (MineDiamondAutoSpawner* burst = spawner ? spawner->GetComponent<MineDiamondAutoSpawner>() : nullptr)
            burst->SpawnDiamondByWaveIndex(waveIndex);
    }
}

void MinesManager::PayAllDiamondsNow()
{
    std::vector<int32_t> unreleased;
    for (const Handle<GameObject>& spawner : spawnerList) {
        // Bursts stop before the flying diamonds are paid; their unreleased counts are kept here,
        // because StopBurst resets them.
        if (MineDiamondAutoSpawner* burst = spawner ? spawner->GetComponent<MineDiamondAutoSpawner>() : nullptr)
            unreleased.push_back(burst->StopBurst());
    }
    for (DiamondFromMine* diamond : FindObjectsOfType<DiamondFromMine>())
        diamond->Arrive();
    if (!Base::instance)
        return;
    // One delivery per spawner: a burst of millions must not make millions of texts and sounds.
    for (int32_t left : unreleased)
        Base::instance->GetDiamondMineral(left);
}

void MinesManager::ClearDiamonds()
{
    for (const Handle<GameObject>& spawner : spawnerList) {
        // The returned count is dropped: diamonds not yet released are forfeited, not paid.
        if (MineDiamondAutoSpawner* burst = spawner ? spawner->GetComponent<MineDiamondAutoSpawner>() : nullptr)
            burst->StopBurst();
    }
    // Destroyed without Arrive, so flying diamonds pay nothing here.
    for (DiamondFromMine* diamond : FindObjectsOfType<DiamondFromMine>())
        Destroy(diamond->gameObject());
    for (DiamondDrop* drop : FindObjectsOfType<DiamondDrop>())
        Destroy(drop->gameObject());
}
