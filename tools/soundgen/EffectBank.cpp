/*
 * Synthesises the game's sound effects from code alone and returns them with their paths and
 * descriptions. Each recipe layers tones, FM bells and filtered noise into one Sound, may add a
 * hall or saturation, and hands the result to Finish, which must come last because it sets the
 * length and the level. The looping engine is the exception: it levels itself, since Finish would
 * spoil its seam. Recipes share helpers but no state, and their noise and random timing come from
 * fixed seeds, so a seed is as much a part of a sound as its pitch.
 */
#include "soundgen/EffectBank.h"

#include "soundgen/Noise.h"
#include "soundgen/Reverb.h"
#include "soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace {

// One rate for everything made here, so that parts line up frame for frame when they are mixed.
constexpr int R = EffectBank::rate;
using Mode = Filter::Mode;

// Loudness targets, as the RMS of the loudest 100 ms: frequent, small sounds sit low so that
// dozens of them don't bury the music; explosions get the most room.
constexpr float quiet = 0.07f;
// The targets climb in steps of about 3 dB, with a smaller last step of about 2.3 dB, so moving an
// effect one name up or down is a modest change.
constexpr float soft = 0.1f;
constexpr float medium = 0.14f;
constexpr float loud = 0.2f;
constexpr float loudest = 0.26f;
// Every effect peaks at or below -1 dBFS, whatever its loudness.
constexpr float ceiling = 0.89f;
// Seconds, measured by Finish after silence is trimmed.
constexpr float longest = 1.5f;

// Masters a finished recipe: trims it, caps its length, softens its start, then sets its level.
// The level is measured last, because the trim and the fades change both the RMS and the peak.
Sound Finish(Sound s, float loudness)
{
    s.TrimSilence();
    if (s.Seconds() > longest) {
        // A plain cut would end in a click, so the shortened sound is faded over its last quarter
        // second.
        s.samples.resize(s.FrameAt(longest));
        s.FadeOut(0.25f);
    }
    s.FadeIn(0.001f);
    float rms = s.MaxWindowRms(0.1f);
    // The smaller gain wins, so a spiky sound stays under the ceiling and misses its loudness
    // target. With RMS 0.05, peak 0.4 and target 0.2, loudness asks for 4 but the ceiling allows
    // 2.225, leaving an RMS of about 0.11. A silent sound is left alone, which avoids dividing by
    // zero.
    if (rms > 0)
        s.Scale(std::min(loudness / rms, ceiling / s.Peak()));
    return s;
}

// Adds a hall behind a sound. The dry signal is mixed in after the scaling, so `wet` sets only the
// hall's level: 0.25 scales the hall by 0.75 and leaves the dry part at full level. `tail` is the
// extra time in seconds for the hall to ring.
Sound WithReverb(const Sound& dry, float room, float wet, float tail)
{
    Reverb reverb(dry.rate, room, 0.4f);
    Sound out = reverb.Apply(dry, tail);
    out.Scale(wet * 3);
    out.Mix(dry, 0);
    return out;
}

// A decaying tone whose phase is bent by a second sine: bells, tines, chimes.
Sound Bell(float frequency, float seconds, float ratio, float brightness, float decay)
{
    // The bending dies away faster than the tone: with a decay of 0.3 its time constant is 0.12 s.
    // Each bell therefore starts bright and mellows to a purer note as it rings.
    return Synth::Fm(R, seconds, Constant(frequency), ratio,
                     [=](float t) { return brightness * std::exp(-t / (decay * 0.4f)); }, Percussive(0.002f, decay));
}

// The bending lasts only about 20 ms, which gives a small tick at the front, while the tone's own
// decay follows the length: 0.07 s gives about 0.023 s.
Sound Blip(float frequency, float seconds)
{
    return Synth::Fm(R, seconds, Constant(frequency), 2, Percussive(0.001f, 0.02f), Percussive(0.002f, seconds / 3));
}

// Random crackle: short noise bursts at random moments, densest at the start.
Sound Crackle(float seconds, float density, uint64_t seed)
{
    Noise rng(seed);
    Sound out(R, seconds);
    // One grain is made and reused at varying gain, which is cheaper than new noise for each
    // burst. It takes the next seed so that its noise does not follow the numbers that choose the
    // moments.
    Sound grain = Synth::Noise(R, 0.006f, seed + 1, Percussive(0.0003f, 0.0015f));
    for (float t = 0; t < seconds; t += 0.002f) {
        // `density` is the burst rate per second at the start, turned into a chance per 2 ms step:
        // 40 gives 0.08. The rate then decays, so 0.66 s of crackle at density 40 holds about ten
        // bursts.
        float chance = density * 0.002f * std::exp(-t / (seconds * 0.4f));
        if (rng.Unit() < chance)
            out.Mix(grain, t, 0.3f + 0.7f * rng.Unit());
    }
    return Synth::Filtered(out, Mode::HighPass, Constant(1500));
}

