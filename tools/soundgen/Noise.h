#pragma once

#include <cstdint>

// A seeded white-noise source (xorshift), so every run writes the same files.
class Noise {
public:
    explicit Noise(uint64_t seed) : state(seed * 2654435761u + 0x9E3779B97F4A7C15ull) {}

    // Uniform in [-1, 1].
    float Next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<float>((state >> 11) * (1.0 / 9007199254740992.0)) * 2 - 1;
    }
    // Uniform in [0, 1].
    float Unit() { return Next() * 0.5f + 0.5f; }

private:
    uint64_t state;
};
