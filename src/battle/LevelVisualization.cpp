/*
 * Rebuilds a preview of the waves from the level file. GetWaveContents clears the earlier
 * monsters, looks up the scene's LevelManager, keeps every wave's raw text, and then places copies
 * of each parsed group's prefab under this object.
 */
#include "battle/LevelVisualization.h"

#include "battle/LevelManager.h"
#include "battle/Monster.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

void LevelVisualization::EmptyMonsters()
{
    for (Handle<Monster>& monster : monsterList) {
        if (monster)
            Destroy(monster->gameObject());
    }
    monsterList = {};
}

void LevelVisualization::GetWaveContents()
{
    EmptyMonsters();
    waveContents = {};
    LevelManager::instance = FindObjectOfType<LevelManager>();
    if (!LevelManager::instance)
        return;
    for (int a = 0; a < waveCountMax; ++a)
        waveContents.push_back(LevelManager::instance->GetCurrentLevelContent(a).value_or(""));
    for (int a = 0; a < waveCountMax; ++a) {
        // Restarts at the left for every row. Monsters stand 0.3 apart, and a group adds 0.35
        // more: two groups of two stand at 0 and 0.3, then 0.95 and 1.25.
        float x = 0;
        for (const MonsterGroup& group : LevelManager::instance->ParseMonsterLevel(a).monsterGroups) {
            if (!group.monsterPrefab)
                continue;
            LogInfo(group.monsterPrefab->name + std::to_string(group.monsterCount));
            for (int i = 0; i < group.monsterCount; ++i) {
                GameObject& copy = Instantiate(*group.monsterPrefab, &transform());
                copy.transform().localPosition = {x, -2.0f * a, 0};
                monsterList.push_back(copy.GetComponent<Monster>());
                x += 0.3f;
            }
            x += 0.35f;
        }
    }
}
