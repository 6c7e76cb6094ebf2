/*
 * Places motionless monsters at measured distances from the centre, makes the fence strike, then
 * reads each monster's lost life and speed and the lightning row's total. The fence needs a
 * running wave as well as charge, and a placed monster supplies the wave. Levels are static values
 * set before the landing or before a rebuild, which is when the weapons take them up.
 */
#include "WeaponFixture.h"
#include "engine/render/LineRenderer.h"
#include "weapons/LightningFenceController.h"

#include <cmath>

namespace {

class LightningFenceTest : public WeaponFixture {
protected:
    LightningFenceController& Fence() { return *WeaponsManager::instance->lightningFenceControllerPrefab; }

    // Charges the fence to the edge and runs the step in which it strikes.
    void Strike()
    {
        Step(); // the director sees the monsters: a wave is running
        // The fence strikes at a charge of 0.5, so the charge of the next step carries it over the
        // edge.
        Fence().timer = 0.5f;
        Step();
    }
};

// The band runs from gun range - "lightningLength" to the gun range, both bounds excluded.
TEST_F(LightningFenceTest, AStrikeHitsAndSlowsEveryMonsterStrictlyInsideTheBandOnce)
{
    struct Case {
        float distance;
        bool struck;
    };
    // With a range of 4 and a length of 0.75 the band is 3.25 to 4, so the first and fifth
    // monsters stand exactly on its two edges and must be spared.
    const Case cases[] = {{3.25f, false}, {3.26f, true}, {3.6f, true}, {3.99f, true}, {4.0f, false}, {2.0f, false}};
    LandWith(false, false, true, false);
    ASSERT_FLOAT_EQ(Fence().rangeInside(), 3.25f);
    std::vector<Monster*> monsters;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The index serves as an angle in radians, which spreads the monsters around the centre
        // without changing their distances.
        const float a = static_cast<float>(i);
        monsters.push_back(&Place(Vector3(std::cos(a), 0, std::sin(a)) * cases[i].distance));
    }
    Strike();
    const float damage = DataManager::getCurrentValueByString("lightningDamage");
    int struck = 0;
    for (size_t i = 0; i < monsters.size(); ++i) {
        EXPECT_FLOAT_EQ(LifeLost(*monsters[i]), cases[i].struck ? damage : 0) << "distance " << cases[i].distance;
        EXPECT_FLOAT_EQ(monsters[i]->characterSpeed, cases[i].struck ? 0.6f : 1) << "distance " << cases[i].distance;
        struck += cases[i].struck;
    }
    // Three of the six are struck, so the row must hold three hits; a second hit on one of them
    // would show here.
    EXPECT_FLOAT_EQ(RowTotal(WeaponDamageSliderType::lightning), struck * damage);
    EXPECT_FLOAT_EQ(Fence().timer, 0);
}

TEST_F(LightningFenceTest, ABandWiderThanTheRangeCoversTheWholeFieldInView)
{
    DataManager::lightningLengthLevel = 12; // 4.95, more than the range of 4
    LandWith(false, false, true, false);
    Monster& near = Place({0.5f, 0, 0});
    Monster& edge = Place({0, 0, -3.9f});
    // At 4.5 this monster is within the length but beyond the range: the inner edge falls to -0.95
    // while the outer one stays at 4.
    Monster& outside = Place({4.5f, 0, 0});
    Strike();
    const float damage = DataManager::getCurrentValueByString("lightningDamage");
    EXPECT_FLOAT_EQ(LifeLost(near), damage);
    EXPECT_FLOAT_EQ(LifeLost(edge), damage);
    EXPECT_FLOAT_EQ(LifeLost(outside), 0);
}

TEST_F(LightningFenceTest, StrikesAtItsRateOnlyWhileAWaveRuns)
{
    LandWith(false, false, true, false);
    Fence().timer = 0;
    RunSeconds(3);
    EXPECT_GT(Fence().timer, 0.5f) << "charged between waves, and waiting";
    Monster& m = Place({3.5f, 0, 0});
    const float speed = DataManager::lightningSpeedValueFunc(0);
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(LifeLost(m), DataManager::lightningDamageValueFunc(0)) << "strikes as soon as the wave runs";
    // The second strike needs 0.5 of new charge, hence 0.5 / speed; the extra 0.1 s absorbs step
    // rounding.
    RunSeconds(0.5f / speed + 0.1f);
    EXPECT_FLOAT_EQ(LifeLost(m), 2 * DataManager::lightningDamageValueFunc(0));
}

// The ring lies on the band's inner edge about the centre, wherever the roster puts the fence,
// and follows the gun range.
TEST_F(LightningFenceTest, TheRingAndThePostFollowTheRangeAndTheBand)
{
    for (const int rangeLevel : {0, 5}) {
        DataManager::gunRangeLevel = rangeLevel;
        if (rangeLevel == 0)
            LandWith(false, false, true, false);
        else
            Rebuild();
        const float R = DataManager::gunRangeValueCurrent();
        const float L = DataManager::getCurrentValueByString("lightningLength");
        LightningFenceController& fence = Fence();
        // The post stands midway between the band's edges: 4 and 3.25 give x = -3.625.
        EXPECT_NEAR(fence.transform().localPosition.x, -(2 * R - L) / 2, 1e-5f);
        const LineRenderer& ring = *fence.lightningLine;
        ASSERT_EQ(ring.positionCount(), LightningFenceController::ringPoints);
        // Ring points are local to the fence, so they are taken to world space before their
        // distance from the centre is measured.
        for (const Vector3 p : ring.positions)
            EXPECT_NEAR(ring.transform().TransformPoint(p).magnitude(), R - L, 1e-4f) << "range level " << rangeLevel;
        EXPECT_NEAR(Vector3::Distance(ring.positions.front(), ring.positions.back()), 0, 1e-4f) << "closed";
    }
}

} // namespace
