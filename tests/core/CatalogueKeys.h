/*
 * Gives the tests one set of catalogue keys to compare against by exact spelling. The keys are
 * written out by hand, not taken from the catalogue code, so a new entry has to be added here too.
 */
#pragma once

#include <set>
#include <string>

// Every entry of the upgrade catalogue: the leveled keys and the six unlock entries.
inline const std::set<std::string>& CatalogueKeys()
{
    // Built at the first call and shared by reference afterwards. It holds 43 keys, 37 leveled
    // ones and 6 unlocks.
    static const std::set<std::string> keys = {
        "gunSpeed", "gunDamage", "gunSplit", "gunRange", "gunCount", "gunPenetrate", "gunCatapult", "missileSpeed",
        "missileDamage", "missileRadius", "missileCount", "laserCount", "laserSpeed", "laserLength", "laserDamage",
        "lightningSpeed", "lightningLength", "lightningDamage", "teslaTowerSpeed", "teslaTowerLength",
        "teslaTowerDamage", "teslaTowerTriggerAgain", "baseLifeMax", "baseLifeRestore", "baseDiamondsReset",
        "baseRelicChooseCount", "baseDiamondKeepPercent", "baseIntervalBetweenWaves", "baseWaveSkipper",
        "baseSetSail", "miningSpeed", "miningGoldRobot", "miningDiamondRobot", "miningMovingSpeed",
        "miningMineralValue", "diamondAutoSpawnerWaveDiamondBaseValue", "diamondAutoSpawnerSpawnerCount",
        "weaponGun", "weaponMissile", "weaponLaser", "weaponLightning", "weaponTeslaTower", "miningIgnoreMonster"};
    return keys;
}
