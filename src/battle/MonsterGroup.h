#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <string>

// One group of a wave: which monster template, how many in round 1, and how they are placed.
struct MonsterGroup {
    Handle<GameObject> monsterPrefab;
    int32_t monsterCount = 0;
    std::string thisSpawnWay;
};
