/*
 * Writes the upgrade state straight into DataManager's static fields, where the shared progress is
 * kept. When the component awakes it asks the environment for a level and applies it only if that
 * is zero or more. Apply stores its level as given; the clamping happens in RequestedLevel alone,
 * so a direct caller passes a level the catalogue has.
 */
#include "content/DevArsenal.h"

#include "core/DataManager.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <string>

void DevArsenal::Apply(int32_t level)
{
    using D = DataManager;
    D::weaponGunUnlocked = D::weaponMissileUnlocked = D::weaponLaserUnlocked = D::weaponLightningUnlocked =
        D::weaponTeslaTowerUnlocked = true;
    for (int32_t* upgrade : {&D::gunSpeedLevel, &D::gunDamageLevel, &D::gunCountLevel, &D::gunCatapultLevel,
                             &D::missileSpeedLevel, &D::missileDamageLevel, &D::missileRadiusLevel,
                             &D::missileCountLevel, &D::laserCountLevel, &D::laserSpeedLevel, &D::laserLengthLevel,
                             &D::laserDamageLevel, &D::lightningSpeedLevel, &D::lightningLengthLevel,
                             &D::lightningDamageLevel, &D::teslaTowerSpeedLevel, &D::teslaTowerLengthLevel,
                             &D::teslaTowerDamageLevel, &D::teslaTowerTriggerAgainLevel})
        *upgrade = level;
}

int32_t DevArsenal::RequestedLevel()
{
    const char* value = std::getenv(environmentVariable);
    if (!value || !*value)
        return -1;
    char* end = nullptr;
    const long level = std::strtol(value, &end, 10);
    // The whole value must be a number: "5x" stops at the x and is refused, and "-2" is refused
    // for its sign.
    if (*end != '\0' || level < 0) {
        LogError(std::string(environmentVariable) + " is not a level: \"" + value + "\"; ignored");
        return -1;
    }
    // Clamped while still a long, so a huge value becomes maxLevel instead of wrapping in the
    // cast.
    return static_cast<int32_t>(std::min<long>(level, DataManager::maxLevel));
}

void DevArsenal::Awake()
{
    if (const int32_t level = RequestedLevel(); level >= 0)
        Apply(level);
}
