#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

class Monster;

// Authoring preview: lays the waves of the level file out as rows of monsters, one row per
// wave, two units apart, with a wider gap between groups.
class LevelVisualization : public ComponentOf<LevelVisualization> {
public:
    int32_t waveCountMax = 16;
    std::vector<std::string> waveContents;
    std::vector<Handle<Monster>> monsterList;

    void GetWaveContents();
    void EmptyMonsters();
};
