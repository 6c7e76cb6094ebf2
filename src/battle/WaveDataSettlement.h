#pragma once

#include "battle/MonsterLevel.h"

#include <cstdint>

// The income of one wave, for the settlement panel: the kill gold of the wave and the mining
// income delivered between the previous clearing and this wave's clearing.
struct WaveDataSettlement {
    MonsterLevel monsterLevel;
    int32_t goldFromMonster = 0;
    int32_t goldFromMine = 0;
    int32_t diamondFromMine = 0;
};
