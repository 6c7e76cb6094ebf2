/*
 * Copies five weapon flags between this component and the static catalogue, and publishes itself
 * through instance while it lives.
 */
#include "economy/DataManagerShower.h"

#include "core/DataManager.h"

void DataManagerShower::Awake()
{
    instance = this;
}

void DataManagerShower::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void DataManagerShower::SaveData()
{
    // Overwrites the catalogue's flags, so call LoadData first to keep the saved ones.
    DataManager::weaponGunUnlocked = weaponGunUnlocked;
    DataManager::weaponMissileUnlocked = weaponMissileUnlocked;
    DataManager::weaponLaserUnlocked = weaponLaserUnlocked;
    DataManager::weaponLightningUnlocked = weaponLightningUnlocked;
    DataManager::weaponTeslaTowerUnlocked = weaponTeslaTowerUnlocked;
    DataManager::SaveData();
}

void DataManagerShower::LoadData()
{
    DataManager::LoadData();
    weaponGunUnlocked = DataManager::weaponGunUnlocked;
    weaponMissileUnlocked = DataManager::weaponMissileUnlocked;
    weaponLaserUnlocked = DataManager::weaponLaserUnlocked;
    weaponLightningUnlocked = DataManager::weaponLightningUnlocked;
    weaponTeslaTowerUnlocked = DataManager::weaponTeslaTowerUnlocked;
}

void DataManagerShower::ResetData()
{
    // The flags held here keep their old values until the next LoadData.
    DataManager::ResetData();
}
