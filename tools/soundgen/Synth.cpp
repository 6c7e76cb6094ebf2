/*
 * Renders voices sample by sample: each generator evaluates its curves at i / rate seconds,
 * multiplies wave by amplitude and finishes through Ended. Filtered, Saturate and Shaped instead
 * take a finished sound and return a changed copy, so they can be chained without touching their
 * input. The curve functions return closures that hold their parameters by value, so a curve
 * outlives the call that built it.
 */
#include "soundgen/Synth.h"

#include "soundgen/Noise.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float twoPi = 6.28318530718f;

// Every voice ends with a short fade, so a cut-off decay never clicks.
Sound Ended(Sound s)
{
    // Capped at a quarter of the length, so a 20 ms sound fades over 5 ms rather than 10.
    s.FadeOut(std::min(0.01f, s.Seconds() / 4));
    return s;
}

} // namespace

Sound Synth::Tone(int rate, float seconds, Wave wave, const Curve& frequency, const Curve& amplitude)
{
    Sound out(rate, seconds);
    Oscillator osc(rate);
    for (size_t i = 0; i < out.Frames(); ++i) {
        float t = static_cast<float>(i) / rate;
        out.samples[i] = osc.Next(wave, frequency(t)) * amplitude(t);
    }
    return Ended(std::move(out));
}

Sound Synth::Unison(int rate, float seconds, Wave wave, const Curve& frequency, int voices, float detuneCents,
                    const Curve& amplitude)
{
    Sound out(rate, seconds);
    std::vector<Oscillator> oscs;
    std::vector<float> ratios;
    for (int v = 0; v < voices; ++v) {
        // Spreads the voices evenly from -1 to 1: three voices at 10 cents are tuned to -10, 0 and
        // +10. A single voice takes 0, which also avoids dividing by voices - 1.
        float spread = voices == 1 ? 0 : (2.0f * v / (voices - 1) - 1);
        // Staggered start phases keep the copies from beginning in step and piling up into one
        // peak. Values above 1 are fine because Next wraps them.
        oscs.emplace_back(rate, 0.37f * v);
        ratios.push_back(std::pow(2.0f, spread * detuneCents / 1200.0f));
    }
    // Signals out of step add in power rather than amplitude, so dividing by the square root keeps
    // the loudness about level as voices are added.
    float norm = 1.0f / std::sqrt(static_cast<float>(voices));
    for (size_t i = 0; i < out.Frames(); ++i) {
        float t = static_cast<float>(i) / rate;
        float f = frequency(t);
        float sum = 0;
        for (size_t v = 0; v < oscs.size(); ++v)
            sum += oscs[v].Next(wave, f * ratios[v]);
        out.samples[i] = sum * norm * amplitude(t);
    }
    return Ended(std::move(out));
}

Sound Synth::Fm(int rate, float seconds, const Curve& carrier, float ratio, const Curve& index, const Curve& amplitude)
{
    Sound out(rate, seconds);
    Oscillator car(rate);
    Oscillator mod(rate);
    for (size_t i = 0; i < out.Frames(); ++i) {
        float t = static_cast<float>(i) / rate;
        float f = carrier(t);
        // The index is in radians and the oscillator takes its phase offset in cycles, hence the
        // division by 2π.
        float m = mod.Next(Wave::Sine, f * ratio) * index(t) / twoPi;
        out.samples[i] = car.Next(Wave::Sine, f, m) * amplitude(t);
    }
    return Ended(std::move(out));
}

// The same seed and length give the same noise. Inside Synth the method's name hides the generator
// class, so the class needs its leading ::.
Sound Synth::Noise(int rate, float seconds, uint64_t seed, const Curve& amplitude)
{
    Sound out(rate, seconds);
    ::Noise noise(seed);
    for (size_t i = 0; i < out.Frames(); ++i)
        out.samples[i] = noise.Next() * amplitude(static_cast<float>(i) / rate);
    return Ended(std::move(out));
}

// Phase comes straight from t, which works because each partial has a fixed frequency. Every decay
// must be above zero.
Sound Synth::Struck(int rate, float seconds, const std::vector<Partial>& partials)
{
    Sound out(rate, seconds);
    for (size_t i = 0; i < out.Frames(); ++i) {
        float t = static_cast<float>(i) / rate;
        float sum = 0;
        for (const Partial& p : partials)
            sum += std::sin(twoPi * p.frequency * t) * std::exp(-t / p.decay) * p.gain;
        // A 1 ms rise keeps the strike from clicking.
        out.samples[i] = sum * std::min(1.0f, t * 1000);
    }
    return Ended(std::move(out));
}

Sound Synth::Filtered(const Sound& in, Filter::Mode mode, const Curve& cutoff, float resonance)
{
    Sound out = in;
    Filter filter(in.rate);
    for (size_t i = 0; i < out.Frames(); ++i)
        out.samples[i] = filter.Process(in.samples[i], mode, cutoff(static_cast<float>(i) / in.rate), resonance);
    return out;
}

Sound Synth::Saturate(const Sound& in, float drive)
{
    Sound out = in;
    out.NormalizePeak(1);
    // Dividing by tanh(drive) brings the peak of 1 back to 1 after clipping. The drive must not be
    // zero.
    float norm = 1.0f / std::tanh(drive);
    for (float& s : out.samples)
        s = std::tanh(s * drive) * norm;
    return out;
}

Sound Synth::Shaped(const Sound& in, const Curve& amplitude)
{
    Sound out = in;
    for (size_t i = 0; i < out.Frames(); ++i)
        out.samples[i] *= amplitude(static_cast<float>(i) / in.rate);
    return out;
}

Curve Constant(float value)
{
    return [value](float) { return value; };
}

// With an attack of 0 the first branch isn't taken, so the curve starts at 1 with no division by
// zero.
Curve Percussive(float attack, float decay)
{
    return [attack, decay](float t) {
        if (t < attack)
            return t / attack;
        return std::exp(-(t - attack) / decay);
    };
}

Curve Adsr(float attack, float decay, float sustain, float releaseAt, float release)
{
    return [=](float t) {
        float level;
        if (t < attack)
            level = t / attack;
        else if (t < attack + decay)
            level = 1 - (1 - sustain) * (t - attack) / decay;
        else
            level = sustain;
        // The release scales whatever level is current, so it also works if it starts during
        // attack or decay. With sustain 0.6 and release 0.2 s, the level 0.1 s after releaseAt is
        // 0.3.
        if (t > releaseAt)
            level *= std::max(0.0f, 1 - (t - releaseAt) / release);
        return level;
    };
}

Curve Glide(float from, float to, float seconds)
{
    return [=](float t) {
        float x = std::clamp(t / seconds, 0.0f, 1.0f);
        // Equal times give equal ratios, which sounds like an even slide: 200 to 800 over 1 s
        // passes 400 at 0.5 s. Both ends must be nonzero with the same sign, and the duration
        // above zero.
        return from * std::pow(to / from, x);
    };
}

Curve Vibrato(Curve base, float rate, float depth)
{
    return [=](float t) { return base(t) * (1 + depth * std::sin(twoPi * rate * t)); };
}
