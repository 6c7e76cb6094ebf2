#pragma once

#include "soundgen/Filter.h"
#include "soundgen/Oscillator.h"
#include "soundgen/Sound.h"

#include <cstdint>
#include <functional>
#include <vector>

// A value that changes over a sound's time, in seconds from its start.
using Curve = std::function<float(float seconds)>;

// Building blocks of every effect and instrument: each renders one voice into a new Sound.
class Synth {
public:
    struct Partial {
        float frequency;
        float decay; // seconds to fall by 1/e
        float gain;
    };

    static Sound Tone(int rate, float seconds, Wave wave, const Curve& frequency, const Curve& amplitude);
    // Detuned copies of one wave (a "supersaw" for pads and horns).
    static Sound Unison(int rate, float seconds, Wave wave, const Curve& frequency, int voices, float detuneCents,
                        const Curve& amplitude);
    // Two-operator FM: a sine carrier whose phase is driven by a sine at carrier × ratio.
    static Sound Fm(int rate, float seconds, const Curve& carrier, float ratio, const Curve& index, const Curve& amplitude);
    static Sound Noise(int rate, float seconds, uint64_t seed, const Curve& amplitude);
    // Struck-object resonances: a sum of decaying sines.
    static Sound Struck(int rate, float seconds, const std::vector<Partial>& partials);

    static Sound Filtered(const Sound& in, Filter::Mode mode, const Curve& cutoff, float resonance = 0.707f);
    // Soft clipping for grit and loudness, applied to the sound normalised to a peak of 1;
    // `drive` 1 is barely audible, 3 is crunchy. The result peaks at 1.
    static Sound Saturate(const Sound& in, float drive);
    // Multiplies by an amplitude curve.
    static Sound Shaped(const Sound& in, const Curve& amplitude);
};

// Envelopes and glides.
Curve Constant(float value);
// Rises linearly over `attack`, then decays exponentially (1/e per `decay` seconds).
Curve Percussive(float attack, float decay);
// Attack, decay to `sustain`, held until `release` starts at `releaseAt`, linear release.
Curve Adsr(float attack, float decay, float sustain, float releaseAt, float release);
// Exponential glide from `from` to `to` over `seconds`, then holds `to`.
Curve Glide(float from, float to, float seconds);
// A base curve with a sine wobble of `depth` (as a fraction) at `rate` Hz.
Curve Vibrato(Curve base, float rate, float depth);
