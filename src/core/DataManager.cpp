/*
 * Looks up, raises, saves and restores the class-wide upgrade counters and flags through one table
 * of keys. FindEntry turns a string key into an entry that points at the counter, the functions,
 * the price and the flag, and the lookup methods read or change the static fields through those
 * pointers. LoadData fills the fields from the save, clamps them and takes a snapshot; SaveData
 * takes the snapshot first and then writes. That snapshot, held by LastGood, is what a failed load
 * goes back to. The balance formulas at the end give the values and prices.
 */
#include "core/DataManager.h"

#include "persistence/SaveSystem.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

namespace {

// One catalogue entry. Every lookup by key goes through this table, so a key, its level counter,
// value function, price and unlock flag can never drift apart.
struct CatalogueEntry {
    // A view, not a copy: the text must outlive the table, as the string literals below do.
    std::string_view key;
    // Null for the pure unlocks, which then read as level 0.
    int32_t* level = nullptr;
    // Null for baseDiamondsReset, baseSetSail and the pure unlocks; ValueAt answers 0 for them.
    float (*value)(int32_t) = nullptr;
    // A computed price. When set, it takes precedence over priceField.
    int32_t (*price)() = nullptr;
    // Points at a plain price field, as the five weapon unlocks use. Being a pointer, it follows
    // later changes of that field.
    int32_t* priceField = nullptr;
    // Null for leveled keys, which therefore count as unlocked.
    bool* unlocked = nullptr;
};

using D = DataManager;

// Entries are filled by position: key, level, value, price function, price field, flag. An unlock
// entry therefore needs nullptr in the gaps before its own members. Keys must differ, since the
// index in FindEntry keeps the first of two equal ones and the second could not be found. The
// order of the rows is also the order in which ClampLoaded names corrected levels in the log.
const std::array catalogue{
    CatalogueEntry{"gunSpeed", &D::gunSpeedLevel, &D::gunSpeedValueFunc, &D::gunSpeedPrice},
    CatalogueEntry{"gunDamage", &D::gunDamageLevel, &D::gunDamageValueFunc, &D::gunDamagePrice},
    CatalogueEntry{"gunSplit", &D::gunSplitLevel, &D::gunSplitValueFunc, &D::gunSplitPrice},
    CatalogueEntry{"gunRange", &D::gunRangeLevel, &D::gunRangeValueFunc, &D::gunRangePrice},
    CatalogueEntry{"gunCount", &D::gunCountLevel, &D::gunCountValueFunc, &D::gunCountPrice},
    CatalogueEntry{"gunPenetrate", &D::gunPenetrateLevel, &D::gunPenetrateValueFunc, &D::gunPenetratePrice},
    CatalogueEntry{"gunCatapult", &D::gunCatapultLevel, &D::gunCatapultValueFunc, &D::gunCatapultPrice},
    CatalogueEntry{"missileSpeed", &D::missileSpeedLevel, &D::missileSpeedValueFunc, &D::missileSpeedPrice},
    CatalogueEntry{"missileDamage", &D::missileDamageLevel, &D::missileDamageValueFunc, &D::missileDamagePrice},
    CatalogueEntry{"missileRadius", &D::missileRadiusLevel, &D::missileRadiusValueFunc, &D::missileRadiusPrice},
    CatalogueEntry{"missileCount", &D::missileCountLevel, &D::missileCountValueFunc, &D::missileCountPrice},
    CatalogueEntry{"laserCount", &D::laserCountLevel, &D::laserCountValueFunc, &D::laserCountPrice},
    CatalogueEntry{"laserSpeed", &D::laserSpeedLevel, &D::laserSpeedValueFunc, &D::laserSpeedPrice},
    CatalogueEntry{"laserLength", &D::laserLengthLevel, &D::laserLengthValueFunc, &D::laserLengthPrice},
    CatalogueEntry{"laserDamage", &D::laserDamageLevel, &D::laserDamageValueFunc, &D::laserDamagePrice},
    CatalogueEntry{"lightningSpeed", &D::lightningSpeedLevel, &D::lightningSpeedValueFunc, &D::lightningSpeedPrice},
    CatalogueEntry{"lightningLength", &D::lightningLengthLevel, &D::lightningLengthValueFunc, &D::lightningLengthPrice},
    CatalogueEntry{"lightningDamage", &D::lightningDamageLevel, &D::lightningDamageValueFunc, &D::lightningDamagePrice},
    CatalogueEntry{"teslaTowerSpeed", &D::teslaTowerSpeedLevel, &D::teslaTowerSpeedValueFunc, &D::teslaTowerSpeedPrice},
    CatalogueEntry{"teslaTowerLength", &D::teslaTowerLengthLevel, &D::teslaTowerLengthValueFunc,
                   &D::teslaTowerLengthPrice},
    CatalogueEntry{"teslaTowerDamage", &D::teslaTowerDamageLevel, &D::teslaTowerDamageValueFunc,
                   &D::teslaTowerDamagePrice},
    CatalogueEntry{"teslaTowerTriggerAgain", &D::teslaTowerTriggerAgainLevel, &D::teslaTowerTriggerAgainValueFunc,
                   &D::teslaTowerTriggerAgainPrice},
    CatalogueEntry{"baseLifeMax", &D::baseLifeMaxLevel, &D::baseLifeMaxValueFunc, &D::baseLifeMaxPrice},
    CatalogueEntry{"baseLifeRestore", &D::baseLifeRestoreLevel, &D::baseLifeRestoreValueFunc,
                   &D::baseLifeRestorePrice},
    CatalogueEntry{"baseDiamondsReset", &D::baseDiamondsResetLevel, nullptr, &D::baseDiamondsResetPrice},
    CatalogueEntry{"baseRelicChooseCount", &D::baseRelicChooseCountLevel, &D::baseRelicChooseCountValueFunc,
                   &D::baseRelicChooseCountPrice},
    CatalogueEntry{"baseDiamondKeepPercent", &D::baseDiamondKeepPercentLevel, &D::baseDiamondKeepPercentValueFunc,
                   &D::baseDiamondKeepPercentPrice},
    CatalogueEntry{"baseIntervalBetweenWaves", &D::baseIntervalBetweenWavesLevel,
                   &D::baseIntervalBetweenWavesValueFunc, &D::baseIntervalBetweenWavesPrice},
    CatalogueEntry{"baseWaveSkipper", &D::baseWaveSkipperLevel, &D::baseWaveSkipperValueFunc,
                   &D::baseWaveSkipperPrice},
    CatalogueEntry{"baseSetSail", &D::baseSetSailLevel, nullptr, &D::baseSetSailPrice},
    CatalogueEntry{"miningSpeed", &D::miningSpeedLevel, &D::miningSpeedValueFunc, &D::miningSpeedPrice},
    CatalogueEntry{"miningGoldRobot", &D::miningGoldRobotLevel, &D::miningGoldRobotValueFunc,
                   &D::miningGoldRobotPrice},
    CatalogueEntry{"miningDiamondRobot", &D::miningDiamondRobotLevel, &D::miningDiamondRobotValueFunc,
                   &D::miningDiamondRobotPrice},
    CatalogueEntry{"miningMovingSpeed", &D::miningMovingSpeedLevel, &D::miningMovingSpeedValueFunc,
                   &D::miningMovingSpeedPrice},
    CatalogueEntry{"miningMineralValue", &D::miningMineralValueLevel, &D::miningMineralValueValueFunc,
                   &D::miningMineralValuePrice},
    CatalogueEntry{"diamondAutoSpawnerWaveDiamondBaseValue", &D::diamondAutoSpawnerWaveDiamondBaseValueLevel,
                   &D::diamondAutoSpawnerWaveDiamondBaseValueValueFunc,
                   &D::diamondAutoSpawnerWaveDiamondBaseValuePrice},
    CatalogueEntry{"diamondAutoSpawnerSpawnerCount", &D::diamondAutoSpawnerSpawnerCountLevel,
                   &D::diamondAutoSpawnerSpawnerCountValueFunc, &D::diamondAutoSpawnerSpawnerCountPrice},
    CatalogueEntry{"weaponGun", nullptr, nullptr, nullptr, &D::weaponGunPrice, &D::weaponGunUnlocked},
    CatalogueEntry{"weaponMissile", nullptr, nullptr, nullptr, &D::weaponMissilePrice, &D::weaponMissileUnlocked},
    CatalogueEntry{"weaponLaser", nullptr, nullptr, nullptr, &D::weaponLaserPrice, &D::weaponLaserUnlocked},
    CatalogueEntry{"weaponLightning", nullptr, nullptr, nullptr, &D::weaponLightningPrice,
                   &D::weaponLightningUnlocked},
    CatalogueEntry{"weaponTeslaTower", nullptr, nullptr, nullptr, &D::weaponTeslaTowerPrice,
                   &D::weaponTeslaTowerUnlocked},
    CatalogueEntry{"miningIgnoreMonster", nullptr, nullptr, &D::miningIgnoreMonsterPrice, nullptr,
                   &D::miningIgnoreMonsterUnlocked},
};

// Returns null for an unknown key, so callers test the result before using it.
const CatalogueEntry* FindEntry(std::string_view key)
{
    // Built once, on the first call. The stored pointers stay valid because the catalogue is a
    // constant array that never moves.
    static const std::unordered_map<std::string_view, const CatalogueEntry*> byKey = [] {
        std::unordered_map<std::string_view, const CatalogueEntry*> map;
        for (const CatalogueEntry& entry : catalogue)
            map.emplace(entry.key, &entry);
        return map;
    }();
    auto it = byKey.find(key);
    return it == byKey.end() ? nullptr : it->second;
}

// Value of a key at its current level plus an offset, without touching the counter. With gunDamage
// at level 3, offset 0 gives 1 + 0.5 * 3 = 2.5 and offset 1 gives 3. Unknown keys and keys without
// a value function give 0.
float ValueAt(std::string_view key, int32_t levelOffset)
{
    const CatalogueEntry* entry = FindEntry(key);
    if (!entry || !entry->value)
        return 0;
    // The sum is made in 64 bits, since adding 1 to the largest int32_t would overflow. The next
    // line caps it, so 2147483647 + 1 is passed on as 2147483647.
    const int64_t level = int64_t{DataManager::getLevelByString(key)} + levelOffset;
    return entry->value(static_cast<int32_t>(std::min<int64_t>(level, std::numeric_limits<int32_t>::max())));
}

// Integer values and prices are computed in double: exact for every level a counter can hold,
// and no level at all can overflow them.
float Whole(double perLevel, int32_t level, double base)
{
    // The cast to float keeps whole numbers exact up to 2^24 = 16777216. Even laserDamage at
    // maxLevel, 15 * 10000 + 100 = 150100, stays far below that.
    return static_cast<float>(perLevel * level + base);
}

// Clamps before the cast, because converting a double outside the int32_t range is undefined
// behaviour. A result of 3e9 comes back as 2147483647; a fraction would be cut off.
int32_t Saturated(double value)
{
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, lowest, highest));
}

