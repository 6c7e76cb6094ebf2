#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// `a + b`, held at the limits of a 32-bit counter instead of wrapping round.
inline int32_t SaturatingAdd(int32_t a, int64_t b)
{
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    // b itself is clamped first, so the sum below cannot overflow 64 bits.
    const int64_t sum = int64_t{a} + std::clamp(b, 2 * low, 2 * high);
    return static_cast<int32_t>(std::clamp(sum, low, high));
}
