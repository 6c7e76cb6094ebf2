#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <utility>
#include <vector>

class WeaponDamageSlider;
enum class WeaponDamageSliderType : int32_t;

// The damage statistics panel: every 31st frame it lays its rows out against the best total of
// the wave (never less than 1, so small totals compare against 1).
class WeaponDamageSettlementManager : public ComponentOf<WeaponDamageSettlementManager> {
public:
    static inline WeaponDamageSettlementManager* instance = nullptr;

    std::vector<Handle<WeaponDamageSlider>> weaponDamageSliders;
    float damageMax = 1;
    float frameIndex = 0;

    // The landing's damage of every row together.
    static double DamageTotal();
    // The landing's damage of each weapon whose row is shown or has dealt damage in the landing,
    // in the order of the weapon types.
    static std::vector<std::pair<WeaponDamageSliderType, double>> LandingDamageByWeapon();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateDamageSliders();
    void ResetDamageMaxValue();
    // A new landing: every row's landing total back to 0 (the wave's totals restart with the
    // next wave).
    static void ResetLandingTotals();
};