// Linear price with a base for the first purchase: gunSplit at level 3 costs 10 * 3 + 10 = 40.
int32_t Price(double perLevel, int32_t level, double base)
{
    return Saturated(perLevel * level + base);
}

// The catalogue as last saved or loaded; LoadData falls back to it when the file can't be read.
std::optional<GameData>& LastGood()
{
    // Empty until the first load, save or RememberAsLastGood of the run; LoadData uses that to
    // tell whether there is anything to go back to.
    static std::optional<GameData> lastGood;
    return lastGood;
}

// Brings loaded values that the game never writes back into range, in one line for the file.
void ClampLoaded()
{
    // Collects the corrections, so that one damaged file yields one log line and not one per
    // field.
    std::string clamped;
    auto clamp = [&clamped](std::string_view name, int32_t& value, int32_t highest) {
        const int32_t fixed = std::clamp<int32_t>(value, 0, highest);
        if (fixed == value)
            return;
        // Each correction is added as name, old value and new value. A gunDamageLevel of 12000 and
        // a missileSpeedLevel of -3 end up as "gunDamageLevel 12000 -> 10000, missileSpeedLevel -3
        // -> 0".
        clamped += (clamped.empty() ? "" : ", ") + std::string(name) + " " + std::to_string(value) + " -> "
            + std::to_string(fixed);
        value = fixed;
    };
    // Works on the live fields through the table, so the loaded data must already be copied into
    // them.
    for (const CatalogueEntry& entry : catalogue) {
        if (entry.level)
            clamp(std::string(entry.key) + "Level", *entry.level, DataManager::maxLevel);
    }
    // The diamond counters have no catalogue entry and are named by hand. Their upper bound is the
    // type's own maximum, so this only ever lifts negative counts to 0.
    clamp("motherShipDiamondCount", DataManager::motherShipDiamondCount, std::numeric_limits<int32_t>::max());
    clamp("diamondsInventoryCount", DataManager::diamondsInventoryCount, std::numeric_limits<int32_t>::max());
    if (!clamped.empty())
        LogError(SaveSystem::PathOf(SaveSystem::gameDataFile) + " holds values outside their range; clamped "
            + clamped);
}

} // namespace

