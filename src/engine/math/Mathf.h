/*
 * Stateless helpers for clamping, blending, stepping and comparing numbers and angles.
 */
#pragma once

#include <algorithm>
#include <cmath>

// Scalar helpers with the game's conventions (angles in degrees unless named otherwise).
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    // std::clamp requires lo <= hi; the reverse is undefined behaviour.
    static float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
    static int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
    static float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // The equality test avoids dividing by zero. A falling range works too: from 20 to 10, 15
    // gives 0.5.
    static float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
    static float MoveTowards(float current, float target, float maxDelta)
    {
        // Landing on the target prevents overshoot: from 9 towards 10 with a step of 3 gives 10.
        if (std::fabs(target - current) <= maxDelta)
            return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // Wraps an angle into (-180, 180].
    static float DeltaAngle(float from, float to)
    {
        // fmod keeps the sign of its input: from 350 to 10 leaves -340, which becomes 20 below.
        float d = std::fmod(to - from, 360.0f);
        if (d > 180.0f)
            d -= 360.0f;
        if (d <= -180.0f)
            d += 360.0f;
        return d;
    }
    // The tolerance is absolute up to magnitude 1 and relative beyond it: about 0.01 at 1000.
    static bool Approximately(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max({1.0f, std::fabs(a), std::fabs(b)}); }
};