// Three layers: noise whose low-pass closes from `brightness` to 150 Hz, a sine thump falling to
// 40% of `sub` (95 Hz drops to 38), and crackle. `body` sets how long the boom lasts, and the
// thump outlasts the noise by a fifth. The crackle uses `seed` + 7 and `seed` + 8. The result is
// not levelled, so callers can layer it before Finish.
Sound Explosion(float seconds, float brightness, float body, float sub, uint64_t seed)
{
    Sound noise = Synth::Noise(R, seconds, seed, Percussive(0.003f, body));
    Sound s = Synth::Filtered(noise, Mode::LowPass, Glide(brightness, 150, seconds * 0.7f), 0.9f);
    Sound thump = Synth::Tone(R, seconds, Wave::Sine, Glide(sub, sub * 0.4f, 0.45f), Percussive(0.002f, body * 1.2f));
    s.Mix(thump, 0, 0.9f);
    s.Mix(Crackle(seconds * 0.6f, 40, seed + 7), 0.02f, 0.5f);
    return Synth::Saturate(s, 1.6f);
}

// Electric arc: noise gated into irregular bursts through a bright band, with mains-like buzz.
Sound Zap(float seconds, float band, float buzz, uint64_t seed)
{
    Noise rng(seed);
    // One gate level per millisecond, plus one: 0.25 s gives 251 entries. A little under half of
    // them are closed, and the open ones vary from 0.2 to 1, which makes the arc stutter.
    std::vector<float> gate(static_cast<size_t>(seconds * 1000) + 1);
    for (float& g : gate)
        g = rng.Unit() < 0.55f ? 0.2f + 0.8f * rng.Unit() : 0.0f;
    // The table is captured by value, so the curve carries its own copy. Each level holds for a
    // whole millisecond with no smoothing, and the hard steps are part of the crackle.
    Curve gated = [gate, seconds](float t) {
        // The second factor is a half-millisecond attack: it reaches 1 at t = 0.0005.
        float envelope = std::exp(-t / (seconds * 0.35f)) * std::min(1.0f, t * 2000);
        // The index is clamped so that a time at or just past the end reads the last gate.
        return gate[std::min(gate.size() - 1, static_cast<size_t>(t * 1000))] * envelope;
    };
    Sound arc = Synth::Filtered(Synth::Noise(R, seconds, seed + 3, gated), Mode::BandPass, Constant(band), 0.9f);
    // The buzz is not gated, so it carries on through the gaps and holds the bursts together as
    // one arc.
    Sound hum = Synth::Tone(R, seconds, Wave::Saw, Vibrato(Constant(buzz), 37, 0.05f), Percussive(0.002f, seconds * 0.3f));
    arc.Mix(Synth::Filtered(hum, Mode::LowPass, Constant(2500)), 0, 0.35f);
    arc.FadeOut(seconds * 0.3f);
    return arc;
}

// Band-passed noise that swells for 40% of its length. The release starts at 60% and takes the
// remaining 40%, so it ends with the sound at any length. The band moves from `from` to `to`, so
// swapping them turns a rising whoosh into a falling one.
Sound Whoosh(float seconds, float from, float to, uint64_t seed)
{
    Sound noise = Synth::Noise(R, seconds, seed, Adsr(seconds * 0.4f, seconds * 0.2f, 0.6f, seconds * 0.6f, seconds * 0.4f));
    return Synth::Filtered(noise, Mode::BandPass, Glide(from, to, seconds * 0.9f), 1.8f);
}

// The triangle sits an octave below the blip, 523.25 Hz under 1046.5, and adds body without a
// second attack.
Sound Dialogue()
{
    Sound s = Blip(1046.5f, 0.07f);
    s.Mix(Synth::Tone(R, 0.07f, Wave::Triangle, Constant(523.25f), Percussive(0.002f, 0.02f)), 0, 0.3f);
    return Finish(s, quiet);
}

Sound ChildShipSlowDown()
{
    float len = 1.3f;
    // Release start and release time add up to `len` (0.85 + 0.45 = 1.3). All three layers share
    // this envelope, so they brake as one; change `len` and these two values need changing with
    // it.
    Curve env = Adsr(0.05f, 0.3f, 0.7f, 0.85f, 0.45f);
    Sound hiss = Synth::Filtered(Synth::Noise(R, len, 11, env), Mode::BandPass, Glide(2600, 380, 1.2f), 1.2f);
    Sound rumble = Synth::Filtered(Synth::Noise(R, len, 12, env), Mode::LowPass, Constant(180));
    Sound spin = Synth::Filtered(Synth::Unison(R, len, Wave::Saw, Glide(220, 65, 1.2f), 3, 18, env), Mode::LowPass,
                                 Constant(700));
    hiss.Mix(rumble, 0, 1.6f);
    hiss.Mix(spin, 0, 0.3f);
    return Finish(hiss, medium);
}

Sound Gold()
{
    Sound first = Synth::Tone(R, 0.08f, Wave::Square, Constant(987.77f), Adsr(0.002f, 0.02f, 0.7f, 0.07f, 0.01f));
    Sound second = Synth::Tone(R, 0.4f, Wave::Square, Constant(1318.5f), Percussive(0.002f, 0.11f));
    // Starts with no frames and grows as parts are mixed in, so the last part to end sets the
    // length.
    Sound s(R, 0);
    s.Mix(Synth::Filtered(first, Mode::LowPass, Constant(4500)), 0);
    // The second note enters 5 ms before the first one ends, so the chime has no gap. The bell
    // comes in with it, an octave higher.
    s.Mix(Synth::Filtered(second, Mode::LowPass, Constant(4500)), 0.075f);
    s.Mix(Bell(2637, 0.35f, 2, 1.2f, 0.1f), 0.075f, 0.3f);
    return Finish(s, soft);
}

