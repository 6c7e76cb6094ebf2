/*
 * Writes two looping songs as code. Instrument functions build single notes from oscillators,
 * noise and filters; each song walks through its bars and mixes those notes at beat positions into
 * one of three Arrangement buses. Render then adds echo and hall, wraps the result at the loop
 * length and sets the level. The bus decides how much space a note gets: none, hall, or echo and
 * hall. Chords and roots are looked up by bar number, so both tables must cover the song's full
 * bar count.
 */
#include "soundgen/MusicComposer.h"

#include "soundgen/Reverb.h"
#include "soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr int R = MusicComposer::rate;
using Mode = Filter::Mode;

struct Note {
    float beat; // from the start of its bar
    float length; // beats
    float pitch; // MIDI note
    float velocity = 1;
};

using Bar = std::vector<Note>;

// ---- instruments: each renders one note of `seconds` length -------------------------------

Sound Pad(const std::vector<int>& chord, float seconds, float cutoff, float attack)
{
    Sound s(R, 0);
    // The buffer outlasts the note by the same 1.2 s that ends the envelope, so consecutive pads
    // overlap while the chord changes.
    for (int note : chord)
        s.Mix(Synth::Unison(R, seconds + 1.2f, Wave::Saw, Constant(NoteFrequency(note)), 3, 11,
                            Adsr(attack, 0.4f, 0.8f, seconds, 1.2f)),
              0, 0.25f);
    // The cutoff sways by a quarter either way about every 4.8 s: 1100 moves between 825 and 1375
    // Hz.
    return Synth::Filtered(s, Mode::LowPass, [cutoff](float t) { return cutoff * (1 + 0.25f * std::sin(1.3f * t)); }, 0.9f);
}

Sound EPiano(float pitch, float seconds, float velocity)
{
    float f = NoteFrequency(pitch);
    float len = seconds + 0.6f;
    // Velocity acts twice: it sets the start of this decaying curve and scales the finished note
    // below. At 0.8 the curve starts at 1.44, at 0.55 only at 0.99, so soft notes are duller as
    // well as quieter.
    Sound body = Synth::Fm(R, len, Constant(f), 1, [velocity](float t) { return 1.8f * velocity * std::exp(-t / 0.18f); },
                           Adsr(0.002f, 0.5f, 0.5f, seconds, 0.6f));
    Sound tine = Synth::Fm(R, 0.2f, Constant(f * 4), 3.5f, Percussive(0.001f, 0.03f), Percussive(0.001f, 0.04f));
    body.Mix(tine, 0, 0.08f);
    body.Scale(velocity);
    return body;
}

Sound Pluck(float pitch, float velocity)
{
    float f = NoteFrequency(pitch);
    Sound s = Synth::Fm(R, 0.45f, Constant(f), 2, [](float t) { return 2.2f * std::exp(-t / 0.05f); }, Percussive(0.001f, 0.12f));
    s.Scale(velocity);
    return s;
}

Sound SoftBass(float pitch, float seconds)
{
    float f = NoteFrequency(pitch);
    Curve env = Adsr(0.01f, 0.2f, 0.7f, seconds, 0.08f);
    Sound s = Synth::Tone(R, seconds + 0.1f, Wave::Sine, Constant(f), env);
    Sound edge = Synth::Tone(R, seconds + 0.1f, Wave::Triangle, Constant(f * 2), env);
    s.Mix(Synth::Filtered(edge, Mode::LowPass, Constant(900)), 0, 0.35f);
    return s;
}

Sound DriveBass(float pitch, float seconds)
{
    float f = NoteFrequency(pitch);
    Curve env = Adsr(0.004f, 0.12f, 0.6f, seconds, 0.03f);
    Sound saw = Synth::Unison(R, seconds + 0.05f, Wave::Saw, Constant(f), 2, 6, env);
    // The cutoff starts at 2550 Hz and falls towards 350, passing about 1160 after 0.06 s, which
    // gives each note a bright attack.
    Sound s = Synth::Filtered(saw, Mode::LowPass, [](float t) { return 350 + 2200 * std::exp(-t / 0.06f); }, 1.4f);
    // Mixed in after the filter so the sweep leaves this sine alone, but before Saturate so both
    // layers distort together.
    s.Mix(Synth::Tone(R, seconds + 0.05f, Wave::Sine, Constant(f), env), 0, 0.6f);
    return Synth::Saturate(s, 1.5f);
}

