#pragma once

#include "battle/MonsterGroup.h"

#include <vector>

// The parsed content of one wave: its groups in the order the level file lists them.
struct MonsterLevel {
    std::vector<MonsterGroup> monsterGroups;
};
