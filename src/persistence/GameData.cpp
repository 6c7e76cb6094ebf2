/*
 * Ties the saved upgrade state to DataManager's static fields through one table, with a row for
 * each of the 46 members. A save goes from the live fields through the default constructor into a
 * GameData and through ToRecord into a record; a load goes from a record through the other
 * constructor into a GameData, and reaches the live fields only with CopyToCatalogue.
 * RecordBinding does the work by walking the rows. A new member needs a field in the class, a row
 * in the table and a higher memberCount.
 */
#include "persistence/GameData.h"

#include "core/DataManager.h"
#include "persistence/RecordBinding.h"

#include <array>

namespace {

using D = DataManager;
using G = GameData;
using Int = RecordBinding<G>::Field<int32_t>;
using Bool = RecordBinding<G>::Field<bool>;

// The saved member order; it is the file layout and must not follow the catalogue's order.
constexpr std::array<RecordBinding<G>::Member, GameData::memberCount> members{{
    {"motherShipDiamondCount", Int{&G::motherShipDiamondCount, &D::motherShipDiamondCount}},
    {"diamondsInventoryCount", Int{&G::diamondsInventoryCount, &D::diamondsInventoryCount}},
    {"gameModeIndex", Int{&G::gameModeIndex, &D::gameModeIndex}},
    {"weaponGunUnlocked", Bool{&G::weaponGunUnlocked, &D::weaponGunUnlocked}},
    {"weaponMissileUnlocked", Bool{&G::weaponMissileUnlocked, &D::weaponMissileUnlocked}},
    {"weaponLaserUnlocked", Bool{&G::weaponLaserUnlocked, &D::weaponLaserUnlocked}},
    {"weaponLightningUnlocked", Bool{&G::weaponLightningUnlocked, &D::weaponLightningUnlocked}},
    {"weaponTeslaTowerUnlocked", Bool{&G::weaponTeslaTowerUnlocked, &D::weaponTeslaTowerUnlocked}},
    {"miningIgnoreMonsterPermanent", Bool{&G::miningIgnoreMonsterPermanent, &D::miningIgnoreMonsterUnlocked}},
    {"gunSpeedLevelPermanent", Int{&G::gunSpeedLevelPermanent, &D::gunSpeedLevel}},
    {"gunDamageLevelPermanent", Int{&G::gunDamageLevelPermanent, &D::gunDamageLevel}},
    {"gunSplitLevelPermanent", Int{&G::gunSplitLevelPermanent, &D::gunSplitLevel}},
    {"gunRangeLevelPermanent", Int{&G::gunRangeLevelPermanent, &D::gunRangeLevel}},
    {"gunNumLevelPermanent", Int{&G::gunNumLevelPermanent, &D::gunCountLevel}},
    {"gunPenetrateLevelPermanent", Int{&G::gunPenetrateLevelPermanent, &D::gunPenetrateLevel}},
    {"gunCatapultLevelPermanent", Int{&G::gunCatapultLevelPermanent, &D::gunCatapultLevel}},
    {"missileSpeedLevelPermanent", Int{&G::missileSpeedLevelPermanent, &D::missileSpeedLevel}},
    {"missileDamageLevelPermanent", Int{&G::missileDamageLevelPermanent, &D::missileDamageLevel}},
    {"missileRadiusLevelPermanent", Int{&G::missileRadiusLevelPermanent, &D::missileRadiusLevel}},
    {"missileCountLevelPermanent", Int{&G::missileCountLevelPermanent, &D::missileCountLevel}},
    {"lightningSpeedLevelPermanent", Int{&G::lightningSpeedLevelPermanent, &D::lightningSpeedLevel}},
    {"lightningLengthLevelPermanent", Int{&G::lightningLengthLevelPermanent, &D::lightningLengthLevel}},
    {"lightningDamageLevelPermanent", Int{&G::lightningDamageLevelPermanent, &D::lightningDamageLevel}},
    {"laserCountLevelPermanent", Int{&G::laserCountLevelPermanent, &D::laserCountLevel}},
    {"laserSpeedLevelPermanent", Int{&G::laserSpeedLevelPermanent, &D::laserSpeedLevel}},
    {"laserDamageLevelPermanent", Int{&G::laserDamageLevelPermanent, &D::laserDamageLevel}},
    {"laserLengthLevelPermanent", Int{&G::laserLengthLevelPermanent, &D::laserLengthLevel}},
    {"teslaTowerSpeedLevelPermanent", Int{&G::teslaTowerSpeedLevelPermanent, &D::teslaTowerSpeedLevel}},
    {"teslaTowerLengthLevelPermanent", Int{&G::teslaTowerLengthLevelPermanent, &D::teslaTowerLengthLevel}},
    {"teslaTowerDamageLevelPermanent", Int{&G::teslaTowerDamageLevelPermanent, &D::teslaTowerDamageLevel}},
    {"teslaTowerTriggerAgainLevelPermanent",
     Int{&G::teslaTowerTriggerAgainLevelPermanent, &D::teslaTowerTriggerAgainLevel}},
    {"miningSpeedLevelPermanent", Int{&G::miningSpeedLevelPermanent, &D::miningSpeedLevel}},
    {"miningGoldRobotLevelPermanent", Int{&G::miningGoldRobotLevelPermanent, &D::miningGoldRobotLevel}},
    {"miningDiamonRobotLevelPermanent", Int{&G::miningDiamonRobotLevelPermanent, &D::miningDiamondRobotLevel}},
    {"miningMovingSpeedLevelPermanent", Int{&G::miningMovingSpeedLevelPermanent, &D::miningMovingSpeedLevel}},
    {"miningMineralValueLevelPermanent", Int{&G::miningMineralValueLevelPermanent, &D::miningMineralValueLevel}},
    {"diamondAutoSpawnerWaveDiamondBaseValueLevelPermanent",
     Int{&G::diamondAutoSpawnerWaveDiamondBaseValueLevelPermanent, &D::diamondAutoSpawnerWaveDiamondBaseValueLevel}},
    {"diamondAutoSpawnerSpawnerCountLevelPermanent",
     Int{&G::diamondAutoSpawnerSpawnerCountLevelPermanent, &D::diamondAutoSpawnerSpawnerCountLevel}},
    {"baseLifeMaxLevelPermanent", Int{&G::baseLifeMaxLevelPermanent, &D::baseLifeMaxLevel}},
    {"baseLifeRestoreLevelPermanent", Int{&G::baseLifeRestoreLevelPermanent, &D::baseLifeRestoreLevel}},
    {"baseDiamondsResetLevelPermanent", Int{&G::baseDiamondsResetLevelPermanent, &D::baseDiamondsResetLevel}},
    {"baseRelicChooseCountLevelPermanent", Int{&G::baseRelicChooseCountLevelPermanent, &D::baseRelicChooseCountLevel}},
    {"baseDiamondKeepPercentLevelPermanent",
     Int{&G::baseDiamondKeepPercentLevelPermanent, &D::baseDiamondKeepPercentLevel}},
    {"baseIntervalBetweenWavesLevelPermanent",
     Int{&G::baseIntervalBetweenWavesLevelPermanent, &D::baseIntervalBetweenWavesLevel}},
    {"baseWaveSkipperLevelPermanent", Int{&G::baseWaveSkipperLevelPermanent, &D::baseWaveSkipperLevel}},
    {"baseSetSailLevelPermanent", Int{&G::baseSetSailLevelPermanent, &D::baseSetSailLevel}},
}};

// The binding keeps a span over the table, not a copy, so the table must have static storage as it
// has here. memberCount must equal the number of rows: too small does not compile, but too large
// does, and leaves rows at the end with an empty name and null pointers that the first copy would
// follow.
constexpr RecordBinding<G> binding{members};

} // namespace

// Takes a snapshot: later changes to the catalogue do not reach this object. The initial values in
// the class are all overwritten, since every member has a row.
GameData::GameData()
{
    binding.CopyFromLive(*this);
}

// No row names a fallback, so Read offers each field's own initial value as the default. A record
// without weaponGunUnlocked therefore gives true, and one without gunSpeedLevelPermanent gives 0.
// The catalogue itself is not touched here.
GameData::GameData(const NrbfRecord& record)
{
    binding.Read(*this, record);
}

// The names written are the table's strings, not those of the live fields: a gunCountLevel of 3 is
// saved as gunNumLevelPermanent = 3. Renaming a string makes existing files lose that member on
// the next load.
NrbfRecord GameData::ToRecord() const
{
    return binding.ToRecord(*this);
}

// Overwrites every catalogue field in the table, including those whose member the file lacked;
// these get the default that Read filled in, not the value they held before. Catalogue fields
// without a row stay as they are.
void GameData::CopyToCatalogue() const
{
    binding.CopyToLive(*this);
}
