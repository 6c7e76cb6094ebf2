#include "content/LandingSummary.h"

#include "battle/Base.h"
#include "battle/MonsterManager.h"
#include "core/GameManager.h"
#include "space/SpaceRoot.h"

#include <algorithm>
#include <cmath>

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
           ", base life: " + std::to_string(life) + "/" + std::to_string(lifeMax);
}
