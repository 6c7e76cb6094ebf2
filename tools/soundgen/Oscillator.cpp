/*
 * Produces one sample per call from a phase counted in cycles: Next reads the wave at the stored
 * phase plus the offset, then advances the phase by frequency / rate. The pitch can therefore
 * change between calls without a jump.
 */
#include "soundgen/Oscillator.h"

#include <cmath>

namespace {

constexpr float twoPi = 6.28318530718f;

// Corrects one sample either side of a jump at t = 0. For the saw, the values 1 before and -1
// after both become 0 at the wrap itself.
float PolyBlep(float t, float dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

float Wrap(float x)
{
    return x - std::floor(x);
}

} // namespace

float Oscillator::Next(Wave wave, float frequency, float phaseOffset)
{
    float dt = frequency / rate;
    float p = Wrap(phase + phaseOffset);
    float out = 0;
    switch (wave) {
    case Wave::Sine:
        out = std::sin(twoPi * p);
        break;
    case Wave::Saw:
        out = 2 * p - 1 - PolyBlep(p, dt);
        break;
    case Wave::Square:
        out = (p < 0.5f ? 1.0f : -1.0f) + PolyBlep(p, dt) - PolyBlep(Wrap(p + 0.5f), dt);
        break;
    case Wave::Triangle: {
        // A leaky integral of the band-limited square.
        float square = (p < 0.5f ? 1.0f : -1.0f) + PolyBlep(p, dt) - PolyBlep(Wrap(p + 0.5f), dt);
        // The small leak lets any constant offset in the running sum die away.
        triangleState = dt * square * 4 + (1 - 0.001f) * triangleState;
        out = triangleState;
        break;
    }
    }
    phase = Wrap(phase + dt);
    return out;
}

float NoteFrequency(float midiNote)
{
    return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f);
}
