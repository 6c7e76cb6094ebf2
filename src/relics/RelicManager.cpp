/*
 * Counts the relics held and turns the counts into the numbers other systems read. A pick goes
 * through GetRelic, which raises the counter, then updates the icon row and has the weapons
 * checked; ResetData undoes all of it. The counters are the source for every effect value, which
 * is worked out anew at each call, so there is no cached result to refresh. The current manager is
 * reached through instance, set in Awake and cleared in OnDestroy.
 */
#include "relics/RelicManager.h"

#include "economy/CoinsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "relics/RelicBootyPanel.h"
#include "weapons/AdditionalWeaponManager.h"

#include <algorithm>

namespace {

constexpr float iconSpacing = 50;
constexpr int32_t oldDiamondGift = 5;

float Share(int32_t count, float step) { return static_cast<float>(count) * step; }

} // namespace

const std::array<std::string_view, 14> RelicManager::relicNames = {
    "anchor", "bronzeScales", "energyShield", "goldBullet", "hammer", "hourglass", "moreMonsterValue",
    "mushroomBomb", "oldDiamond", "shuriken", "stunedMissileLuncher", "superBattery", "supplyBox", "topLaser"};

bool RelicManager::IsRelicName(std::string_view relicName)
{
    return std::find(relicNames.begin(), relicNames.end(), relicName) != relicNames.end();
}

// Finds the name's position in relicNames and returns the counter at the same position: "hammer"
// is at index 4, and so is hammerCount. Both lists must therefore keep the same order and length;
// a name inserted in one only would shift every later relic to the wrong counter.
int32_t* RelicManager::CounterOf(std::string_view relicName)
{
    int32_t* counters[] = {&anchorCount, &bronzeScalesCount, &energyShieldCount, &goldBulletCount,
                           &hammerCount, &hourglassCount, &moreMonsterValueCount, &mushroomBombCount,
                           &oldDiamondCount, &shurikenCount, &stunedMissileLuncherCount, &superBatteryCount,
                           &supplyBoxCount, &topLaserCount};
    auto found = std::find(relicNames.begin(), relicNames.end(), relicName);
    return found == relicNames.end() ? nullptr : counters[found - relicNames.begin()];
}

int32_t RelicManager::CountOf(std::string_view relicName) const
{
    // The cast only lets this method share the lookup; the counter is read and not written, as it
    // must be for the const object Held can return.
    const int32_t* counter = const_cast<RelicManager*>(this)->CounterOf(relicName);
    return counter ? *counter : 0;
}

void RelicManager::GetRelic(const std::string& relicName)
{
    int32_t* counter = CounterOf(relicName);
    if (!counter) {
        LogError("RelicManager: \"" + relicName + "\" is not a relic; nothing picked");
        return;
    }
    // Raised before the weapons are checked, so that check runs with the new count in place.
    ++*counter;
    if (relicName == "oldDiamond" && CoinsManager::instance)
        CoinsManager::instance->AddDiamond(oldDiamondGift);
    AddRelicShower(relicName);
    CheckWeapons();
}

void RelicManager::AddRelicShower(const std::string& relicName)
{
    // Dropping dead handles first lets the loop below use each handle without a test, and keeps
    // removed icons from taking up a place in the row.
    std::erase_if(relicShowerList, [](const Handle<RelicShower>& shower) { return !shower; });
    for (auto& shower : relicShowerList) {
        if (shower->relicName == relicName) {
            ++shower->relicCount;
            shower->Refresh();
            return;
        }
    }
    RelicShower* prefab = relicShowerPrefab.get();
    if (!prefab) {
        LogError("RelicManager: no relic icon template; the icon of \"" + relicName + "\" is not shown");
        return;
    }
    GameObject& templateObject = prefab->gameObject();
    templateObject.SetActive(true);
    GameObject& copy = Instantiate(templateObject, &transform());
    templateObject.SetActive(false);
    auto* shower = copy.GetComponent<RelicShower>();
    relicShowerList.emplace_back(shower);
    Vector3 place = templateObject.transform().localPosition;
    // The new icon is already in the list, hence the minus one: the first stands on the template's
    // place, the third 100 units to its right.
    place.x += iconSpacing * static_cast<float>(relicShowerList.size() - 1);
    copy.transform().localPosition = place;
    shower->relicName = relicName;
    shower->relicCount = 1;
    shower->Refresh();
}