GameMode DataManager::thisGameMode()
{
    return gameModeIndex == 1 ? GameMode::pickDiamond : GameMode::normal;
}

float DataManager::gunRangeValueCurrent()
{
    // Repeats the formula of gunRangeValueFunc for the current level. The two must change
    // together, or the value looked up for "gunRange" would differ from the reach. Level 5 gives
    // 5.5 in both.
    return 4 + 0.3f * gunRangeLevel;
}

int32_t DataManager::getLevelByString(std::string_view key)
{
    const CatalogueEntry* entry = FindEntry(key);
    return entry && entry->level ? *entry->level : 0;
}

float DataManager::getCurrentValueByString(std::string_view key)
{
    return ValueAt(key, 0);
}

// Previews the value one purchase further. It does not look at maxLevel, so at the highest level
// it still works out the value for 10001.
float DataManager::getNextValueByString(std::string_view key)
{
    return ValueAt(key, 1);
}

int32_t DataManager::getPriceByString(std::string_view key)
{
    const CatalogueEntry* entry = FindEntry(key);
    if (!entry)
        return 0;
    // A function is asked first and works from the current level. The weapon unlocks have none and
    // fall through to their field: weaponMissile gives 50. An entry with neither would cost 0.
    if (entry->price)
        return entry->price();
    return entry->priceField ? *entry->priceField : 0;
}

