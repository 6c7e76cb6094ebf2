/*
 * The helpers all draw from NextUInt, a single shared sequence, so the order of calls decides the
 * results.
 */
#include "engine/core/Random.h"

void Random::InitState(uint64_t seed)
{
    state = 0;
    // The increment must be odd for the generator to reach its full period.
    increment = (seed << 1u) | 1u;
    NextUInt();
    state += seed ^ 0x853c49e6748fea9bULL;
    NextUInt();
}

uint32_t Random::NextUInt()
{
    uint64_t old = state;
    state = old * 6364136223846793005ULL + increment;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::value()
{
    // 24 bits map exactly onto the floats of [0, 1].
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max)
{
    return min + (max - min) * value();
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // The 64-bit product scales the draw without a division: a draw of 2147483648 with span 6
    // gives 3.
    auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(NextUInt()) * span) >> 32));
}

Vector3 Random::insideUnitSphere()
{
    // Points outside are redrawn rather than scaled, which keeps the density even; the number of
    // draws varies.
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f)
            return p;
    }
}

Vector2 Random::insideUnitCircle()
{
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f)
            return p;
    }
}