Sound Diamond()
{
    Sound s(R, 0);
    const float notes[] = {1318.5f, 1975.5f, 2637.0f, 3322.4f};
    // Notes start 45 ms apart and overlap, each a little weaker than the last: gains 1, 0.88,
    // 0.76, 0.64. The noise shimmer at 0.12 s arrives just before the top note at 0.135 s.
    for (int i = 0; i < 4; ++i)
        s.Mix(Bell(notes[i], 0.5f, 3.5f, 1.6f, 0.16f), i * 0.045f, 1.0f - i * 0.12f);
    s.Mix(Synth::Filtered(Synth::Noise(R, 0.3f, 21, Percussive(0.02f, 0.06f)), Mode::HighPass, Constant(7000)), 0.12f, 0.2f);
    return Finish(WithReverb(s, 0.5f, 0.25f, 0.3f), soft);
}

Sound FighterPlane()
{
    float len = 1.5f;
    // A squared half sine: zero at both ends and 1 at the midpoint, 0.75 s, so the jet needs no
    // separate fades. The clamp stops the sine from going past its half turn.
    Curve swell = [len](float t) {
        float x = std::sin(3.14159f * std::min(t / len, 1.0f));
        return x * x;
    };
    // The band follows the same half turn as the swell, from 900 Hz up to 3500 and back, so the
    // jet is brightest when it is loudest. The whine falls all the way through instead, which is
    // what suggests something passing by.
    Sound jet = Synth::Filtered(Synth::Noise(R, len, 31, swell), Mode::BandPass,
                                [len](float t) { return 900 + 2600 * std::sin(3.14159f * std::min(t / len, 1.0f)); }, 1.1f);
    Sound whine = Synth::Unison(R, len, Wave::Saw, Glide(660, 410, len), 2, 8, swell);
    jet.Mix(Synth::Filtered(whine, Mode::LowPass, Constant(2200)), 0, 0.18f);
    Sound rumble = Synth::Filtered(Synth::Noise(R, len, 32, swell), Mode::LowPass, Constant(250));
    jet.Mix(rumble, 0, 0.8f);
    return Finish(jet, medium);
}

Sound RootContainer()
{
    // Each triple gives a partial's frequency, decay in seconds and strength. Both partials are
    // gone within a few hundredths of a second, leaving the longer 659.25 Hz ping to give the tick
    // a pitch.
    Sound s = Synth::Struck(R, 0.15f, {{1800, 0.015f, 0.6f}, {3100, 0.01f, 0.3f}});
    s.Mix(Synth::Tone(R, 0.15f, Wave::Sine, Constant(659.25f), Percussive(0.002f, 0.045f)), 0, 0.8f);
    return Finish(s, soft);
}

Sound ButtonClick()
{
    Sound s = Synth::Struck(R, 0.06f, {{2400, 0.008f, 0.6f}, {4100, 0.005f, 0.3f}});
    // Ten milliseconds of high noise sharpen the attack; the two partials alone would sound more
    // like a tap.
    s.Mix(Synth::Filtered(Synth::Noise(R, 0.01f, 41, Percussive(0.0003f, 0.002f)), Mode::HighPass, Constant(3000)), 0, 0.5f);
    return Finish(s, soft);
}

Sound UpgradeCompleted()
{
    Sound s(R, 0);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i) {
        // The last note gets twice the length and about twice the decay, so the arpeggio comes to
        // rest on it. It starts at 0.195 s, and the sparkle at 0.2 s lands on it.
        float length = i == 3 ? 0.7f : 0.35f;
        s.Mix(Bell(notes[i], length, 1, 2.5f, i == 3 ? 0.25f : 0.12f), i * 0.065f, 0.8f);
        // A quiet bell an octave higher with a fast decay adds the metallic edge of a struck tine
        // to each note.
        s.Mix(Bell(notes[i] * 2, length, 3.5f, 0.8f, 0.08f), i * 0.065f, 0.15f);
    }
    s.Mix(Synth::Filtered(Synth::Noise(R, 0.3f, 51, Percussive(0.01f, 0.08f)), Mode::HighPass, Constant(6500)), 0.2f, 0.15f);
    return Finish(WithReverb(s, 0.5f, 0.3f, 0.35f), medium);
}

Sound UpgradeFail()
{
    Sound s(R, 0);
    s.Mix(Synth::Tone(R, 0.11f, Wave::Square, Constant(233.08f), Adsr(0.003f, 0.03f, 0.8f, 0.09f, 0.02f)), 0);
    // The first note ends at 0.11 s and this one starts at 0.13 s; the 20 ms gap keeps them apart
    // as two refusals rather than a slide.
    s.Mix(Synth::Tone(R, 0.22f, Wave::Square, Constant(185.0f), Adsr(0.003f, 0.05f, 0.8f, 0.17f, 0.05f)), 0.13f);
    return Finish(Synth::Filtered(s, Mode::LowPass, Constant(1400)), soft);
}

// A faint sine follows the noise band at a quarter of its frequency, 125 Hz to 1000 Hz for a sweep
// from 500 to 4000. It gives the whoosh a direction that is easier to hear.
Sound PanelSweep(float from, float to, uint64_t seed)
{
    Sound s = Whoosh(0.28f, from, to, seed);
    s.Mix(Synth::Tone(R, 0.25f, Wave::Sine, Glide(from * 0.25f, to * 0.25f, 0.22f), Adsr(0.03f, 0.1f, 0.5f, 0.15f, 0.1f)), 0, 0.15f);
    return Finish(s, soft);
}

