/*
 * Counts a pending kill for the reporting weapon type, at most once.
 */
#include "weapons/WeaponKillTally.h"

void WeaponKillTally::Reported(WeaponDamageSliderType type)
{
    const int index = static_cast<int>(type);
    if (killPending && index >= 0 && index < typeCount)
        ++kills[index];
    killPending = false;
}
