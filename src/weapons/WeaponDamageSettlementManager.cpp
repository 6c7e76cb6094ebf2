/*
 * Compares the weapons' damage and sums it up per landing. The bars use damageTotal of the rows
 * collected in Start, refreshed at intervals by Update. The landing figures use landingDamageTotal
 * of the rows registered by type, so those static methods work without an instance of the panel.
 */
#include "weapons/WeaponDamageSettlementManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "weapons/WeaponDamageSlider.h"

#include <algorithm>

double WeaponDamageSettlementManager::DamageTotal()
{
    double total = 0;
    for (const auto& [type, damage] : LandingDamageByWeapon())
        total += damage;
    return total;
}

std::vector<std::pair<WeaponDamageSliderType, double>> WeaponDamageSettlementManager::LandingDamageByWeapon()
{
    std::vector<std::pair<WeaponDamageSliderType, double>> damage;
    for (int t = 0; t < WeaponDamageSlider::typeCount; ++t) {
        const auto type = static_cast<WeaponDamageSliderType>(t);
        const WeaponDamageSlider* row = WeaponDamageSlider::SliderOf(type);
        // A shown row is listed even at 0 damage, and a hidden one (scale 0) still counts if it
        // has dealt some.
        if (row && (row->landingDamageTotal != 0 || row->transform().localScale.x != 0))
            damage.emplace_back(type, row->landingDamageTotal);
    }
    return damage;
}

void WeaponDamageSettlementManager::Awake()
{
    instance = this;
}

void WeaponDamageSettlementManager::Start()
{
    std::vector<WeaponDamageSlider*> rows;
    gameObject().GetComponentsInChildren(rows);
    weaponDamageSliders.assign(rows.begin(), rows.end());
}

void WeaponDamageSettlementManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void WeaponDamageSettlementManager::Update()
{
    frameIndex += 1;
    if (frameIndex > 30) {
        frameIndex = 0;
        UpdateDamageSliders();
    }
}

void WeaponDamageSettlementManager::UpdateDamageSliders()
{
    // The maximum must be complete before the first ratio is taken: totals of 50 and 200 give 0.25
    // and 1. It does not fall here when totals restart; ResetDamageMaxValue does that.
    for (const Handle<WeaponDamageSlider>& row : weaponDamageSliders) {
        if (row)
            damageMax = std::max(damageMax, row->damageTotal);
    }
    for (const Handle<WeaponDamageSlider>& row : weaponDamageSliders) {
        if (row)
            row->UpdateDamagePercent(row->damageTotal / damageMax);
    }
}

void WeaponDamageSettlementManager::ResetDamageMaxValue()
{
    // 1 rather than 0 keeps the division valid while no row has damage.
    damageMax = 1;
}

void WeaponDamageSettlementManager::ResetLandingTotals()
{
    for (int t = 0; t < WeaponDamageSlider::typeCount; ++t) {
        if (WeaponDamageSlider* row = WeaponDamageSlider::SliderOf(static_cast<WeaponDamageSliderType>(t)))
            row->landingDamageTotal = 0;
    }
}