// Every tone is tied to `pitch`, so one number makes a variant: at 320 the gloop falls from 320 to
// 80 Hz and the squeal from 832 to 352. The splat's filter is fixed, and only its noise changes
// with `seed`.
Sound MonsterDeadBody(float pitch, uint64_t seed)
{
    float len = 0.55f;
    Sound gloop = Synth::Tone(R, len, Wave::Sine, Glide(pitch, pitch * 0.25f, 0.3f), Percussive(0.003f, 0.12f));
    Sound splat = Synth::Filtered(Synth::Noise(R, len, seed, Percussive(0.002f, 0.06f)), Mode::LowPass,
                                  Glide(3200, 300, 0.2f), 1.3f);
    Sound squeal = Synth::Fm(R, len, Vibrato(Glide(pitch * 2.6f, pitch * 1.1f, 0.25f), 23, 0.04f), 1.5f, Constant(1.5f),
                             Percussive(0.01f, 0.07f));
    gloop.Mix(splat, 0, 0.8f);
    gloop.Mix(squeal, 0.01f, 0.3f);
    // The game plays a death at half the effect volume: mastered loud, it still clears the music.
    return Finish(gloop, loud);
}

Sound BaseHitted(float pitch, uint64_t seed)
{
    float len = 0.75f;
    // The multiples of `pitch` are not whole numbers, so the ear hears metal rather than a note.
    // Higher partials are weaker and die sooner, from 0.25 s at the bottom to 0.03 s at the top,
    // as in a struck plate.
    Sound metal = Synth::Struck(R, len,
                                {{pitch, 0.25f, 1.0f}, {pitch * 2.32f, 0.16f, 0.7f}, {pitch * 4.25f, 0.09f, 0.5f},
                                 {pitch * 6.63f, 0.05f, 0.35f}, {pitch * 9.38f, 0.03f, 0.2f}});
    Sound thump = Synth::Tone(R, len, Wave::Sine, Glide(120, 48, 0.15f), Percussive(0.002f, 0.11f));
    Sound crack = Synth::Filtered(Synth::Noise(R, 0.1f, seed, Percussive(0.0005f, 0.025f)), Mode::HighPass, Constant(1500));
    metal.Mix(thump, 0, 1.2f);
    metal.Mix(crack, 0, 0.7f);
    // Saturation fuses the layers and changes their level, so it goes before Finish.
    return Finish(Synth::Saturate(metal, 1.5f), loud);
}

Sound BulletHit()
{
    Sound s = Synth::Filtered(Synth::Noise(R, 0.06f, 61, Percussive(0.0005f, 0.012f)), Mode::BandPass, Constant(2500), 1.0f);
    s.Mix(Synth::Tone(R, 0.1f, Wave::Sine, Glide(320, 120, 0.05f), Percussive(0.001f, 0.03f)), 0, 0.9f);
    return Finish(s, quiet);
}

// The main gun: a short, soft 'tock' with a little zip, so that a stream of shots at x4 stays a
// light patter; variants differ in pitch.
Sound GunShot(float pitch, uint64_t seed)
{
    // `pitch` moves only the zip and the thud; the filter sweep and the noise tick stay put, so
    // variants sound like one gun. At 1.06 the zip falls from 1166 to about 445 Hz.
    Sound zip = Synth::Tone(R, 0.09f, Wave::Square, Glide(1100 * pitch, 420 * pitch, 0.06f), Percussive(0.001f, 0.018f));
    Sound s = Synth::Filtered(zip, Mode::LowPass, Glide(3800, 1200, 0.06f));
    s.Mix(Synth::Tone(R, 0.08f, Wave::Sine, Glide(190 * pitch, 90 * pitch, 0.05f), Percussive(0.001f, 0.025f)), 0, 0.7f);
    s.Mix(Synth::Filtered(Synth::Noise(R, 0.015f, seed, Percussive(0.0005f, 0.003f)), Mode::HighPass, Constant(3000)), 0, 0.3f);
    return Finish(s, quiet);
}

Sound MissileLaunch()
{
    float len = 0.75f;
    // The band is still rising when the release begins at 0.5 s, so the hiss climbs as it fades,
    // like something flying off.
    Sound hiss = Synth::Filtered(Synth::Noise(R, len, 81, Adsr(0.02f, 0.1f, 0.8f, 0.5f, 0.25f)), Mode::BandPass,
                                 Glide(600, 2800, 0.6f), 0.9f);
    hiss.Mix(Synth::Tone(R, 0.3f, Wave::Sine, Glide(95, 50, 0.2f), Percussive(0.002f, 0.07f)), 0, 0.8f);
    return Finish(hiss, medium);
}

Sound MissileExplosion()
{
    return Finish(WithReverb(Explosion(1.1f, 4200, 0.22f, 95, 91), 0.6f, 0.2f, 0.3f), loud);
}