Sound SoftLead(float pitch, float seconds)
{
    float f = NoteFrequency(pitch);
    // Vibrato grows over the first 0.4 s to 0.6 percent, about 10 cents, so a note starts on its
    // true pitch.
    Curve vibrato = [f](float t) { return f * (1 + 0.006f * std::min(1.0f, t / 0.4f) * std::sin(6.2832f * 5.2f * t)); };
    Curve env = Adsr(0.04f, 0.3f, 0.75f, seconds, 0.3f);
    Sound s = Synth::Tone(R, seconds + 0.3f, Wave::Triangle, vibrato, env);
    s.Mix(Synth::Tone(R, seconds + 0.3f, Wave::Sine, vibrato, env), 0, 0.6f);
    return s;
}

Sound SawLead(float pitch, float seconds)
{
    float f = NoteFrequency(pitch);
    Curve vibrato = [f](float t) { return f * (1 + 0.007f * std::min(1.0f, t / 0.25f) * std::sin(6.2832f * 5.8f * t)); };
    Curve env = Adsr(0.008f, 0.15f, 0.7f, seconds, 0.12f);
    Sound s = Synth::Unison(R, seconds + 0.12f, Wave::Saw, vibrato, 2, 9, env);
    // Halving the shared vibrato curve puts the square an octave below and keeps both layers
    // bending together.
    s.Mix(Synth::Tone(R, seconds + 0.12f, Wave::Square, [vibrato](float t) { return vibrato(t) * 0.5f; }, env), 0, 0.25f);
    return Synth::Filtered(s, Mode::LowPass, Constant(2600), 0.9f);
}

Sound Kick(float velocity)
{
    Sound s = Synth::Tone(R, 0.35f, Wave::Sine, Glide(160, 45, 0.07f), Percussive(0.001f, 0.16f));
    s.Mix(Synth::Filtered(Synth::Noise(R, 0.01f, 501, Percussive(0.0003f, 0.002f)), Mode::LowPass, Constant(3000)), 0, 0.4f);
    s.Scale(velocity);
    return s;
}

// A brushed hit swells in more slowly, decays longer and keeps mainly the noise above 2500 Hz,
// with little of the pitched body; a plain hit centres its noise on 1900 Hz.
Sound Snare(float velocity, bool brushed, uint64_t seed)
{
    Sound noise = Synth::Noise(R, 0.3f, seed, Percussive(brushed ? 0.006f : 0.001f, brushed ? 0.11f : 0.08f));
    Sound s = Synth::Filtered(noise, brushed ? Mode::HighPass : Mode::BandPass, Constant(brushed ? 2500.0f : 1900.0f), 0.7f);
    s.Mix(Synth::Tone(R, 0.15f, Wave::Sine, Glide(210, 170, 0.05f), Percussive(0.001f, 0.04f)), 0, brushed ? 0.2f : 0.6f);
    s.Scale(velocity);
    return s;
}

Sound Hat(float velocity, bool open, uint64_t seed)
{
    Sound s = Synth::Filtered(Synth::Noise(R, open ? 0.3f : 0.08f, seed, Percussive(0.001f, open ? 0.1f : 0.022f)),
                              Mode::HighPass, Constant(7000));
    s.Scale(velocity);
    return s;
}

Sound Crash(uint64_t seed)
{
    Sound s = Synth::Filtered(Synth::Noise(R, 1.6f, seed, Percussive(0.002f, 0.55f)), Mode::HighPass, Constant(4500));
    return s;
}

Sound Bell(float pitch, float seconds)
{
    float f = NoteFrequency(pitch);
    return Synth::Fm(R, seconds, Constant(f), 3.5f, [](float t) { return 2.0f * std::exp(-t / 0.3f); }, Percussive(0.002f, 0.7f));
}

// ---- arrangement ------------------------------------------------------------------------------

// One song being written: buses that notes are dropped into, mixed and looped at the end.
class Arrangement {
public:
    Arrangement(float bpm, int bars) : beatSeconds(60.0f / bpm), bars(bars) {}

    // Bars and beats count from zero, and a bar is fixed at four beats. At 96 BPM a beat lasts
    // 0.625 s, so bar 4, beat 2.5 is 18.5 beats in, or 11.5625 s.
    float At(int bar, float beat) const { return (bar * 4 + beat) * beatSeconds; }
    float Beats(float beats) const { return beats * beatSeconds; }
    float LoopSeconds() const { return At(bars, 0); }

