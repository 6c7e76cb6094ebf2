#pragma once

#include "core/GameMode.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <string_view>

// The upgrade catalogue: one level counter per upgrade, its value and price functions, the weapon
// unlock flags and prices, the saved diamond counters and the chosen game mode. Everything is
// class-wide and outlives scene reloads; only LoadData and ResetData bring it back in line with
// "player.fun".
//
// Readers name an upgrade by its key ("gunDamage", "baseLifeMax", ...). For a leveled key the level
// counter is key + "Level", the value function key + "ValueFunc", the price key + "Price"; an
// unlock key has a flag key + "Unlocked". A key that names no entry reads as level 0, value 0,
// price 0 and unlocked. The lookups only touch class-wide state, so they can be called on
// DataManager::instance or on the class.
class DataManager : public ComponentOf<DataManager> {
public:
    static inline DataManager* instance = nullptr;

    static inline int32_t motherShipDiamondCount = 0;
    static inline int32_t diamondsInventoryCount = 0;
    static inline int32_t gameModeIndex = 0;

    static inline bool weaponGunUnlocked = true;
    static inline bool weaponMissileUnlocked = false;
    static inline bool weaponLaserUnlocked = false;
    static inline bool weaponLightningUnlocked = false;
    static inline bool weaponTeslaTowerUnlocked = false;
    static inline bool miningIgnoreMonsterUnlocked = false;

    static inline int32_t gunSpeedLevel = 0;
    static inline int32_t gunDamageLevel = 0;
    static inline int32_t gunSplitLevel = 0;
    static inline int32_t gunRangeLevel = 0;
    static inline int32_t gunCountLevel = 0;
    static inline int32_t gunPenetrateLevel = 0;
    static inline int32_t gunCatapultLevel = 0;
    static inline int32_t missileSpeedLevel = 0;
    static inline int32_t missileDamageLevel = 0;
    static inline int32_t missileRadiusLevel = 0;
    static inline int32_t missileCountLevel = 0;
    static inline int32_t laserCountLevel = 0;
    static inline int32_t laserSpeedLevel = 0;
    static inline int32_t laserLengthLevel = 0;
    static inline int32_t laserDamageLevel = 0;
    static inline int32_t lightningSpeedLevel = 0;
    static inline int32_t lightningLengthLevel = 0;
    static inline int32_t lightningDamageLevel = 0;
    static inline int32_t teslaTowerSpeedLevel = 0;
    static inline int32_t teslaTowerLengthLevel = 0;
    static inline int32_t teslaTowerDamageLevel = 0;
    static inline int32_t teslaTowerTriggerAgainLevel = 0;
    static inline int32_t baseLifeMaxLevel = 0;
    static inline int32_t baseLifeRestoreLevel = 0;
    static inline int32_t baseDiamondsResetLevel = 0;
    static inline int32_t baseRelicChooseCountLevel = 0;
    static inline int32_t baseDiamondKeepPercentLevel = 0;
    static inline int32_t baseIntervalBetweenWavesLevel = 0;
    static inline int32_t baseWaveSkipperLevel = 0;
    static inline int32_t baseSetSailLevel = 0;
    static inline int32_t miningSpeedLevel = 0;
    static inline int32_t miningGoldRobotLevel = 0;
    static inline int32_t miningDiamondRobotLevel = 0;
    static inline int32_t miningMovingSpeedLevel = 0;
    static inline int32_t miningMineralValueLevel = 0;
    static inline int32_t diamondAutoSpawnerWaveDiamondBaseValueLevel = 0;
    static inline int32_t diamondAutoSpawnerSpawnerCountLevel = 0;

    // The highest level a counter can reach or load with: far above any node's maximum, and low
    // enough that every price and value stays exact. Loaded levels outside 0..maxLevel and
    // negative diamond counts are logged and clamped.
    static constexpr int32_t maxLevel = 10000;

    // Fixed prices of the weapon unlocks; authored balance, not saved.
    static inline int32_t weaponGunPrice = 10;
    static inline int32_t weaponLightningPrice = 20;
    static inline int32_t weaponMissilePrice = 50;
    static inline int32_t weaponLaserPrice = 100;
    static inline int32_t weaponTeslaTowerPrice = 160;

    // pickDiamond when gameModeIndex is 1, normal for every other value.
    static GameMode thisGameMode();
    // 4 + 0.3 * gunRangeLevel: the gun's reach and the radius of the battlefield in view.
    static float gunRangeValueCurrent();

    static int32_t getLevelByString(std::string_view key);
    static float getCurrentValueByString(std::string_view key);
    static float getNextValueByString(std::string_view key);
    static int32_t getPriceByString(std::string_view key);
    // Raises the key's level by 1 if it has one (not past maxLevel), then sets its unlock flag if
    // it has one. Not saved.
    static void UpgradeLevel(std::string_view key);
    // The key's unlock flag; true for keys without one.
    static bool getWeaponUnlockedStateByString(std::string_view key);