Sound MushRoomExplosion()
{
    float len = 1.3f;
    // A 25 ms attack, against 3 ms in Explosion, is what makes this a poof and not a bang.
    Sound noise = Synth::Noise(R, len, 101, Percussive(0.025f, 0.3f));
    Sound s = Synth::Filtered(noise, Mode::LowPass, Glide(1600, 140, 0.9f), 1.1f);
    s.Mix(Synth::Tone(R, len, Wave::Sine, Glide(75, 30, 0.8f), Percussive(0.02f, 0.35f)), 0, 1.0f);
    Noise rng(102);
    // Nine bubbles start between 0.05 and 0.6 s, each chirping up to 1.8 times its pitch: 300 Hz
    // rises to 540. Start and pitch are drawn in turn from one generator, so reordering the draws
    // changes the whole pattern.
    for (int i = 0; i < 9; ++i) {
        float at = 0.05f + 0.55f * rng.Unit();
        float f = 180 + 320 * rng.Unit();
        s.Mix(Synth::Tone(R, 0.08f, Wave::Sine, Glide(f, f * 1.8f, 0.06f), Percussive(0.004f, 0.02f)), at, 0.25f);
    }
    return Finish(WithReverb(s, 0.6f, 0.2f, 0.3f), loud);
}

Sound StunedMissileExplosion()
{
    Sound s = Explosion(0.8f, 3000, 0.12f, 110, 111);
    s.Mix(Zap(0.45f, 3500, 120, 112), 0.02f, 0.6f);
    // A ratio that is not a whole number makes the bell clang, which sets this blast apart from
    // the plain missile's.
    s.Mix(Bell(880, 0.7f, 1.41f, 4, 0.2f), 0, 0.25f);
    return Finish(s, loud);
}

Sound MonsterBombExplosion()
{
    Sound s = Explosion(1.0f, 3000, 0.2f, 85, 121);
    // This part has already been through Finish, so 0.5 is relative to a sound at the `loud`
    // level. Changing the death's loudness therefore changes the squelch in this mix too.
    s.Mix(MonsterDeadBody(200, 122), 0, 0.5f);
    return Finish(WithReverb(s, 0.5f, 0.2f, 0.25f), loud);
}

Sound BaseExplosion()
{
    float len = 1.5f;
    Sound s(R, 0);
    // The blasts get weaker and duller, at 0, 0.18 and 0.42 s, so the later ones read as collapse
    // after the main hit.
    s.Mix(Explosion(1.2f, 5000, 0.3f, 80, 131), 0);
    s.Mix(Explosion(0.9f, 3000, 0.2f, 110, 132), 0.18f, 0.7f);
    s.Mix(Explosion(0.8f, 2200, 0.18f, 70, 133), 0.42f, 0.6f);
    Sound rumble = Synth::Filtered(Synth::Noise(R, len, 134, Adsr(0.05f, 0.3f, 0.6f, 0.9f, 0.55f)), Mode::LowPass,
                                   Constant(120));
    s.Mix(rumble, 0, 2.0f);
    s.Mix(Synth::Struck(R, 0.8f, {{310, 0.2f, 0.5f}, {733, 0.12f, 0.35f}, {1290, 0.07f, 0.25f}}), 0.25f, 0.4f);
    Sound out = WithReverb(s, 0.8f, 0.25f, 0.2f);
    // The hall's tail runs past `len`, so the sound is cut and faded here, before saturation.
    // Finish then has no excess length to remove.
    out.samples.resize(out.FrameAt(len));
    out.FadeOut(0.3f);
    return Finish(Synth::Saturate(out, 1.6f), loudest);
}

Sound TopLaserHit()
{
    float len = 0.6f;
    Curve env = Adsr(0.01f, 0.1f, 0.5f, 0.4f, 0.2f);
    // Flickers 40 times a second between 0.2 and 1 times the envelope. Only the sizzle uses it;
    // the beam takes the plain envelope and stays steady underneath.
    Curve flutter = [env](float t) { return env(t) * (0.6f + 0.4f * std::sin(6.2832f * 40 * t)); };
    Sound sizzle = Synth::Filtered(Synth::Noise(R, len, 141, flutter), Mode::HighPass, Constant(3000));
    Sound beam = Synth::Fm(R, len, Glide(1800, 1150, 0.5f), 0.5f, Constant(3), env);
    sizzle.Mix(beam, 0, 0.5f);
    return Finish(sizzle, soft);
}

Sound LightningFenceHit()
{
    return Finish(Zap(0.35f, 3000, 110, 151), medium);
}

Sound LightningChainHit()
{
    Sound s(R, 0);
    // Each hop is duller, lower and weaker: bands 3800, 3100, 2400 Hz and gains 1, 0.8, 0.6. Zap
    // also uses its seed + 3, so three hops take seeds 161 to 166 without a clash; a fourth would
    // share 164 with the first hop's noise.
    for (int i = 0; i < 3; ++i)
        s.Mix(Zap(0.25f, 3800 - 700 * i, 130 - 15 * i, 161 + i), i * 0.08f, 1.0f - 0.2f * i);
    return Finish(s, medium);
}

Sound TeslaTowerHit()
{
    float len = 0.7f;
    Sound crack = Synth::Filtered(Synth::Noise(R, 0.05f, 171, Percussive(0.0003f, 0.006f)), Mode::HighPass, Constant(1200));
    // The narrow band sweeping down a 60 Hz square picks out its harmonics in turn, so the buzz
    // changes colour while its pitch stays put.
    Sound buzz = Synth::Filtered(Synth::Tone(R, len, Wave::Square, Constant(60), Percussive(0.003f, 0.18f)), Mode::BandPass,
                                 Glide(3000, 700, 0.5f), 2.5f);
    // Pulses 30 times a second, all the way down to silence, while the whole ring decays.
    Sound ring = Synth::Tone(R, len, Wave::Sine, Constant(2400),
                             [](float t) { return std::exp(-t / 0.15f) * (0.5f + 0.5f * std::sin(6.2832f * 30 * t)); });
    buzz.Mix(crack, 0, 0.5f);
    buzz.Mix(ring, 0, 0.2f);
    buzz.Mix(Zap(0.3f, 4500, 60, 172), 0, 0.5f);
    return Finish(buzz, medium);
}