    Sound dry{R, 0};
    Sound spacious{R, 0}; // sent to the hall
    Sound echoed{R, 0}; // dotted-eighth echo, then the hall

    Sound Render(float hallRoom, float hallWet, float echoBeats, float echoFeedback, float drive, float peak) const
    {
        // The echoed bus reaches the mix only through what Echo returns. The delay is given in
        // beats, so it follows the tempo: 0.75 beats is about 0.47 s at 96 BPM and 0.35 s at 128.
        Sound echoes = Echo(echoed, Beats(echoBeats), echoFeedback, 4);
        Sound send = spacious;
        send.Mix(echoes, 0);
        Reverb hall(R, hallRoom, 0.45f);
        Sound mix = hall.Apply(send, 4.0f);
        mix.Scale(hallWet * 3);
        mix.Mix(send, 0);
        mix.Mix(dry, 0);
        // Must follow every Mix above, since each can lengthen the buffer with tails that ring
        // past the last bar. Those tails belong over the start of the loop; simply cutting them
        // would make the join audible.
        mix.WrapInto(mix.FrameAt(LoopSeconds()));
        // Declared outside the loop so that the second pass starts from the state left by the last
        // sample instead of from silence. Samples are replaced in place, so that pass filters the
        // output of the first.
        DcBlocker dc;
        // Two passes through the blocker so the loop start sees the settled filter.
        for (int pass = 0; pass < 2; ++pass) {
            for (float& s : mix.samples)
                s = dc.Process(s);
        }
        // Brings the mix to a known level so that a given drive does not depend on how loud the
        // buses add up. Saturation changes the peak, hence the second normalization.
        mix.NormalizePeak(1);
        Sound out = Synth::Saturate(mix, drive);
        out.NormalizePeak(peak);
        return out;
    }

private:
    float beatSeconds;
    int bars;
};

// Notes of a chord, up then down, one per step, `octave` semitones above the pad voicing.
std::vector<float> ArpeggioPitches(const std::vector<int>& chord, int octave)
{
    std::vector<float> up;
    for (int n : chord)
        up.push_back(static_cast<float>(n + octave));
    std::vector<float> line = up;
    // Walks down from the second-highest note and stops above the lowest, so neither end sounds
    // twice when the line repeats. Five notes give eight (0 1 2 3 4 3 2 1), four give six. The
    // chord must not be empty, because size minus one would wrap around.
    for (size_t i = up.size() - 1; i-- > 1;)
        line.push_back(up[i]);
    return line;
}

} // namespace

