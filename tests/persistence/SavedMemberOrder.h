#pragma once

#include <array>

// The member order of "player.fun" (record GameData); files already on players' devices depend on it.
inline constexpr std::array<const char*, 46> savedMemberOrder = {
    "motherShipDiamondCount", "diamondsInventoryCount", "gameModeIndex", "weaponGunUnlocked",
    "weaponMissileUnlocked", "weaponLaserUnlocked", "weaponLightningUnlocked", "weaponTeslaTowerUnlocked",
    "miningIgnoreMonsterPermanent", "gunSpeedLevelPermanent", "gunDamageLevelPermanent", "gunSplitLevelPermanent",
    "gunRangeLevelPermanent", "gunNumLevelPermanent", "gunPenetrateLevelPermanent", "gunCatapultLevelPermanent",
    "missileSpeedLevelPermanent", "missileDamageLevelPermanent", "missileRadiusLevelPermanent",
    "missileCountLevelPermanent", "lightningSpeedLevelPermanent", "lightningLengthLevelPermanent",
    "lightningDamageLevelPermanent", "laserCountLevelPermanent", "laserSpeedLevelPermanent",
    "laserDamageLevelPermanent", "laserLengthLevelPermanent", "teslaTowerSpeedLevelPermanent",
    "teslaTowerLengthLevelPermanent", "teslaTowerDamageLevelPermanent", "teslaTowerTriggerAgainLevelPermanent",
    "miningSpeedLevelPermanent", "miningGoldRobotLevelPermanent", "miningDiamonRobotLevelPermanent",
    "miningMovingSpeedLevelPermanent", "miningMineralValueLevelPermanent",
    "diamondAutoSpawnerWaveDiamondBaseValueLevelPermanent", "diamondAutoSpawnerSpawnerCountLevelPermanent",
    "baseLifeMaxLevelPermanent", "baseLifeRestoreLevelPermanent", "baseDiamondsResetLevelPermanent",
    "baseRelicChooseCountLevelPermanent", "baseDiamondKeepPercentLevelPermanent",
    "baseIntervalBetweenWavesLevelPermanent", "baseWaveSkipperLevelPermanent", "baseSetSailLevelPermanent",
};