Sound DigOut()
{
    float len = 0.7f;
    Noise rng(181);
    Sound grains(R, len);
    Sound grain = Synth::Filtered(Synth::Noise(R, 0.03f, 182, Percussive(0.001f, 0.006f)), Mode::LowPass, Constant(1400));
    // Tries a grain every 12 ms for the first 0.49 s and keeps about 60% of them, so roughly 25 of
    // 41 sound. Their gain falls with a 0.2 s time constant, like dirt settling.
    for (float t = 0; t < len * 0.7f; t += 0.012f) {
        if (rng.Unit() < 0.6f)
            grains.Mix(grain, t, std::exp(-t / 0.2f) * (0.4f + 0.6f * rng.Unit()));
    }
    grains.Mix(Synth::Tone(R, 0.4f, Wave::Sine, Glide(85, 40, 0.25f), Percussive(0.003f, 0.09f)), 0, 0.7f);
    return Finish(grains, medium);
}

// Shared by landing and launch: the low-pass closes when `from` is above `to` and opens when it is
// below. The steady 140 Hz rumble uses `seed` + 1. It returns unlevelled, so the caller can add
// its thud before Finish.
Sound Thrust(float len, float from, float to, uint64_t seed)
{
    Curve env = Adsr(0.04f, 0.2f, 0.7f, len * 0.6f, len * 0.4f);
    Sound roar = Synth::Filtered(Synth::Noise(R, len, seed, env), Mode::LowPass, Glide(from, to, len * 0.9f), 1.0f);
    Sound rumble = Synth::Filtered(Synth::Noise(R, len, seed + 1, env), Mode::LowPass, Constant(140));
    roar.Mix(rumble, 0, 1.5f);
    return roar;
}

Sound ShipLanded()
{
    Sound s = Thrust(1.3f, 3000, 250, 191);
    s.Mix(Synth::Tone(R, 0.5f, Wave::Sine, Glide(72, 34, 0.3f), Percussive(0.003f, 0.12f)), 0.05f, 0.9f);
    return Finish(s, medium);
}

Sound ShipLaunch()
{
    Sound s = Thrust(1.5f, 300, 3200, 201);
    s.Mix(Synth::Tone(R, 0.5f, Wave::Sine, Glide(60, 35, 0.3f), Percussive(0.003f, 0.12f)), 0, 0.8f);
    return Finish(s, medium);
}

// Does not go through Finish, whose trim and fade-in would break the join between the loop's end
// and its start. A quarter second more than the loop is rendered, and CrossfadeInto uses that
// surplus to hide the join.
Sound ChildShipEngine()
{
    float loopLength = 1.5f;
    float fade = 0.25f;
    float len = loopLength + fade;
    Sound hum = Synth::Unison(R, len, Wave::Saw, Constant(55), 3, 12, Constant(1));
    // The filter's wobble runs at 2 Hz, three whole turns in 1.5 s, so it is at the same point
    // when the loop restarts. A new loop length should keep that count whole.
    Sound s = Synth::Filtered(hum, Mode::LowPass, [](float t) { return 420 + 80 * std::sin(6.2832f * 2 * t); }, 1.2f);
    Sound air = Synth::Filtered(Synth::Noise(R, len, 211, Constant(1)), Mode::BandPass, Constant(900), 0.7f);
    s.Mix(air, 0, 0.25f);
    s.Mix(Synth::Tone(R, len, Wave::Sine, Constant(110), Constant(1)), 0, 0.3f);
    s.CrossfadeInto(s.FrameAt(loopLength), s.FrameAt(fade));
    // Levelled after the crossfade, which alters the signal.
    s.Scale(soft / s.MaxWindowRms(0.1f));
    return s;
}

Sound Coin()
{
    return Finish(Bell(2093, 0.15f, 2, 1.5f, 0.04f), quiet);
}

// A sci-fi alarm horn: two brassy chord blasts, the second a fourth higher.
Sound WaveStart()
{
    Sound s(R, 0);
    auto blast = [](float root, float length) {
        Sound chord(R, 0);
        const float intervals[] = {1.0f, 1.5f, 2.0f};
        // Root, fifth and octave, so 110 gives 110, 165 and 220 Hz. With no third the chord is
        // neither major nor minor. `length` must exceed 0.25 s, because the release takes the last
        // quarter second.
        for (float ratio : intervals)
            chord.Mix(Synth::Unison(R, length, Wave::Saw, Vibrato(Constant(root * ratio), 5.5f, 0.004f), 3, 10,
                                    Adsr(0.06f, 0.15f, 0.8f, length - 0.25f, 0.25f)),
                      0);
        // The cutoff drops from 3100 Hz towards 1200, which gives each blast its brassy bite at
        // the start.
        return Synth::Filtered(chord, Mode::LowPass, [](float t) { return 500 + 1900 * std::exp(-t / 0.25f) + 700; }, 1.0f);
    };
    s.Mix(blast(110, 0.45f), 0);
    // The first blast ends at 0.45 s, so there is a 50 ms breath before this one.
    s.Mix(blast(146.83f, 0.85f), 0.5f);
    return Finish(WithReverb(Synth::Saturate(s, 1.4f), 0.7f, 0.25f, 0.2f), loud);
}