// Neither checks nor charges the price; paying is up to the caller. An unknown key changes
// nothing. No entry in the table has both a counter and a flag, so a call raises one or sets the
// other.
void DataManager::UpgradeLevel(std::string_view key)
{
    const CatalogueEntry* entry = FindEntry(key);
    if (!entry)
        return;
    if (entry->level) {
        // At maxLevel the counter stays put and the attempt is logged.
        if (*entry->level < maxLevel)
            ++*entry->level;
        else
            LogError(std::string(key) + " is at the highest level, " + std::to_string(maxLevel));
    }
    if (entry->unlocked)
        *entry->unlocked = true;
}

bool DataManager::getWeaponUnlockedStateByString(std::string_view key)
{
    const CatalogueEntry* entry = FindEntry(key);
    // The tests run in this order so that a null entry or flag pointer is never followed.
    return !entry || !entry->unlocked || *entry->unlocked;
}

void DataManager::LoadData()
{
    std::optional<GameData> data = SaveSystem::LoadGameData();
    if (!data) {
        // Nothing was saved or loaded yet in this run, so the fallback is made from an empty
        // record and kept for later failures.
        if (!LastGood())
            LastGood() = GameData(NrbfRecord());
        // Overwrites the live fields. No clamping follows on this path, which is why the snapshot
        // below is taken from clamped fields.
        LastGood()->CopyToCatalogue();
        return;
    }
    // The order matters: the copy fills the live fields, the clamp corrects them there, and the
    // snapshot then records the corrected state. A snapshot taken before the clamp would let a
    // later failed load bring back out-of-range levels. The file itself is not rewritten here.
    data->CopyToCatalogue();
    ClampLoaded();
    RememberAsLastGood();
}

