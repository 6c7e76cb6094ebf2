/*
 * Renders the notes and drum hits of the music as separate mono buffers, built from oscillators,
 * FM and filtered noise. Each call starts from nothing and returns its own Sound, so the caller
 * decides where a note lands and how loud it is mixed. The held voices render a little more than
 * `seconds`, which leaves room for the release to ring into whatever follows.
 */
#include "soundgen/Instruments.h"

#include "soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int R = Instruments::rate;
using Mode = Filter::Mode;
} // namespace

Sound Instruments::Pad(const std::vector<int>& chord, float seconds, float cutoff, float attack)
{
    // Starts empty and grows with the first voice mixed in. Voices add up at a fixed gain, so a
    // five-note chord comes out denser than a triad.
    Sound s(R, 0);
    for (int note : chord)
        s.Mix(Synth::Unison(R, seconds + 1.2f, Wave::Saw, Constant(NoteFrequency(note)), 3, 11,
                            Adsr(attack, 0.4f, 0.8f, seconds, 1.2f)),
              0, 0.25f);
    // The cutoff swings a quarter either way: 1100 moves between 825 and 1375 Hz, one swing taking
    // about 4.8 s (2 pi / 1.3).
    return Synth::Filtered(s, Mode::LowPass, [cutoff](float t) { return cutoff * (1 + 0.25f * std::sin(1.3f * t)); }, 0.9f);
}

Sound Instruments::EPiano(float pitch, float seconds, float velocity)
{
    float f = NoteFrequency(pitch);
    float len = seconds + 0.6f;
    // Velocity counts twice, here in the modulation depth and again in the final Scale: 0.8 starts
    // at 1.44, 0.55 at 0.99, so soft notes are duller as well as quieter.
    Sound body = Synth::Fm(R, len, Constant(f), 1, [velocity](float t) { return 1.8f * velocity * std::exp(-t / 0.18f); },
                           Adsr(0.002f, 0.5f, 0.5f, seconds, 0.6f));
    Sound tine = Synth::Fm(R, 0.2f, Constant(f * 4), 3.5f, Percussive(0.001f, 0.03f), Percussive(0.001f, 0.04f));
    body.Mix(tine, 0, 0.08f);
    body.Scale(velocity);
    return body;
}

Sound Instruments::Pluck(float pitch, float velocity)
{
    float f = NoteFrequency(pitch);
    Sound s = Synth::Fm(R, 0.45f, Constant(f), 2, [](float t) { return 2.2f * std::exp(-t / 0.05f); }, Percussive(0.001f, 0.12f));
    s.Scale(velocity);
    return s;
}

Sound Instruments::SoftBass(float pitch, float seconds)
{
    float f = NoteFrequency(pitch);
    Curve env = Adsr(0.01f, 0.2f, 0.7f, seconds, 0.08f);
    Sound s = Synth::Tone(R, seconds + 0.1f, Wave::Sine, Constant(f), env);
    Sound edge = Synth::Tone(R, seconds + 0.1f, Wave::Triangle, Constant(f * 2), env);
    s.Mix(Synth::Filtered(edge, Mode::LowPass, Constant(900)), 0, 0.35f);
    return s;
}

Sound Instruments::DriveBass(float pitch, float seconds)
{
    float f = NoteFrequency(pitch);
    Curve env = Adsr(0.004f, 0.12f, 0.6f, seconds, 0.03f);
    Sound saw = Synth::Unison(R, seconds + 0.05f, Wave::Saw, Constant(f), 2, 6, env);
    // The cutoff starts at 2550 Hz and has dropped to about 1160 after 0.06 s, which gives each
    // note its bite.
    Sound s = Synth::Filtered(saw, Mode::LowPass, [](float t) { return 350 + 2200 * std::exp(-t / 0.06f); }, 1.4f);
    // Added after the filter so the sweep leaves the fundamental alone, but before the saturation
    // so both layers distort together.
    s.Mix(Synth::Tone(R, seconds + 0.05f, Wave::Sine, Constant(f), env), 0, 0.6f);
    return Synth::Saturate(s, 1.5f);
}

