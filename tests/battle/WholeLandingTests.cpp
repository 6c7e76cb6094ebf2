#include "battle/EffectAnimation.h"
#include "battle/MonsterBomb.h"
#include "battle/MonsterDig.h"
#include "battle/MonsterOX.h"
#include "battle/MonsterShooter.h"
#include "battle/MonsterShooterBullet.h"
#include "../content/LandingFixture.h"
#include "options/OptionsManager.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

class WholeLandingTest : public LandingFixture {
protected:
    void TearDown() override
    {
        Time::SetTimeScale(1);
        LandingFixture::TearDown();
    }
};

// A seeded landing at x4 from the mixed waves of the shipped level file, with every weapon, the
// effects and the damage numbers on, played until the base falls or the round is over. Then the
// landing ends as the game ends it, and nothing of the battle acts on after it.
TEST_F(WholeLandingTest, EveryWeaponAgainstEveryVariantPlaysToTheEnd)
{
    DataManager::weaponMissileUnlocked = true;
    DataManager::weaponLaserUnlocked = true;
    DataManager::weaponLightningUnlocked = true;
    DataManager::weaponTeslaTowerUnlocked = true;
    DataManager::gunCountLevel = 2;
    DataManager::baseWaveSkipperLevel = 2; // from wave index 8 on: every variant among the rest
    Land();
    OptionsManager::effectOn = true;
    OptionsManager::damageValueTextOn = true;
    Time::SetTimeScale(4);
    std::set<std::string> kinds;
    size_t mostEffects = 0;
    auto roundOver = [] { return MonsterManager::instance->roundIndex > 1; };
    auto lost = [] { return GameManager::instance->thisGameState == GameState::gameOver; };
    const bool ended = RunUntil(
        [&] {
            for (Monster* m : MonsterManager::AllMonsters()) {
                if (dynamic_cast<MonsterBomb*>(m))
                    kinds.insert("bomb");
                else if (dynamic_cast<MonsterDig*>(m))
                    kinds.insert("digger");
                else if (dynamic_cast<MonsterOX*>(m))
                    kinds.insert("ox");
                else if (dynamic_cast<MonsterShooter*>(m))
                    kinds.insert("shooter");
            }
            mostEffects = std::max(mostEffects, FindObjectsOfType<EffectAnimation>().size());
            return roundOver() || lost();
        },
        1500);
    ASSERT_TRUE(ended) << "waves cleared up to index " << MonsterManager::instance->waveIndex;
    EXPECT_EQ(kinds, (std::set<std::string>{"bomb", "digger", "ox", "shooter"}));
    EXPECT_GT(mostEffects, 0u);

    // The game's own end of the landing: the game-over panel clears the field after a defeat;
    // otherwise the ship goes home.
    if (lost())
        MonsterManager::instance->DestroyAliveMonsters();
    else
        Base::instance->SwitchOff();
    RunSeconds(5);
    EXPECT_TRUE(FindObjectsOfType<MonsterShooterBullet>().empty());
}

} // namespace