void RelicManager::ResetData()
{
    for (auto name : relicNames)
        *CounterOf(name) = 0;
    for (auto& shower : relicShowerList) {
        if (shower)
            Destroy(shower->gameObject());
    }
    relicShowerList.clear();
    RelicBootyPanel::CloseAll();
    // Comes last so that the weapons are checked against the zeroed counters.
    CheckWeapons();
}

void RelicManager::CheckWeapons()
{
    if (AdditionalWeaponManager::instance)
        AdditionalWeaponManager::instance->CheckWeapons();
}

// Copies of a relic add up and do not compound: two hammers give 1 + 2 * 0.5 = 2, not 1.5 * 1.5 =
// 2.25.
float RelicManager::anchorKillPercentValue() const { return Share(anchorCount, 0.2f); }
float RelicManager::bronzeScalesDamageBackValue() const { return static_cast<float>(bronzeScalesCount); }
float RelicManager::energyShieldRestoreSpeedValue() const { return Share(energyShieldCount, 0.1f); }
float RelicManager::bulletDamageMultiplier() const { return 1 + Share(goldBulletCount, 0.2f); }
float RelicManager::hammerDamageMultiplier() const { return 1 + Share(hammerCount, 0.5f); }
float RelicManager::hourGlassCDSpeedMultiplier() const { return 1 + Share(hourglassCount, 0.2f); }
float RelicManager::monsterValueMulplier() const { return 1 + Share(moreMonsterValueCount, 0.15f); }
float RelicManager::mushroomSpawnerSpeed() const { return Share(mushroomBombCount, 0.1f); }
float RelicManager::shurikenSpawnerSpeed() const { return Share(shurikenCount, 0.1f); }
int32_t RelicManager::shurikenSpawnerCount() const { return shurikenCount + 1; }
float RelicManager::stunedMissileLuncherSpeedValue() const { return Share(stunedMissileLuncherCount, 0.1f); }
int32_t RelicManager::stunedMissileLuncherMissileCount() const { return stunedMissileLuncherCount + 3; }
float RelicManager::electricDamageMultiplier() const { return 1 + Share(superBatteryCount, 0.2f); }
int32_t RelicManager::supplyBoxAppearIntervalRoundCount() const { return 8 - supplyBoxCount; }
float RelicManager::topLaserControllerSpeed() const { return Share(topLaserCount, 0.1f); }
int32_t RelicManager::topLaserHitEmemiesCount() const { return topLaserCount; }

const RelicManager& RelicManager::Held()
{
    // The fallback's counters keep their default 0. Being static, it outlives the call, so
    // returning a reference to it is fine.
    static const RelicManager none;
    return instance ? *instance : none;
}

bool RelicManager::OffersRelicAfterWave(int32_t wave)
{
    const int32_t divisor = Held().supplyBoxAppearIntervalRoundCount();
    // Without supply boxes the divisor is 8 and offers follow waves 4, 12 and 20; with five it is
    // 3, giving waves 4, 7 and 10. A divisor of 2 leaves only remainders 0 and 1, so no wave would
    // match. The zero case avoids a division by zero and matches wave 4 alone.
    const int32_t rest = divisor == 0 ? wave - 2 : (wave - 2) % divisor;
    return rest == 2;
}

void RelicManager::Awake() { instance = this; }

void RelicManager::Start()
{
    relicShowerList.clear();
    if (auto* prefab = relicShowerPrefab.get())
        prefab->gameObject().SetActive(false);
}

void RelicManager::OnDestroy()
{
    // A newer manager may have taken over instance in its own Awake; that one must stay
    // registered.
    if (instance == this)
        instance = nullptr;
}
