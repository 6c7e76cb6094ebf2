/*
 * Both filters run one sample at a time and keep state between calls, so each signal needs its own
 * instance and must be fed in order.
 */
#include "soundgen/Filter.h"

#include <algorithm>
#include <cmath>

float Filter::Process(float input, Mode mode, float cutoff, float resonance)
{
    // The upper limit, 19845 Hz at a rate of 44100, keeps the angle below pi/2, where tan blows
    // up.
    float nyquistSafe = std::clamp(cutoff, 10.0f, rate * 0.45f);
    float g = std::tan(3.14159265f * nyquistSafe / rate);
    float k = 1.0f / std::max(resonance, 0.1f);
    float a1 = 1 / (1 + g * (g + k));
    float a2 = g * a1;
    float a3 = g * a2;
    float v3 = input - ic2;
    float v1 = a1 * ic1 + a2 * v3;
    float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (mode) {
    case Mode::LowPass:
        return v2;
    case Mode::BandPass:
        return v1;
    case Mode::HighPass:
        return input - k * v1 - v2;
    }
    return v2;
}

float DcBlocker::Process(float input)
{
    float out = input - lastIn + 0.995f * lastOut;
    lastIn = input;
    lastOut = out;
    return out;
}
