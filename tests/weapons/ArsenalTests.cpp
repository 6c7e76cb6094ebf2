#include "WeaponFixture.h"
#include "content/DevArsenal.h"
#include "content/LandingSummary.h"
#include "weapons/WeaponDamageSettlementManager.h"

#include <cmath>

namespace {

class ArsenalTest : public WeaponFixture {};

// Every hit of every weapon is counted once in its row: the rows together are exactly the life
// the monsters lost (they cannot die here, so no hit is cut short).
TEST_F(ArsenalTest, TheRowsTogetherAreTheDamageOfTheLanding)
{
    DevArsenal::Apply(5);
    Land();
    HoldWaves();
    std::vector<Monster*> monsters;
    for (int i = 0; i < 40; ++i) {
        const float a = 0.157f * static_cast<float>(i);
        const float r = 1.2f + 0.07f * static_cast<float>(i);
        monsters.push_back(&Place({r * std::cos(a), 0, r * std::sin(a)}, 1e6f));
    }
    RunSeconds(12);
    double lost = 0;
    for (const Monster* m : monsters) {
        ASSERT_FALSE(m->IsDead());
        lost += LifeLost(*m);
    }
    const float total = WeaponDamageSettlementManager::DamageTotal();
    EXPECT_NEAR(lost, total, 1e-4 * total + 1);
    for (int t = 0; t < WeaponDamageSlider::typeCount; ++t)
        EXPECT_GT(RowTotal(static_cast<WeaponDamageSliderType>(t)), 0) << WeaponDamageSlider::TypeName(static_cast<WeaponDamageSliderType>(t));
}

// The whole arsenal at level 15 through the level file's waves at game speed x4, then a defeat
// with projectiles still in flight; the sanitizer build runs the same.
TEST_F(ArsenalTest, ASeededLandingWithEveryWeaponPlaysToItsEnd)
{
    DevArsenal::Apply(15);
    Land();
    Time::SetTimeScale(4);
    const bool cleared = RunUntil([] { return MonsterManager::instance->waveDataSettlementList.size() > 4; }, 240);
    Time::SetTimeScale(1);
    ASSERT_TRUE(cleared) << LandingSummary();
    // At this level the chains and beams clear most monsters before a bullet or missile lands.
    EXPECT_GT(WeaponDamageSettlementManager::DamageTotal(), 0);
    ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 30));
    RunSeconds(1);
    Base::instance->Dead();
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::gameOver);
    RunSeconds(3);
    EXPECT_NE(LandingSummary().find("base life: 0/"), std::string::npos) << LandingSummary();
}

} // namespace
