/*
 * Builds the guns and launchers as new copies of their prefabs, placed on two rings, and switches
 * the laser, fence and tower on or off by their unlock flags. Start does the first build through
 * GetWeapons, and a later call repeats it from scratch. UpdateWeaponDatas keeps the existing
 * objects and has them re-read their values, so a changed count or unlock needs GetWeapons
 * instead.
 */
#include "weapons/WeaponsManager.h"

#include "core/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/core/Scene.h"
#include "weapons/GunController.h"
#include "weapons/LaserSpawnerController.h"
#include "weapons/LightningFenceController.h"
#include "weapons/MissileLuncherController.h"
#include "weapons/TeslaTowerController.h"
#include "weapons/WeaponDamageSlider.h"

#include <cmath>
#include <cstdint>
#include <string>

void WeaponsManager::Awake()
{
    instance = this;
}

void WeaponsManager::Start()
{
    GetWeapons();
}

void WeaponsManager::OnDestroy()
{
    // A manager destroyed after another one has registered itself leaves the newer registration
    // alone.
    if (instance == this)
        instance = nullptr;
}

template <typename T>
void WeaponsManager::RebuildRing(Handle<T>& prefab, std::vector<Handle<T>>& list, bool unlocked, const char* key,
                                 int most, float radius, float turn)
{
    for (Handle<T>& weapon : list) {
        if (weapon)
            Destroy(weapon->gameObject());
    }
    // Emptied before the prefab check, so no handle to a destroyed weapon stays in the list even
    // when there is no prefab to copy.
    list = {};
    T* authored = prefab.get();
    if (!authored)
        return;
    GameObject& prefabObject = authored->gameObject();
    if (unlocked) {
        const float wanted = DataManager::getCurrentValueByString(key);
        // The bound is tested on the float, so a level beyond the bound does not reach this cast
        // to int. A level of 2.7 gives 2, and 0 or less builds nothing.
        const int n = wanted > most ? most : static_cast<int>(wanted);
        if (wanted > most)
            LogError(std::string(key) + " " + std::to_string(static_cast<int64_t>(wanted)) +
                     " is more than the ring holds; building " + std::to_string(most));
        prefabObject.SetActive(true);
        for (int i = 0; i < n; ++i) {
            GameObject& weapon = Instantiate(prefabObject, &transform());
            list.emplace_back(weapon.GetComponent<T>());
            // With n = 4 and turn = 0.375 the angles are 135, 225, 315 and 405 (that is, 45)
            // degrees.
            const float a = 2 * Mathf::PI * (static_cast<float>(i) / n + turn);
            weapon.transform().localPosition = Vector3(std::cos(a), 0, std::sin(a)) * radius;
        }
    }
    prefabObject.SetActive(false);
}

void WeaponsManager::GetWeapons()
{
    RebuildRing(gunControllerPrefab, gunControllerList, DataManager::weaponGunUnlocked, "gunCount", maxGunCount,
                gunRingRadius, 0.375f);
    RebuildRing(missileLuncherPrefab, missileLuncherList, DataManager::weaponMissileUnlocked, "missileCount",
                maxMissileLuncherCount, missileRingRadius, -0.125f);
    if (LaserSpawnerController* laser = laserSpawnerPrefab.get())
        laser->gameObject().SetActive(DataManager::weaponLaserUnlocked);
    if (LightningFenceController* fence = lightningFenceControllerPrefab.get()) {
        fence->gameObject().SetActive(DataManager::weaponLightningUnlocked);
        const float R = DataManager::gunRangeValueCurrent();
        const float L = DataManager::getCurrentValueByString("lightningLength");
        // For R = 5 and L = 4 the fence sits at x = -3. It is moved first and its line updated
        // afterwards, even while the weapon is locked.
        fence->transform().localPosition = {-(2 * R - L) / 2, 0, 0};
        fence->UpdateLightningLine();
    }
    if (TeslaTowerController* tower = teslaTowerControllerPrefab.get())
        tower->gameObject().SetActive(DataManager::weaponTeslaTowerUnlocked);
    for (WeaponDamageSlider* row : FindObjectsOfType<WeaponDamageSlider>())
        row->CheckShowOrNot();
}

void WeaponsManager::UpdateWeaponDatas()
{
    for (Handle<GunController>& gun : gunControllerList) {
        if (gun)
            gun->GetData();
    }
    for (Handle<MissileLuncherController>& launcher : missileLuncherList) {
        if (launcher)
            launcher->GetData();
    }
    if (LightningFenceController* fence = lightningFenceControllerPrefab.get())
        fence->GetData();
    if (LaserSpawnerController* laser = laserSpawnerPrefab.get())
        laser->GetData();
    if (TeslaTowerController* tower = teslaTowerControllerPrefab.get())
        tower->GetData();
}
