#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "relics/RelicShower.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The relics held during the current landing: one counter per kind, each feeding one effect that
// the monsters, the weapons and the wave director read through the properties below. The counts
// last until the child ship is back at the mother ship (ResetData). Readers go through instance
// and treat a missing manager as "no relic" (see the class-wide helpers at the end).
class RelicManager : public ComponentOf<RelicManager> {
public:
    static inline RelicManager* instance = nullptr;

    int32_t anchorCount = 0;
    int32_t bronzeScalesCount = 0;
    int32_t energyShieldCount = 0;
    int32_t goldBulletCount = 0;
    int32_t hammerCount = 0;
    int32_t hourglassCount = 0;
    int32_t moreMonsterValueCount = 0;
    int32_t mushroomBombCount = 0;
    int32_t oldDiamondCount = 0;
    int32_t shurikenCount = 0;
    int32_t stunedMissileLuncherCount = 0;
    int32_t superBatteryCount = 0;
    int32_t supplyBoxCount = 0;
    int32_t topLaserCount = 0;

    std::vector<Handle<RelicShower>> relicShowerList;
    // Authored: the first icon's place; hidden.
    Handle<RelicShower> relicShowerPrefab;

    // The choice deals no more supply boxes beyond this many (the offer interval is 8 - count).
    static constexpr int32_t maxSupplyBoxCount = 5;

    // The fourteen relic names, in counter order.
    static const std::array<std::string_view, 14> relicNames;
    static bool IsRelicName(std::string_view relicName);

    // The counter of a relic name, or null for a name that is not a relic.
    int32_t* CounterOf(std::string_view relicName);
    int32_t CountOf(std::string_view relicName) const;

    // The player picked a relic: its counter grows, "oldDiamond" brings 5 diamonds, the icon row
    // and the relic weapons follow. An unknown name is logged and changes nothing.
    void GetRelic(const std::string& relicName);
    // Updates the kind's icon or appends a new one 50 units right of the last.
    void AddRelicShower(const std::string& relicName);
    // Every counter 0, the icon row emptied, the relic weapons off, any open choice closed.
    void ResetData();

    // Effects (c is the kind's counter).
    float anchorKillPercentValue() const;          // 0.2 c
    float bronzeScalesDamageBackValue() const;     // c
    float energyShieldRestoreSpeedValue() const;   // 0.1 c
    float bulletDamageMultiplier() const;          // 1 + 0.2 c
    float hammerDamageMultiplier() const;          // 1 + 0.5 c
    float hourGlassCDSpeedMultiplier() const;      // 1 + 0.2 c
    float monsterValueMulplier() const;            // 1 + 0.15 c
    float mushroomSpawnerSpeed() const;            // 0.1 c
    float shurikenSpawnerSpeed() const;            // 0.1 c
    int32_t shurikenSpawnerCount() const;          // c + 1
    float stunedMissileLuncherSpeedValue() const;  // 0.1 c
    int32_t stunedMissileLuncherMissileCount() const;  // c + 3
    float electricDamageMultiplier() const;        // 1 + 0.2 c
    int32_t supplyBoxAppearIntervalRoundCount() const; // 8 - c
    float topLaserControllerSpeed() const;         // 0.1 c
    int32_t topLaserHitEmemiesCount() const;       // c

    // The scene's relics, or an empty inventory (every factor 1, every additive value 0) when
    // no relic manager exists; for readers that may run without one.
    static const RelicManager& Held();
    // True when a relic would be offered after cleared wave `wave` (counted from 1).
    static bool OffersRelicAfterWave(int32_t wave);

    // Registers as instance.
    void Awake() override;
    // Starts an empty icon row and hides the template.
    void Start() override;
    // Clears instance if it is still this.
    void OnDestroy() override;

private:
    void CheckWeapons();
};
