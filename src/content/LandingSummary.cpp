#include "content/LandingSummary.h"

#include "battle/Base.h"
#include "battle/MonsterManager.h"
#include "core/GameManager.h"
#include "weapons/WeaponDamageSettlementManager.h"
#include "weapons/WeaponDamageSlider.h"
#include "space/SpaceRoot.h"

#include <algorithm>
#include <cmath>

namespace {

// ", damage: gun 120.0 (75%), missile 40.0 (25%)": the landing's damage of every weapon that has
// a row and is shown or has dealt damage, with its share of the landing's damage.
std::string DamageByWeapon()
{
    const double total = WeaponDamageSettlementManager::DamageTotal();
    std::string line;
    for (const auto& [type, damage] : WeaponDamageSettlementManager::LandingDamageByWeapon()) {
        const long share = total > 0 ? std::lround(100.0 * damage / total) : 0;
        line += std::string(line.empty() ? ", damage: " : ", ") + WeaponDamageSlider::TypeName(type) + " " +
                WeaponDamageSlider::FormatDamage(damage) + " (" + std::to_string(share) + "%)";
    }
    return line;
}

} // namespace

std::string LandingSummary()
{
    if (SpaceRoot::instance && SpaceRoot::instance->landingCount == 0)
        return "no landing: the child ship waits at the mother ship (nothing happens without input)";
    const MonsterManager* director = MonsterManager::instance;
    if (!director)
        return "no battle in this scene";
    // Clearing a wave opens the next record; the first record exists from the start.
    const int cleared = std::max(0, static_cast<int>(director->waveDataSettlementList.size()) - 1);
    long gold = 0;
    for (const WaveDataSettlement& record : director->waveDataSettlementList)
        gold += record.goldFromMonster + record.goldFromMine;
    long life = 0;
    long lifeMax = 0;
    if (const Base* base = Base::instance) {
        // A destroyed base has no life left, whatever its regeneration has added since.
        const bool destroyed = GameManager::instance && GameManager::instance->thisGameState == GameState::gameOver;
        life = destroyed ? 0 : std::lround(std::floor(base->lifeCurrent));
        lifeMax = std::lround(base->lifeMax);
    }
    return "waves cleared: " + std::to_string(cleared) + ", gold earned: " + std::to_string(gold) +
           ", base life: " + std::to_string(life) + "/" + std::to_string(lifeMax) + DamageByWeapon();
}