NamedSound MusicComposer::Outpost()
{
    constexpr int bars = 16;
    Arrangement song(96, bars);
    const std::vector<int> am9{57, 60, 64, 67, 71}, fmaj7{53, 57, 60, 64, 67}, cadd9{48, 55, 60, 62, 64},
        g6{55, 59, 62, 64}, dm9{50, 53, 57, 60, 64}, e{52, 56, 59, 64};
    std::vector<std::vector<int>> chords;
    for (int cycle = 0; cycle < 3; ++cycle)
        chords.insert(chords.end(), {am9, fmaj7, cadd9, g6});
    chords.insert(chords.end(), {dm9, fmaj7, cadd9, e});
    const int roots[bars] = {45, 41, 48, 43, 45, 41, 48, 43, 45, 41, 48, 43, 38, 41, 48, 40};
    const std::vector<Bar> melody{
        {{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 2, 72}},
        {{0, 1.5f, 69}, {1.5f, 0.5f, 72}, {2, 2, 76}},
        {{0, 1, 79}, {1, 1, 76}, {2, 1, 74}, {3, 1, 72}},
        {{0, 3, 74}, {3, 1, 71}},
        {{0, 1.5f, 77}, {1.5f, 0.5f, 76}, {2, 2, 74}},
        {{0, 1, 72}, {1, 1, 74}, {2, 2, 76}},
        {{0, 1.5f, 79}, {1.5f, 0.5f, 77}, {2, 2, 76}},
        {{0, 2, 71}, {2, 2, 68}},
    };
    const float bells[] = {88, 88, 91, 86};
    // Each snare and hat takes the next value, so their seeds differ within the song yet are the
    // same on every run. Adding or removing a hit shifts the seeds of all later ones.
    uint64_t seed = 1000;

    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[bar];
        song.spacious.Mix(Pad(chord, song.Beats(4), 1100, 0.7f), song.At(bar, 0), 0.5f);

        auto arp = ArpeggioPitches(chord, 12);
        for (int step = 0; step < 8; ++step)
            song.echoed.Mix(EPiano(arp[step % arp.size()], song.Beats(0.5f), step % 2 ? 0.55f : 0.8f), song.At(bar, step * 0.5f), 0.22f);

        int root = roots[bar];
        // Pitch here counts semitones above the root, not MIDI notes: three roots, then the fifth.
        for (Note n : Bar{{0, 1.5f, 0}, {1.5f, 0.5f, 0}, {2.5f, 0.5f, 0}, {3, 1, 7}})
            song.dry.Mix(SoftBass(root + n.pitch, song.Beats(n.length) * 0.95f), song.At(bar, n.beat), 0.55f);

        bool full = bar >= 4;
        for (int step = 0; step < 8; ++step)
            song.dry.Mix(Hat(step % 2 ? 0.22f : 0.35f, false, ++seed), song.At(bar, step * 0.5f), full ? 0.5f : 0.35f);
        song.dry.Mix(Kick(0.9f), song.At(bar, 0), 0.8f);
        if (full) {
            song.dry.Mix(Kick(0.7f), song.At(bar, 2.5f), 0.8f);
            song.spacious.Mix(Snare(0.8f, true, ++seed), song.At(bar, 1), 0.45f);
            song.spacious.Mix(Snare(0.8f, true, ++seed), song.At(bar, 3), 0.45f);
        }
        if (bar == bars - 1) {
            for (float beat : {3.5f, 3.75f})
                song.spacious.Mix(Snare(0.5f, true, ++seed), song.At(bar, beat), 0.4f);
        }
        if (bar >= 4 && bar < 8)
            song.echoed.Mix(Bell(bells[bar - 4], 2.5f), song.At(bar, 0), 0.12f);
        // The eight melody bars cover bars 8 to 15. The closing 68 is the major third of the E
        // chord, which leads back to the A minor of bar 0.
        if (bar >= 8) {
            for (const Note& n : melody[bar - 8])
                song.spacious.Mix(SoftLead(n.pitch, song.Beats(n.length)), song.At(bar, n.beat), 0.3f);
        }
    }
    return {"Clips/outpost2", "the music of a landing in game mode normal (`BGMPlayer`, looping)",
            "the calm outpost theme, 96 BPM, 16 bars (40 s) in A minor: warm saw pads, an echoing electric-piano "
            "arpeggio, a soft sine bass, brushed drums joining after four bars, bell calls, and a gentle triangle "
            "melody in the second half over a Dm9-F-C-E turnaround",
            song.Render(0.85f, 0.35f, 0.75f, 0.35f, 1.1f, 0.6f)};
}