void DataManager::SaveData()
{
    // Comes before the write, so the snapshot does not depend on how the write ends.
    RememberAsLastGood();
    SaveSystem::SaveGameData();
}

void DataManager::RememberAsLastGood()
{
    // The default constructor captures the current static fields, in contrast to the one in
    // LoadData that is given a record.
    LastGood() = GameData();
}

void DataManager::ResetData()
{
    // Must come before the gun is unlocked again, because ResetTest clears the gun's flag with all
    // the others.
    ResetTest();
    weaponGunUnlocked = true;
    motherShipDiamondCount = 0;
    diamondsInventoryCount = 0;
    // Also replaces the snapshot, so a failed load after a reset goes back to the reset state and
    // not to the earlier levels.
    SaveData();
}

void DataManager::ResetTest()
{
    // Runs over the table, so a new upgrade is reset as soon as it has a row. The diamond
    // counters, the game mode and the prices are not in it as levels or flags and stay as they
    // are.
    for (const CatalogueEntry& entry : catalogue) {
        if (entry.level)
            *entry.level = 0;
        if (entry.unlocked)
            *entry.unlocked = false;
    }
}

void DataManager::GameModeChoose(int32_t index)
{
    // The index is stored unchecked; thisGameMode reads anything but 1 as normal.
    gameModeIndex = index;
    // Saves the whole catalogue, not just the mode, so the levels held at this moment are written
    // and become the fallback too.
    SaveData();
}

void DataManager::DebugGaneMode()
{
    LogInfo("gameModeIndex " + std::to_string(gameModeIndex));
}

void DataManager::Awake()
{
    // The latest object to wake replaces an earlier one.
    instance = this;
}

void DataManager::OnDestroy()
{
    // If a newer object has registered in the meantime, its entry must survive the older one's
    // destruction.
    if (instance == this)
        instance = nullptr;
}

