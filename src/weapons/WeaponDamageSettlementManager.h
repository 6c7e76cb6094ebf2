#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

class WeaponDamageSlider;

// The damage statistics panel: every 31st frame it lays its rows out against the best total of
// the landing (never less than 1, so small totals compare against 1).
class WeaponDamageSettlementManager : public ComponentOf<WeaponDamageSettlementManager> {
public:
    static inline WeaponDamageSettlementManager* instance = nullptr;

    std::vector<Handle<WeaponDamageSlider>> weaponDamageSliders;
    float damageMax = 1;
    float frameIndex = 0;

    // The damage of every row together.
    static float DamageTotal();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateDamageSliders();
    void ResetDamageMaxValue();
    // A new landing: every row back to 0 and the best total back to 1.
    void ResetStatistics();
};
