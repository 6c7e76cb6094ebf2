#include "weapons/WeaponDamageSettlementManager.h"

#include "engine/core/GameObject.h"
#include "weapons/WeaponDamageSlider.h"

#include <algorithm>

float WeaponDamageSettlementManager::DamageTotal()
{
    float total = 0;
    for (int t = 0; t < WeaponDamageSlider::typeCount; ++t) {
        if (const WeaponDamageSlider* row = WeaponDamageSlider::SliderOf(static_cast<WeaponDamageSliderType>(t)))
            total += row->damageTotal;
    }
    return total;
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
    damageMax = 1;
}

void WeaponDamageSettlementManager::ResetStatistics()
{
    for (const Handle<WeaponDamageSlider>& row : weaponDamageSliders) {
        if (row)
            row->ResetDamageValue();
    }
    ResetDamageMaxValue();
    UpdateDamageSliders();
}
