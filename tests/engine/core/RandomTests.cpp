/*
 * Checks that the random generator repeats itself from a seed, keeps to its ranges and spreads
 * over them. The generator's state is shared by all callers, so each test seeds it first and does
 * not depend on which tests ran before. The bounds must hold for every draw, while the spread
 * checks rely on many draws from a fixed seed.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<uint32_t> Draw(uint64_t seed, int count)
{
    Random::InitState(seed);
    std::vector<uint32_t> out;
    for (int i = 0; i < count; ++i)
        out.push_back(Random::NextUInt());
    return out;
}

TEST(Random, TheSameSeedGivesTheSameSequence)
{
    EXPECT_EQ(Draw(42, 200), Draw(42, 200));
    EXPECT_NE(Draw(42, 200), Draw(43, 200));
    EXPECT_NE(Draw(0, 200), Draw(1, 200));
    Random::InitState(7);
    float a = Random::value();
    Vector3 p = Random::insideUnitSphere();
    int i = Random::Range(0, 100);
    // Reseeding rewinds the one stream behind all three kinds of draw, so the calls below must
    // come in the same order as above.
    Random::InitState(7);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::insideUnitSphere(), p);
    EXPECT_EQ(Random::Range(0, 100), i);
}

struct IntRange {
    int min, max;
    std::set<int> possible; // every value must show up in enough draws
};

TEST(Random, IntegerRangesIncludeMinAndExcludeMax)
{
    const IntRange cases[] = {
        {0, 3, {0, 1, 2}},
        {-2, 2, {-2, -1, 0, 1}},
        {5, 6, {5}},
        {7, 7, {7}}, // empty range: min
        {9, 4, {9}}, // reversed: min
    };
    Random::InitState(11);
    for (const IntRange& c : cases) {
        std::set<int> seen;
        for (int n = 0; n < 2000; ++n)
            seen.insert(Random::Range(c.min, c.max));
        EXPECT_EQ(seen, c.possible) << "Range(" << c.min << ", " << c.max << ")";
    }
    for (int n = 0; n < 1000; ++n) {
        // The widest span, 4294967295, does not fit in an int, so a width worked out in signed
        // arithmetic would overflow here.
        int v = Random::Range(-2147483647 - 1, 2147483647);
        EXPECT_LT(v, 2147483647);
    }
}

TEST(Random, FloatsStayInsideTheirClosedRange)
{
    Random::InitState(12);
    // Each starts at the opposite end, so the draws have to pull both across the range.
    float lowest = 1, highest = 0;
    for (int n = 0; n < 20000; ++n) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float r = Random::Range(-3.5f, 2.0f);
        ASSERT_GE(r, -3.5f);
        ASSERT_LE(r, 2.0f);
    }
    // About 20 of 20000 even draws should fall below 0.001, and as many above 0.999.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, PointsInsideTheUnitSphereFillItsEveryOctant)
{
    Random::InitState(13);
    std::set<int> octants;
    Vector3 sum;
    const int count = 4000;
    for (int n = 0; n < count; ++n) {
        Vector3 p = Random::insideUnitSphere();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        // Packs the three signs into a number from 0 to 7: positive x, negative y and positive z
        // give 1 + 0 + 4 = 5.
        octants.insert((p.x > 0) + 2 * (p.y > 0) + 4 * (p.z > 0));
        sum += p;
    }
    EXPECT_EQ(octants.size(), 8u);
    EXPECT_LT((sum / count).magnitude(), 0.05f);
    Vector2 c = Random::insideUnitCircle();
    EXPECT_LE(c.x * c.x + c.y * c.y, 1.0f);
}

}
