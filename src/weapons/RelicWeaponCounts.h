#pragma once

#include <cstdint>

// The relic counters the relic weapons read, each 0 while no relic manager is in the scene.
namespace RelicWeaponCounts {
int32_t StunedMissileLuncher();
int32_t Shuriken();
int32_t TopLaser();
int32_t MushroomBomb();
int32_t EnergyShield();
// 1 + 0.2 per hourglass held: the speed-up of every relic weapon's charge but the shield's.
float HourglassFactor();
}
