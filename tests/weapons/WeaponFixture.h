#pragma once

#include "../content/LandingFixture.h"
#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "core/DataManager.h"
#include "weapons/WeaponDamageSlider.h"
#include "weapons/WeaponsManager.h"

#include <vector>

// A landing where the level file brings no wave (the pause never runs out) and the guns are
// locked unless a test unlocks them, so each weapon can be watched on its own against monsters
// the test places. Placed monsters stand still and cannot die unless the test says so.
class WeaponFixture : public LandingFixture {
protected:
    // Large, and still exact to 1/128 in a float, so every hit shows in the life lost.
    static constexpr float immortal = 1e5f;

    // Unlocks to set before Land(); the guns stay locked.
    void LandWith(bool missile, bool laser, bool lightning, bool tesla)
    {
        DataManager::weaponGunUnlocked = false;
        DataManager::weaponMissileUnlocked = missile;
        DataManager::weaponLaserUnlocked = laser;
        DataManager::weaponLightningUnlocked = lightning;
        DataManager::weaponTeslaTowerUnlocked = tesla;
        Land();
        HoldWaves();
    }

    void HoldWaves() { MonsterManager::instance->spawnTimer = immortal; }

    // Rebuilds the weapons as a purchase does.
    void Rebuild()
    {
        WeaponsManager::instance->GetWeapons();
        WeaponsManager::instance->UpdateWeaponDatas();
    }

    // A standing monster at `position` with `life` life (huge by default).
    Monster& Place(Vector3 position, float life = immortal)
    {
        Monster& m = Spawn("brute", position);
        m.speed = 0;
        m.lifeMax = static_cast<int32_t>(life);
        m.lifeCurrent = life;
        return m;
    }

    static float LifeLost(const Monster& m) { return static_cast<float>(m.lifeMax) - m.lifeCurrent; }

    static float RowTotal(WeaponDamageSliderType type)
    {
        const WeaponDamageSlider* row = WeaponDamageSlider::SliderOf(type);
        return row ? row->damageTotal : -1;
    }

    template <typename T>
    static size_t Live()
    {
        size_t n = 0;
        for (T* t : FindObjectsOfType<T>())
            n += t->gameObject().IsDestroyed() ? 0 : 1;
        return n;
    }
};