NamedSound MusicComposer::OutpostFast()
{
    constexpr int bars = 20;
    Arrangement song(128, bars);
    const std::vector<int> am{57, 60, 64}, f{53, 57, 60}, c{55, 60, 64}, g{55, 59, 62}, dm{50, 53, 57, 62}, e{52, 56, 59, 64};
    std::vector<std::vector<int>> chords;
    for (int cycle = 0; cycle < 3; ++cycle)
        chords.insert(chords.end(), {am, f, c, g});
    chords.insert(chords.end(), {dm, f, g, e});
    chords.insert(chords.end(), {am, f, c, g});
    const int roots[bars] = {45, 41, 36, 43, 45, 41, 36, 43, 45, 41, 36, 43, 38, 41, 43, 40, 45, 41, 36, 43};
    const Bar verse[4] = {
        {{0, 0.75f, 76}, {0.75f, 0.75f, 76}, {1.5f, 0.5f, 74}, {2, 1, 72}, {3, 0.5f, 74}, {3.5f, 0.5f, 76}},
        {{0, 1.5f, 77}, {1.5f, 0.5f, 76}, {2, 1, 72}, {3, 1, 69}},
        {{0, 0.75f, 79}, {0.75f, 0.75f, 79}, {1.5f, 0.5f, 77}, {2, 1, 76}, {3, 0.5f, 74}, {3.5f, 0.5f, 72}},
        {{0, 2, 74}, {2, 1, 71}, {3, 1, 67}},
    };
    const Bar answer[4] = {
        {{0, 0.75f, 76}, {0.75f, 0.75f, 76}, {1.5f, 0.5f, 74}, {2, 1, 72}, {3, 0.5f, 76}, {3.5f, 0.5f, 79}},
        {{0, 1.5f, 81}, {1.5f, 0.5f, 79}, {2, 1, 77}, {3, 1, 72}},
        {{0, 1, 79}, {1, 1, 76}, {2, 1, 72}, {3, 1, 76}},
        {{0, 3, 74}, {3, 1, 71}},
    };
    const Bar bridge[4] = {
        {{0, 2, 77}, {2, 2, 81}},
        {{0, 2, 84}, {2, 2, 81}},
        {{0, 2, 83}, {2, 2, 79}},
        {{0, 2, 80}, {2, 2, 83}},
    };
    const Bar ending[4] = {verse[0], verse[1], verse[2], {{0, 2, 74}, {2, 1, 71}, {3, 1, 76}}};
    uint64_t seed = 2000;

    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[bar];
        song.spacious.Mix(Pad(chord, song.Beats(4), 1600, 0.08f), song.At(bar, 0), 0.3f);

        auto arp = ArpeggioPitches(chord, 12);
        // Three-note chords repeat every four steps and four-note chords every six. The second
        // half of the bar plays an octave higher without restarting the pattern.
        for (int step = 0; step < 16; ++step)
            song.echoed.Mix(Pluck(arp[step % arp.size()] + (step >= 8 ? 12 : 0), step % 4 == 0 ? 1.0f : 0.6f),
                            song.At(bar, step * 0.25f), 0.12f);

        int root = roots[bar];
        for (int step = 0; step < 8; ++step)
            song.dry.Mix(DriveBass(root + (step % 4 == 2 ? 12 : 0), song.Beats(0.45f)), song.At(bar, step * 0.5f), 0.35f);

        bool busy = (bar >= 8 && bar < 12) || bar >= 16;
        for (float beat : {0.0f, 1.75f, 2.0f, 2.5f})
            song.dry.Mix(Kick(1), song.At(bar, beat), 0.9f);
        for (float beat : {1.0f, 3.0f})
            song.spacious.Mix(Snare(1, false, ++seed), song.At(bar, beat), 0.55f);
        int hatSteps = busy ? 16 : 8;
        for (int step = 0; step < hatSteps; ++step) {
            float beat = step * 4.0f / hatSteps;
            // The exact comparison works because each beat here is a multiple of 0.25, which a
            // float holds exactly. It matches step 7 of 8, or step 14 of 16.
            bool open = beat == 3.5f;
            song.dry.Mix(Hat(std::fmod(beat, 1.0f) == 0 ? 0.5f : 0.32f, open, ++seed), song.At(bar, beat), 0.5f);
        }
        // Bars 0, 4, 12 and 16 open with a crash; bar 8 is left out, so the answer follows the
        // verse without one.
        if (bar % 4 == 0 && bar != 8)
            song.spacious.Mix(Crash(++seed), song.At(bar, 0), 0.3f);
        // Every fourth bar closes with a fill whose velocity climbs 0.5, 0.65, 0.8, 0.95. Its
        // first hit falls together with the regular snare on beat 3.
        if (bar % 4 == 3) {
            for (float beat : {3.0f, 3.25f, 3.5f, 3.75f})
                song.spacious.Mix(Snare(0.5f + 0.15f * (beat - 3) * 4, false, ++seed), song.At(bar, beat), 0.4f);
        }

        // Stays null for bars 0 to 3, which play without a lead. After that the line changes every
        // four bars, and each range subtracts its first bar to index a four-bar table.
        const Bar* line = nullptr;
        if (bar >= 4 && bar < 8)
            line = &verse[bar - 4];
        else if (bar >= 8 && bar < 12)
            line = &answer[bar - 8];
        else if (bar >= 12 && bar < 16)
            line = &bridge[bar - 12];
        else if (bar >= 16)
            line = &ending[bar - 16];
        if (line) {
            for (const Note& n : *line)
                song.echoed.Mix(SawLead(n.pitch, song.Beats(n.length) * 0.92f), song.At(bar, n.beat), 0.28f);
        }
    }
    return {"Clips/outpost2fast", "the music of a landing in game mode pickDiamond (`BGMPlayer`, looping)",
            "the driving battle version of the outpost theme, 128 BPM, 20 bars (37.5 s) in A minor: pulsing saw "
            "bass in eighths, a sixteenth-note FM arpeggio, punchy kick and snare with fills and crashes, and a "
            "saw lead: verse, answer, a Dm-F-G-E bridge climbing high, and the verse again",
            song.Render(0.7f, 0.22f, 0.75f, 0.3f, 1.4f, 0.6f)};
}