Sound WaveCleared()
{
    Sound s(R, 0);
    const float notes[] = {783.99f, 1046.5f, 1318.5f};
    for (int i = 0; i < 3; ++i)
        s.Mix(Bell(notes[i], 0.3f, 1, 2.0f, 0.1f), i * 0.09f, 0.7f);
    // The same three notes return together at 0.3 s with a longer decay. The pad enters slightly
    // earlier, at 0.27 s, because its slow attack needs time to swell under the chord.
    for (float f : notes)
        s.Mix(Bell(f, 0.9f, 1, 1.5f, 0.3f), 0.3f, 0.45f);
    Sound pad = Synth::Unison(R, 0.9f, Wave::Triangle, Constant(523.25f), 3, 8, Adsr(0.1f, 0.2f, 0.6f, 0.5f, 0.4f));
    s.Mix(pad, 0.27f, 0.25f);
    return Finish(WithReverb(s, 0.6f, 0.3f, 0.25f), medium);
}

Sound RelicShow()
{
    Sound s(R, 0);
    const float notes[] = {880.0f, 1108.7f, 1318.5f, 1661.2f, 1975.5f, 2217.5f};
    for (int i = 0; i < 6; ++i)
        s.Mix(Bell(notes[i], 0.6f, 3.5f, 1.2f, 0.2f), i * 0.1f, 0.6f);
    // The pad's attack lasts 0.5 s, so it is fullest as the sixth bell strikes at 0.5 s.
    Sound swell = Synth::Unison(R, 1.1f, Wave::Triangle, Constant(440), 4, 14, Adsr(0.5f, 0.2f, 0.7f, 0.7f, 0.4f));
    s.Mix(swell, 0, 0.4f);
    s.Mix(Whoosh(0.7f, 1500, 7000, 221), 0, 0.1f);
    Sound out = WithReverb(s, 0.85f, 0.35f, 0.3f);
    // Fixes the length at 1.4 s, under Finish's limit, so the long hall ends on the fade chosen
    // here.
    out.samples.resize(out.FrameAt(1.4f));
    out.FadeOut(0.25f);
    return Finish(out, medium);
}

Sound RelicChosen()
{
    Sound s(R, 0);
    const float notes[] = {440.0f, 659.25f, 880.0f, 1318.5f};
    for (float f : notes)
        s.Mix(Bell(f, 0.9f, 1, 2.5f, 0.3f), 0.08f, 0.5f);
    // The whoosh swells to its height at 0.06 s, just before the chord at 0.08 s, so it sounds
    // like the cause of it.
    s.Mix(Whoosh(0.15f, 800, 4000, 231), 0, 0.4f);
    s.Mix(Synth::Filtered(Synth::Noise(R, 0.4f, 232, Percussive(0.01f, 0.1f)), Mode::HighPass, Constant(7000)), 0.1f, 0.15f);
    return Finish(WithReverb(s, 0.6f, 0.3f, 0.2f), medium);
}

} // namespace