// Values with fractional steps are computed directly in float, such as 1 + 0.3 * 3 = 1.9 for
// gunSpeed at level 3. Those counted in whole numbers go through Whole.
float DataManager::gunSpeedValueFunc(int32_t level) { return 1 + 0.3f * level; }
float DataManager::gunDamageValueFunc(int32_t level) { return 1 + 0.5f * level; }
// Steps of 2 from 1 keep the result odd: 1, 3, 5.
float DataManager::gunSplitValueFunc(int32_t level) { return Whole(2, level, 1); }
float DataManager::gunRangeValueFunc(int32_t level) { return 4 + 0.3f * level; }
float DataManager::gunCountValueFunc(int32_t level) { return Whole(1, level, 1); }
float DataManager::gunPenetrateValueFunc(int32_t level) { return Whole(2, level, 1); }
// Starts from 0, so without a purchase the value is 0.
float DataManager::gunCatapultValueFunc(int32_t level) { return Whole(1, level, 0); }
float DataManager::missileSpeedValueFunc(int32_t level) { return 0.25f + 0.1f * level; }
float DataManager::missileDamageValueFunc(int32_t level) { return Whole(10, level, 50); }
float DataManager::missileRadiusValueFunc(int32_t level) { return 0.75f + 0.2f * level; }
float DataManager::missileCountValueFunc(int32_t level) { return Whole(1, level, 1); }
float DataManager::laserCountValueFunc(int32_t level) { return Whole(1, level, 1); }
float DataManager::laserSpeedValueFunc(int32_t level) { return 0.3f + 0.15f * level; }
float DataManager::laserLengthValueFunc(int32_t level) { return Whole(4, level, 10); }
float DataManager::laserDamageValueFunc(int32_t level) { return Whole(15, level, 100); }
float DataManager::lightningSpeedValueFunc(int32_t level) { return 0.25f + 0.2f * level; }
float DataManager::lightningLengthValueFunc(int32_t level) { return 0.75f + 0.35f * level; }
float DataManager::lightningDamageValueFunc(int32_t level) { return 0.5f + 0.3f * level; }
float DataManager::teslaTowerSpeedValueFunc(int32_t level) { return 0.3f + 0.2f * level; }
float DataManager::teslaTowerLengthValueFunc(int32_t level) { return Whole(1, level, 3); }
// The factor is a float, so the product cannot overflow as an integer even for the largest level
// ValueAt can pass.
float DataManager::teslaTowerDamageValueFunc(int32_t level) { return 800 + 100.0f * level; }
float DataManager::teslaTowerTriggerAgainValueFunc(int32_t level) { return 0.1f * level; }
float DataManager::baseLifeMaxValueFunc(int32_t level) { return Whole(5, level, 10); }
float DataManager::baseLifeRestoreValueFunc(int32_t level) { return 0.05f + 0.1f * level; }
float DataManager::baseRelicChooseCountValueFunc(int32_t level) { return Whole(1, level, 2); }
// A fraction, not a number out of 100: 0.5 at level 0 and 1 at level 5. The function itself sets
// no upper bound.
float DataManager::baseDiamondKeepPercentValueFunc(int32_t level) { return 0.5f + 0.1f * level; }
float DataManager::baseIntervalBetweenWavesValueFunc(int32_t level) { return 12 + 3.0f * level; }
float DataManager::baseWaveSkipperValueFunc(int32_t level) { return Whole(4, level, 0); }
float DataManager::miningSpeedValueFunc(int32_t level) { return 1 + 0.25f * level; }
float DataManager::miningGoldRobotValueFunc(int32_t level) { return Whole(1, level, 0); }
float DataManager::miningDiamondRobotValueFunc(int32_t level) { return Whole(1, level, 1); }
float DataManager::miningMovingSpeedValueFunc(int32_t level) { return 2 + 0.35f * level; }
float DataManager::miningMineralValueValueFunc(int32_t level) { return 1 + 0.3f * level; }
float DataManager::diamondAutoSpawnerWaveDiamondBaseValueValueFunc(int32_t level) { return Whole(1, level, 0); }
float DataManager::diamondAutoSpawnerSpawnerCountValueFunc(int32_t level) { return Whole(1, level, 1); }

