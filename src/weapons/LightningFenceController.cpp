/*
 * Strikes a ring-shaped band around the centre at a steady rate and draws the band's inner edge.
 * The band is computed from the current data at each strike, whereas the drawn ring and the charge
 * rate are stored, so UpdateLightningLine and GetData have to be called again after an upgrade
 * changes their values.
 */
#include "weapons/LightningFenceController.h"

#include "battle/EffectManager.h"
#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "core/DataManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "relics/RelicManager.h"
#include "weapons/WeaponDamageSlider.h"

#include <cmath>
#include <vector>

float LightningFenceController::rangeInside() const
{
    // With a gun range of 8 and a length of 3 the band starts at 5. A length above the range gives
    // a negative radius, which only the drawing clamps to 0.
    return DataManager::gunRangeValueCurrent() - DataManager::getCurrentValueByString("lightningLength");
}

float LightningFenceController::rangeOutSide() const
{
    return DataManager::gunRangeValueCurrent();
}

void LightningFenceController::Awake()
{
    instance = this;
}

void LightningFenceController::Start()
{
    if (!weaponDamageSlider)
        weaponDamageSlider = WeaponDamageSlider::lightningWeaponDamageSlider;
    UpdateLightningLine();
    GetData();
}

void LightningFenceController::OnDestroy()
{
    // Awake lets the newest fence take over the pointer, so an older one destroyed later must not
    // clear it.
    if (instance == this)
        instance = nullptr;
}

void LightningFenceController::GetData()
{
    fireSpeed = DataManager::getCurrentValueByString("lightningSpeed");
}

void LightningFenceController::UpdateLightningLine()
{
    LineRenderer* ring = lightningLine.get();
    if (!ring)
        return;
    // A band wider than the range covers the whole field; its ring then shrinks to the centre.
    const float r = std::max(0.0f, rangeInside());
    const Vector3 origin = transform().position();
    std::vector<Vector3> points;
    points.reserve(ringPoints);
    for (int k = 0; k < ringPoints; ++k) {
        const float a = 2 * Mathf::PI * static_cast<float>(k) / (ringPoints - 1);
        // Subtracting the origin keeps the ring around the world centre, since the points are in
        // local space.
        points.push_back(Vector3(std::cos(a), 0, std::sin(a)) * r - origin);
    }
    ring->useWorldSpace = false;
    ring->SetPositions(std::move(points));
}

void LightningFenceController::FixedUpdate()
{
    if (timer <= fireThreshold)
        timer += Time::deltaTime() * fireSpeed * RelicManager::Held().hourGlassCDSpeedMultiplier();
    if (WeaponDamageSlider* row = weaponDamageSlider.get())
        row->UpdateFirePercent(2 * timer);
    // No monster is needed for a strike: an empty band still uses up the charge. A charge
    // completed in mining time is kept and released on the first step after it.
    if (MonsterManager::InMiningTime() || timer <= fireThreshold)
        return;
    timer = 0;
    Strike();
}

void LightningFenceController::Strike()
{
    const float base = DataManager::getCurrentValueByString("lightningDamage") *
                       RelicManager::Held().electricDamageMultiplier();
    for (Monster* m : MonsterManager::monstersInRangeAAndB(rangeInside(), rangeOutSide())) {
        m->Hitted(base);
        m->Slowed();
        WeaponDamageSlider::Report(WeaponDamageSliderType::lightning, base);
        if (EffectManager::instance)
            EffectManager::instance->SpawnEffect("lightningFenceHit", m->transform().position(), Quaternion::identity());
    }
}
