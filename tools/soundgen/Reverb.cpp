/*
 * Adds space to a sound by feeding it through delay lines. Process sums the damped parallel combs,
 * then passes the sum through the allpasses in series, and Apply runs it over a whole sound plus a
 * tail. The lines keep their contents between calls, so a second Apply starts with whatever still
 * rings from the first. Echo shares none of this state.
 */
#include "soundgen/Reverb.h"

#include "soundgen/Filter.h"

#include <cmath>

namespace {
// Freeverb's tunings (at 44.1 kHz), scaled to the rate.
constexpr int combTunings[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int allpassTunings[] = {556, 441, 341, 225};
} // namespace

Reverb::Reverb(int sampleRate, float roomSize, float damp)
    : rate(sampleRate), feedback(0.7f + 0.28f * roomSize), damping(damp)
{
    // At 22050 Hz the scale is 0.5, so the 1116-sample comb becomes 558 and its delay in seconds
    // stays the same.
    float scale = rate / 44100.0f;
    for (int t : combTunings) {
        Line line;
        line.buffer.assign(static_cast<size_t>(t * scale), 0.0f);
        combs.push_back(line);
    }
    for (int t : allpassTunings) {
        Line line;
        line.buffer.assign(static_cast<size_t>(t * scale), 0.0f);
        allpasses.push_back(line);
    }
}

float Reverb::Process(float input)
{
    float in = input * 0.015f;
    float out = 0;
    for (Line& c : combs) {
        float y = c.buffer[c.index];
        // A one-pole low-pass inside the feedback loop, so high frequencies die out sooner than
        // low ones.
        c.store = y * (1 - damping) + c.store * damping;
        c.buffer[c.index] = in + c.store * feedback;
        c.index = (c.index + 1) % c.buffer.size();
        out += y;
    }
    for (Line& a : allpasses) {
        float y = a.buffer[a.index];
        a.buffer[a.index] = out + y * 0.5f;
        a.index = (a.index + 1) % a.buffer.size();
        out = y - out;
    }
    return out;
}

Sound Reverb::Apply(const Sound& dry, float tailSeconds)
{
    Sound wet(dry.rate, dry.Seconds() + tailSeconds);
    for (size_t i = 0; i < wet.Frames(); ++i)
        wet.samples[i] = Process(i < dry.Frames() ? dry.samples[i] : 0.0f);
    return wet;
}

Sound Echo(const Sound& dry, float delaySeconds, float feedback, int repeats)
{
    Sound out(dry.rate, 0);
    out.Mix(dry, 0);
    Sound repeat = dry;
    float gain = 1;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        // The copy is filtered in place, so repeat 3 has been darkened three times. With feedback
        // 0.5 the gains run 0.5, 0.25, 0.125.
        Filter darker(dry.rate);
        for (float& s : repeat.samples)
            s = darker.Process(s, Filter::Mode::LowPass, 5000.0f);
        out.Mix(repeat, delaySeconds * r, gain);
    }
    return out;
}