Sound Instruments::SoftLead(float pitch, float seconds)
{
    float f = NoteFrequency(pitch);
    // The vibrato fades in over 0.4 s, so short notes stay nearly straight; at full depth it is
    // 0.6 %, about 10 cents.
    Curve vibrato = [f](float t) { return f * (1 + 0.006f * std::min(1.0f, t / 0.4f) * std::sin(6.2832f * 5.2f * t)); };
    Curve env = Adsr(0.04f, 0.3f, 0.75f, seconds, 0.3f);
    Sound s = Synth::Tone(R, seconds + 0.3f, Wave::Triangle, vibrato, env);
    s.Mix(Synth::Tone(R, seconds + 0.3f, Wave::Sine, vibrato, env), 0, 0.6f);
    return s;
}

Sound Instruments::SawLead(float pitch, float seconds)
{
    float f = NoteFrequency(pitch);
    Curve vibrato = [f](float t) { return f * (1 + 0.007f * std::min(1.0f, t / 0.25f) * std::sin(6.2832f * 5.8f * t)); };
    Curve env = Adsr(0.008f, 0.15f, 0.7f, seconds, 0.12f);
    Sound s = Synth::Unison(R, seconds + 0.12f, Wave::Saw, vibrato, 2, 9, env);
    // Follows the same vibrato at half the frequency, so the lower octave never drifts against the
    // saws.
    s.Mix(Synth::Tone(R, seconds + 0.12f, Wave::Square, [vibrato](float t) { return vibrato(t) * 0.5f; }, env), 0, 0.25f);
    return Synth::Filtered(s, Mode::LowPass, Constant(2600), 0.9f);
}

Sound Instruments::Kick(float velocity)
{
    Sound s = Synth::Tone(R, 0.35f, Wave::Sine, Glide(160, 45, 0.07f), Percussive(0.001f, 0.16f));
    // The fixed seed makes the click identical in every kick; hits differ by velocity alone.
    s.Mix(Synth::Filtered(Synth::Noise(R, 0.01f, 501, Percussive(0.0003f, 0.002f)), Mode::LowPass, Constant(3000)), 0, 0.4f);
    s.Scale(velocity);
    return s;
}

Sound Instruments::Snare(float velocity, bool brushed, uint64_t seed)
{
    // Callers pass a fresh seed per hit, otherwise repeated hits would carry exactly the same
    // noise.
    Sound noise = Synth::Noise(R, 0.3f, seed, Percussive(brushed ? 0.006f : 0.001f, brushed ? 0.11f : 0.08f));
    Sound s = Synth::Filtered(noise, brushed ? Mode::HighPass : Mode::BandPass, Constant(brushed ? 2500.0f : 1900.0f), 0.7f);
    s.Mix(Synth::Tone(R, 0.15f, Wave::Sine, Glide(210, 170, 0.05f), Percussive(0.001f, 0.04f)), 0, brushed ? 0.2f : 0.6f);
    s.Scale(velocity);
    return s;
}

Sound Instruments::Hat(float velocity, bool open, uint64_t seed)
{
    Sound s = Synth::Filtered(Synth::Noise(R, open ? 0.3f : 0.08f, seed, Percussive(0.001f, open ? 0.1f : 0.022f)),
                              Mode::HighPass, Constant(7000));
    s.Scale(velocity);
    return s;
}

Sound Instruments::Crash(uint64_t seed)
{
    Sound s = Synth::Filtered(Synth::Noise(R, 1.6f, seed, Percussive(0.002f, 0.55f)), Mode::HighPass, Constant(4500));
    return s;
}

Sound Instruments::Bell(float pitch, float seconds)
{
    float f = NoteFrequency(pitch);
    // `seconds` sets the buffer length but not the decay, which has fixed times.
    return Synth::Fm(R, seconds, Constant(f), 3.5f, [](float t) { return 2.0f * std::exp(-t / 0.3f); }, Percussive(0.002f, 0.7f));
}
