#pragma once

#include "engine/save/NrbfRecord.h"

#include <cstdint>
#include <string_view>

// The record of "player.fun": a snapshot of the upgrade catalogue. Members are saved in this
// declaration order, which differs from the catalogue's field order (lightning before laser,
// laser damage before laser length, base after mining); two levels are saved under their own
// names (gunNumLevelPermanent for "gunCount", miningDiamonRobotLevelPermanent for
// "miningDiamondRobot"). The weapon prices are not saved.
class GameData {
public:
    static constexpr std::string_view className = "GameData";
    static constexpr int memberCount = 46;

    // Copies the catalogue's current fields.
    GameData();
    // Reads a record of this class; a member that is missing or of another type keeps the
    // catalogue's initial value.
    explicit GameData(const NrbfRecord& record);

    NrbfRecord ToRecord() const;
    // Copies every member back into its catalogue field.
    void CopyToCatalogue() const;

    int32_t motherShipDiamondCount = 0;
    int32_t diamondsInventoryCount = 0;
    int32_t gameModeIndex = 0;
    bool weaponGunUnlocked = true;
    bool weaponMissileUnlocked = false;
    bool weaponLaserUnlocked = false;
    bool weaponLightningUnlocked = false;
    bool weaponTeslaTowerUnlocked = false;
    bool miningIgnoreMonsterPermanent = false;
    int32_t gunSpeedLevelPermanent = 0;
    int32_t gunDamageLevelPermanent = 0;
    int32_t gunSplitLevelPermanent = 0;
    int32_t gunRangeLevelPermanent = 0;
    int32_t gunNumLevelPermanent = 0;
    int32_t gunPenetrateLevelPermanent = 0;
    int32_t gunCatapultLevelPermanent = 0;
    int32_t missileSpeedLevelPermanent = 0;
    int32_t missileDamageLevelPermanent = 0;
    int32_t missileRadiusLevelPermanent = 0;
    int32_t missileCountLevelPermanent = 0;
    int32_t lightningSpeedLevelPermanent = 0;
    int32_t lightningLengthLevelPermanent = 0;
    int32_t lightningDamageLevelPermanent = 0;
    int32_t laserCountLevelPermanent = 0;
    int32_t laserSpeedLevelPermanent = 0;
    int32_t laserDamageLevelPermanent = 0;
    int32_t laserLengthLevelPermanent = 0;
    int32_t teslaTowerSpeedLevelPermanent = 0;
    int32_t teslaTowerLengthLevelPermanent = 0;
    int32_t teslaTowerDamageLevelPermanent = 0;
    int32_t teslaTowerTriggerAgainLevelPermanent = 0;
    int32_t miningSpeedLevelPermanent = 0;
    int32_t miningGoldRobotLevelPermanent = 0;
    int32_t miningDiamonRobotLevelPermanent = 0;
    int32_t miningMovingSpeedLevelPermanent = 0;
    int32_t miningMineralValueLevelPermanent = 0;
    int32_t diamondAutoSpawnerWaveDiamondBaseValueLevelPermanent = 0;
    int32_t diamondAutoSpawnerSpawnerCountLevelPermanent = 0;
    int32_t baseLifeMaxLevelPermanent = 0;
    int32_t baseLifeRestoreLevelPermanent = 0;
    int32_t baseDiamondsResetLevelPermanent = 0;
    int32_t baseRelicChooseCountLevelPermanent = 0;
    int32_t baseDiamondKeepPercentLevelPermanent = 0;
    int32_t baseIntervalBetweenWavesLevelPermanent = 0;
    int32_t baseWaveSkipperLevelPermanent = 0;
    int32_t baseSetSailLevelPermanent = 0;
};
