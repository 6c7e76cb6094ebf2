#include "weapons/WeaponsManager.h"

#include "core/DataManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/Scene.h"
#include "weapons/GunController.h"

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
    if (instance == this)
        instance = nullptr;
}

void WeaponsManager::GetWeapons()
{
    for (Handle<GunController>& gun : gunControllerList) {
        if (gun)
            Destroy(gun->gameObject());
    }
    gunControllerList = {};
    GunController* prefab = gunControllerPrefab.get();
    if (!prefab)
        return;
    GameObject& prefabObject = prefab->gameObject();
    if (DataManager::weaponGunUnlocked) {
        const float wanted = DataManager::getCurrentValueByString("gunCount");
        const int n = wanted > maxGunCount ? maxGunCount : static_cast<int>(wanted);
        if (wanted > maxGunCount)
            LogError("gunCount " + std::to_string(static_cast<int64_t>(wanted))
                + " is more than the ring holds; building " + std::to_string(maxGunCount) + " guns");
        prefabObject.SetActive(true);
        for (int i = 0; i < n; ++i) {
            GameObject& gun = Instantiate(prefabObject, &transform());
            gunControllerList.emplace_back(gun.GetComponent<GunController>());
            const float a = 2 * Mathf::PI * (static_cast<float>(i) / n + 0.375f);
            gun.transform().localPosition = Vector3(std::cos(a), 0, std::sin(a)) * gunRingRadius;
        }
    }
    prefabObject.SetActive(false);
}

void WeaponsManager::UpdateWeaponDatas()
{
    for (Handle<GunController>& gun : gunControllerList) {
        if (gun)
            gun->GetData();
    }
}
