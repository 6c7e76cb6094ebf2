#pragma once

#include "weapons/WeaponDamageSlider.h"

#include <array>
#include <cstdint>

// Kills by weapon since the program started: a monster's hit that kills it marks a kill, and
// the weapon reporting that hit's damage right after claims it. A killing hit no weapon reports
// (the bronze scales' melee answer) is dropped with the next hit.
class WeaponKillTally {
public:
    static constexpr int typeCount = WeaponDamageSlider::typeCount;

    // A monster's hit begins: a kill no weapon claimed is dropped.
    static void HitBegins() { killPending = false; }
    static void MonsterKilled() { killPending = true; }
    // The weapon reporting the damage of the hit that just landed.
    static void Reported(WeaponDamageSliderType type);
    static const std::array<int64_t, typeCount>& Kills() { return kills; }

private:
    static inline bool killPending = false;
    static inline std::array<int64_t, typeCount> kills{};
};