    // Reads "player.fun" (or its backup). When neither can be read, the catalogue goes back to
    // the last one saved or loaded in this run (the initial values before any), so a reload
    // always drops the levels bought with gold. Weapon prices are untouched.
    static void LoadData();
    // Writes "player.fun" from the current fields; they become the last good catalogue even when
    // the write fails.
    static void SaveData();
    // Makes the current fields the catalogue that LoadData falls back to.
    static void RememberAsLastGood();
    // Every level 0, every flag false but the gun's, both diamond counters 0, then saves.
    // gameModeIndex and the weapon prices keep their values.
    static void ResetData();
    // Levels to 0 and flags false (the gun's too); nothing saved.
    static void ResetTest();
    static void GameModeChoose(int32_t index);
    static void DebugGaneMode();

    // Value at a level, one per leveled key.
    static float gunSpeedValueFunc(int32_t level);
    static float gunDamageValueFunc(int32_t level);
    static float gunSplitValueFunc(int32_t level);
    static float gunRangeValueFunc(int32_t level);
    static float gunCountValueFunc(int32_t level);
    static float gunPenetrateValueFunc(int32_t level);
    static float gunCatapultValueFunc(int32_t level);
    static float missileSpeedValueFunc(int32_t level);
    static float missileDamageValueFunc(int32_t level);
    static float missileRadiusValueFunc(int32_t level);
    static float missileCountValueFunc(int32_t level);
    static float laserCountValueFunc(int32_t level);
    static float laserSpeedValueFunc(int32_t level);
    static float laserLengthValueFunc(int32_t level);
    static float laserDamageValueFunc(int32_t level);
    static float lightningSpeedValueFunc(int32_t level);
    static float lightningLengthValueFunc(int32_t level);
    static float lightningDamageValueFunc(int32_t level);
    static float teslaTowerSpeedValueFunc(int32_t level);
    static float teslaTowerLengthValueFunc(int32_t level);
    static float teslaTowerDamageValueFunc(int32_t level);
    static float teslaTowerTriggerAgainValueFunc(int32_t level);
    static float baseLifeMaxValueFunc(int32_t level);
    static float baseLifeRestoreValueFunc(int32_t level);
    static float baseRelicChooseCountValueFunc(int32_t level);
    static float baseDiamondKeepPercentValueFunc(int32_t level);
    static float baseIntervalBetweenWavesValueFunc(int32_t level);
    static float baseWaveSkipperValueFunc(int32_t level);
    static float miningSpeedValueFunc(int32_t level);
    static float miningGoldRobotValueFunc(int32_t level);
    static float miningDiamondRobotValueFunc(int32_t level);
    static float miningMovingSpeedValueFunc(int32_t level);
    static float miningMineralValueValueFunc(int32_t level);
    static float diamondAutoSpawnerWaveDiamondBaseValueValueFunc(int32_t level);
    static float diamondAutoSpawnerSpawnerCountValueFunc(int32_t level);

    // Price of the next purchase, from the current level.
    static int32_t gunSpeedPrice();
    static int32_t gunDamagePrice();
    static int32_t gunSplitPrice();
    static int32_t gunRangePrice();
    static int32_t gunCountPrice();
    static int32_t gunPenetratePrice();
    static int32_t gunCatapultPrice();
    static int32_t missileSpeedPrice();
    static int32_t missileDamagePrice();
    static int32_t missileRadiusPrice();
    static int32_t missileCountPrice();
    static int32_t laserCountPrice();
    static int32_t laserSpeedPrice();
    static int32_t laserLengthPrice();
    static int32_t laserDamagePrice();
    static int32_t lightningSpeedPrice();
    static int32_t lightningLengthPrice();
    static int32_t lightningDamagePrice();
    static int32_t teslaTowerSpeedPrice();
    static int32_t teslaTowerLengthPrice();
    static int32_t teslaTowerDamagePrice();
    static int32_t teslaTowerTriggerAgainPrice();
    static int32_t baseLifeMaxPrice();
    static int32_t baseLifeRestorePrice();
    static int32_t baseDiamondsResetPrice();
    static int32_t baseRelicChooseCountPrice();
    static int32_t baseDiamondKeepPercentPrice();
    static int32_t baseIntervalBetweenWavesPrice();
    static int32_t baseWaveSkipperPrice();
    static int32_t baseSetSailPrice();
    static int32_t miningSpeedPrice();
    static int32_t miningGoldRobotPrice();
    static int32_t miningDiamondRobotPrice();
    static int32_t miningMovingSpeedPrice();
    static int32_t miningMineralValuePrice();
    static int32_t diamondAutoSpawnerWaveDiamondBaseValuePrice();
    static int32_t diamondAutoSpawnerSpawnerCountPrice();
    static int32_t miningIgnoreMonsterPrice();

    // Registers as instance.
    void Awake() override;
    // Clears instance if it is still this.
    void OnDestroy() override;
};