std::vector<NamedSound> EffectBank::All()
{
    std::vector<NamedSound> all;
    auto add = [&all](std::string path, std::string use, std::string description, Sound sound) {
        all.push_back({std::move(path), std::move(use), std::move(description), std::move(sound)});
    };
    add("Sounds/dialogue", "`AudioManager.PlayClip(\"dialogue\")`: each dialogue line",
        "a soft two-partial blip, one per dialogue line", Dialogue());
    add("Sounds/childShipSlowDown", "`PlayClip`: the child ship starts braking above the base",
        "retro-thrusters braking: a hiss sweeping down over a rumble, the engine spinning down", ChildShipSlowDown());
    add("Sounds/childShipEngine", "the child ship's looping engine source (`shipAudio`), volume = speed / 3.5",
        "the child ship's engine: a low detuned hum with air noise; loops seamlessly", ChildShipEngine());
    add("Sounds/shipLandedEffect", "an AudioSource (playOnAwake) in the \"shipLandedEffect\" effect template",
        "thruster blast dying into dust with a heavy touch-down thud", ShipLanded());
    add("Sounds/shipLaunch", "`PlayClip`: the launch button sends the ship back to the mother ship",
        "rocket ignition: a thud, then a roar opening up as the ship climbs", ShipLaunch());
    add("Sounds/gold", "`PlayClip`: a robot delivers gold",
        "classic two-note coin chime (B5 then E6) with a bell glint", Gold());
    add("Sounds/coin", "`PlayClip(\"coin\")`: a coin reaching the base (at most three at once)",
        "a tiny high bell tick for a coin reaching the base", Coin());
    add("Sounds/diamond", "`PlayClip`: diamonds delivered",
        "crystal sparkle: a fast glassy arpeggio up two octaves with shimmer", Diamond());
    add("Sounds/fighterPlane", "`PlayClip`: a reinforcement fighter fades in",
        "a jet fly-by: roar swelling and fading with a falling Doppler whine", FighterPlane());
    add("Sounds/rootContainer", "`PlayClip`: an upgrade-tree root chosen",
        "a wooden tick with a short sine ping: a branch of the upgrade tree chosen", RootContainer());
    add("Sounds/buttonClick", "`PlayClip`: the game-speed buttons and Tab; other interface buttons",
        "a crisp short interface click", ButtonClick());
    add("Sounds/upgradeCompleted", "`PlayClip`: an upgrade bought",
        "a bright rising C-major arpeggio of electric-piano bells with sparkle", UpgradeCompleted());
    add("Sounds/upgradeFail", "`PlayClip`: a purchase refused",
        "two low buzzy notes falling (B flat to F sharp): not enough money", UpgradeFail());
    add("Sounds/showUpgrade", "`PlayClip`: the upgrade tree shown",
        "a short airy whoosh rising: the upgrade tree opens", PanelSweep(500, 4000, 241));
    add("Sounds/hideUpgrade", "`PlayClip`: the upgrade tree hidden",
        "the same whoosh falling: the upgrade tree closes", PanelSweep(3500, 500, 242));
    add("Sounds/waveStart", "`PlayClip`: a wave begins (`MonsterManager.WaveBegin`)",
        "an alarm horn: two brassy chord blasts, the second a fourth higher", WaveStart());
    add("Sounds/waveCleared", "`PlayClip`: a wave cleared during a landing (`MonsterManager.WaveClean`)",
        "a short victory jingle: G-C-E bells settling on a C-major chord", WaveCleared());
    add("Sounds/relicShow", "`PlayClip`: the relic choice opens",
        "a magical shimmer: rising bells over a swelling pad and a long hall tail", RelicShow());
    add("Sounds/relicChosen", "`PlayClip`: a relic card picked",
        "a bright bell chord on A with a quick whoosh and sparkle", RelicChosen());
    add("Sounds/bulletHit", "an AudioSource in the \"bulletHit\" effect template",
        "a small dry tick with a low blip", BulletHit());
    add("Sounds/missileLaunch", "optional: a missile fired",
        "a missile leaving its rack: a thump and a rising hiss", MissileLaunch());
    add("Sounds/missileExplosion", "the \"missileExplosion\" effect template",
        "a punchy explosion: low thump, noise burst closing down, crackle, short hall", MissileExplosion());
    add("Sounds/mushRoomExplosion", "the \"mushRoomExplosion\" effect template",
        "a soft, deep 'poof' with bubbling blips", MushRoomExplosion());
    add("Sounds/stunedMissileExplosion", "the \"stunedMissileExplosion\" effect template",
        "a small explosion with an electric zap and a ringing bell", StunedMissileExplosion());
    add("Sounds/monsterBombExplosionEffect", "the \"monsterBombExplosionEffect\" effect template",
        "a gooey explosion: a boom with a squelch inside", MonsterBombExplosion());
    add("Sounds/baseExplosionEffect", "the \"baseExplosionEffect\" effect template (the base destroyed)",
        "the base destroyed: three staggered blasts, metal debris and a long rumble", BaseExplosion());
    add("Sounds/topLaserHitEffect", "the \"topLaserHitEffect\" effect template",
        "a laser burn: a fluttering sizzle over a bent FM beam tone", TopLaserHit());
    add("Sounds/lightningFenceHit", "the \"lightningFenceHit\" effect template",
        "an electric zap: crackling arc with a 110 Hz buzz", LightningFenceHit());
    add("Sounds/lightningChainHit", "the \"lightningChainHit\" effect template",
        "three quick zaps stepping down, an arc jumping along a chain", LightningChainHit());
    add("Sounds/teslaTowerHitEffect", "the \"teslaTowerHitEffect\" effect template",
        "a tesla discharge: a sharp crack, a swept 60 Hz buzz and a ringing tone", TeslaTowerHit());
    add("Sounds/digOutEffect", "the \"digOutEffect\" effect template",
        "dirt bursting open: crunchy grains over a low thud", DigOut());
    // Variant files are numbered from 1 while the arrays and seeds count from 0: variant 1 uses
    // pitch 320 and seed 300. Adding a pitch means raising the loop's count too.
    const float deathPitches[] = {320, 260, 380, 220};
    for (int i = 0; i < 4; ++i)
        add("Clips/monsterDeadBody/" + std::to_string(i + 1), "`AudioManager.PlayClips(\"monsterDeadBody\", 0.5)`: a monster dies",
            "a monster's death, variant " + std::to_string(i + 1) + ": a wet splat and a falling gloop with a short squeal",
            MonsterDeadBody(deathPitches[i], 300 + i));
    // Factors around 1, not frequencies as in the other two lists; 0.89 starts the zip at 979 Hz
    // instead of 1100.
    const float shotPitches[] = {1, 0.94f, 1.06f, 0.89f};
    for (int i = 0; i < 4; ++i)
        add("Clips/gunShot/" + std::to_string(i + 1), "`AudioManager.PlayClipsSpaced(\"gunShot\", ...)`: a main gun fires",
            "the main gun, variant " + std::to_string(i + 1) + ": a short soft tock with a little zip",
            GunShot(shotPitches[i], 500 + i));
    const float hitPitches[] = {180, 210, 158};
    for (int i = 0; i < 3; ++i)
        add("Clips/baseHitted/" + std::to_string(i + 1), "`AudioManager.PlayClips(\"baseHitted\", 0.75)`: the base is hit",
            "the base hit, variant " + std::to_string(i + 1) + ": a clanging metal impact with a low thump",
            BaseHitted(hitPitches[i], 400 + i));
    return all;
}