// Prices read the live counter, so they rise as soon as UpgradeLevel has run. gunSpeed costs 1,
// then 3, then 5: three purchases from level 0 come to 9.
int32_t DataManager::gunSpeedPrice() { return Price(2, gunSpeedLevel, 1); }
int32_t DataManager::gunDamagePrice() { return Price(2, gunDamageLevel, 2); }
int32_t DataManager::gunSplitPrice() { return Price(10, gunSplitLevel, 10); }
int32_t DataManager::gunRangePrice() { return Price(2, gunRangeLevel, 1); }
int32_t DataManager::gunCountPrice() { return Price(30, gunCountLevel, 30); }
int32_t DataManager::gunPenetratePrice() { return Price(100, gunPenetrateLevel, 100); }
int32_t DataManager::gunCatapultPrice() { return Price(100, gunCatapultLevel, 150); }
int32_t DataManager::missileSpeedPrice() { return Price(6, missileSpeedLevel, 20); }
int32_t DataManager::missileDamagePrice() { return Price(6, missileDamageLevel, 20); }
int32_t DataManager::missileRadiusPrice() { return Price(6, missileRadiusLevel, 20); }
int32_t DataManager::missileCountPrice() { return Price(40, missileCountLevel, 120); }
int32_t DataManager::laserCountPrice() { return Price(80, laserCountLevel, 160); }
int32_t DataManager::laserSpeedPrice() { return Price(8, laserSpeedLevel, 40); }
int32_t DataManager::laserLengthPrice() { return Price(8, laserLengthLevel, 44); }
int32_t DataManager::laserDamagePrice() { return Price(8, laserDamageLevel, 38); }
int32_t DataManager::lightningSpeedPrice() { return Price(4, lightningSpeedLevel, 12); }
int32_t DataManager::lightningLengthPrice() { return Price(4, lightningLengthLevel, 12); }
int32_t DataManager::lightningDamagePrice() { return Price(4, lightningDamageLevel, 12); }
int32_t DataManager::teslaTowerSpeedPrice() { return Price(20, teslaTowerSpeedLevel, 30); }
int32_t DataManager::teslaTowerLengthPrice() { return Price(20, teslaTowerLengthLevel, 35); }
int32_t DataManager::teslaTowerDamagePrice() { return Price(20, teslaTowerDamageLevel, 30); }
int32_t DataManager::teslaTowerTriggerAgainPrice() { return Price(20, teslaTowerTriggerAgainLevel, 34); }
int32_t DataManager::baseLifeMaxPrice() { return Price(6, baseLifeMaxLevel, 3); }
int32_t DataManager::baseLifeRestorePrice() { return Price(3, baseLifeRestoreLevel, 5); }
int32_t DataManager::baseDiamondsResetPrice() { return Price(1, baseDiamondsResetLevel, 1); }
int32_t DataManager::baseRelicChooseCountPrice() { return Price(10, baseRelicChooseCountLevel, 20); }
int32_t DataManager::baseDiamondKeepPercentPrice() { return Price(10, baseDiamondKeepPercentLevel, 10); }
int32_t DataManager::baseIntervalBetweenWavesPrice() { return Price(10, baseIntervalBetweenWavesLevel, 20); }
int32_t DataManager::baseWaveSkipperPrice() { return Price(100, baseWaveSkipperLevel, 100); }
// The same at any level; baseSetSail has a counter, but it does not enter the price.
int32_t DataManager::baseSetSailPrice() { return 10000; }
int32_t DataManager::miningSpeedPrice() { return Price(3, miningSpeedLevel, 2); }
int32_t DataManager::miningGoldRobotPrice() { return Price(10, miningGoldRobotLevel, 7); }
int32_t DataManager::miningDiamondRobotPrice()
{
    // Grows with the square of the level: 12, 15, 24, 39 for levels 0 to 3. The leading 3.0 makes
    // the whole product a double, so squaring the level cannot overflow an int. At maxLevel it
    // gives 300000012, which still fits.
    return Saturated(3.0 * miningDiamondRobotLevel * miningDiamondRobotLevel + 12);
}
int32_t DataManager::miningMovingSpeedPrice() { return Price(15, miningMovingSpeedLevel, 15); }
int32_t DataManager::miningMineralValuePrice() { return Price(15, miningMineralValueLevel, 20); }
int32_t DataManager::diamondAutoSpawnerWaveDiamondBaseValuePrice()
{
    return Price(30, diamondAutoSpawnerWaveDiamondBaseValueLevel, 15);
}
int32_t DataManager::diamondAutoSpawnerSpawnerCountPrice()
{
    // The steepest linear step in the list: 200, 500, 800.
    return Price(300, diamondAutoSpawnerSpawnerCountLevel, 200);
}
// A flat price, since this key is an unlock with a flag and no level.
int32_t DataManager::miningIgnoreMonsterPrice() { return 200; }
