/*
 * Writes both landing themes as tables of chords, bass roots and melody bars, then walks the bars
 * once and mixes rendered instrument notes into the song's dry, echoed and spacious layers. Render
 * turns those layers into the finished sound at the end. Mixing only adds, so the layers of a bar
 * could be placed in another order, except that the drums draw their noise seeds from one running
 * counter. Adding, removing or moving a seeded hit therefore changes the noise of the hits after
 * it.
 */
#include "soundgen/MusicComposer.h"

#include "soundgen/Arrangement.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

NamedSound MusicComposer::Outpost()
{
    constexpr int bars = 16;
    Arrangement song(96, bars);
    const std::vector<int> am9{57, 60, 64, 67, 71}, fmaj7{53, 57, 60, 64, 67}, cadd9{48, 55, 60, 62, 64},
        g6{55, 59, 62, 64}, dm9{50, 53, 57, 60, 64}, e{52, 56, 59, 64};
    // Needs one chord per bar, as `bar` indexes it directly: three cycles of four plus the
    // four-bar turnaround make 16. The roots below follow the same order.
    std::vector<std::vector<int>> chords;
    for (int cycle = 0; cycle < 3; ++cycle)
        chords.insert(chords.end(), {am9, fmaj7, cadd9, g6});
    chords.insert(chords.end(), {dm9, fmaj7, cadd9, e});
    const int roots[bars] = {45, 41, 48, 43, 45, 41, 48, 43, 45, 41, 48, 43, 38, 41, 48, 40};
    // Notes are {beat in the bar, length in beats, MIDI pitch}. These eight bars sound over bars 8
    // to 15; the closing 68 is the G sharp of the E chord, which pulls back to A minor at the
    // loop.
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
    // One call for each of bars 4 to 7, each a tone of that bar's chord.
    const float bells[] = {88, 88, 91, 86};
    uint64_t seed = 1000;

    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[bar];
        song.spacious.Mix(Instruments::Pad(chord, song.Beats(4), 1100, 0.7f), song.At(bar, 0), 0.5f);

        auto arp = ArpeggioPitches(chord, 12);
        for (int step = 0; step < 8; ++step)
            song.echoed.Mix(Instruments::EPiano(arp[step % arp.size()], song.Beats(0.5f), step % 2 ? 0.55f : 0.8f),
                            song.At(bar, step * 0.5f), 0.22f);

        int root = roots[bar];
        // Here the pitch is an interval above the root, not a MIDI note: with root 45 the last
        // note is 52, a fifth up.
        for (Note n : Bar{{0, 1.5f, 0}, {1.5f, 0.5f, 0}, {2.5f, 0.5f, 0}, {3, 1, 7}})
            song.dry.Mix(Instruments::SoftBass(root + n.pitch, song.Beats(n.length) * 0.95f), song.At(bar, n.beat), 0.55f);

        // The first four bars keep to one kick and quieter hats; from bar 4 the second kick and
        // the brushed snares on beats 1 and 3 (counted from 0) join.
        bool full = bar >= 4;
        for (int step = 0; step < 8; ++step)
            song.dry.Mix(Instruments::Hat(step % 2 ? 0.22f : 0.35f, false, ++seed), song.At(bar, step * 0.5f), full ? 0.5f : 0.35f);
        song.dry.Mix(Instruments::Kick(0.9f), song.At(bar, 0), 0.8f);
        if (full) {
            song.dry.Mix(Instruments::Kick(0.7f), song.At(bar, 2.5f), 0.8f);
            song.spacious.Mix(Instruments::Snare(0.8f, true, ++seed), song.At(bar, 1), 0.45f);
            song.spacious.Mix(Instruments::Snare(0.8f, true, ++seed), song.At(bar, 3), 0.45f);
        }
        // Two soft extra hits at the very end lead back into the first bar.
        if (bar == bars - 1) {
            for (float beat : {3.5f, 3.75f})
                song.spacious.Mix(Instruments::Snare(0.5f, true, ++seed), song.At(bar, beat), 0.4f);
        }
        if (bar >= 4 && bar < 8)
            song.echoed.Mix(Instruments::Bell(bells[bar - 4], 2.5f), song.At(bar, 0), 0.12f);
        if (bar >= 8) {
            for (const Note& n : melody[bar - 8])
                song.spacious.Mix(Instruments::SoftLead(n.pitch, song.Beats(n.length)), song.At(bar, n.beat), 0.3f);
        }
    }
    // The text repeats tempo and length by hand, so it must change with them: 16 bars * 4 beats *
    // 60 / 96 = 40 s.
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
    // Bars 12 to 15 carry the bridge and bars 16 to 19 return to the main cycle, which brings the
    // list to the 20 entries that `bar` indexes.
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
    // Long notes taken from the chords Dm, F, G and E, peaking at 84; the lead's busy rhythm rests
    // here while the drums keep going.
    const Bar bridge[4] = {
        {{0, 2, 77}, {2, 2, 81}},
        {{0, 2, 84}, {2, 2, 81}},
        {{0, 2, 83}, {2, 2, 79}},
        {{0, 2, 80}, {2, 2, 83}},
    };
    // The verse again, but its last note is 76 instead of 67, so the line ends rising into the
    // loop.
    const Bar ending[4] = {verse[0], verse[1], verse[2], {{0, 2, 74}, {2, 1, 71}, {3, 1, 76}}};
    uint64_t seed = 2000;

    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[bar];
        song.spacious.Mix(Instruments::Pad(chord, song.Beats(4), 1600, 0.08f), song.At(bar, 0), 0.3f);

        auto arp = ArpeggioPitches(chord, 12);
        // Sixteenths, with the second half of the bar an octave higher; the first of each group of
        // four is accented.
        for (int step = 0; step < 16; ++step)
            song.echoed.Mix(Instruments::Pluck(arp[step % arp.size()] + (step >= 8 ? 12 : 0), step % 4 == 0 ? 1.0f : 0.6f),
                            song.At(bar, step * 0.25f), 0.12f);

        int root = roots[bar];
        // Steps 2 and 6 jump an octave, landing on beats 1 and 3 together with the snare.
        for (int step = 0; step < 8; ++step)
            song.dry.Mix(Instruments::DriveBass(root + (step % 4 == 2 ? 12 : 0), song.Beats(0.45f)), song.At(bar, step * 0.5f), 0.35f);

        bool busy = (bar >= 8 && bar < 12) || bar >= 16;
        for (float beat : {0.0f, 1.75f, 2.0f, 2.5f})
            song.dry.Mix(Instruments::Kick(1), song.At(bar, beat), 0.9f);
        for (float beat : {1.0f, 3.0f})
            song.spacious.Mix(Instruments::Snare(1, false, ++seed), song.At(bar, beat), 0.55f);
        int hatSteps = busy ? 16 : 8;
        for (int step = 0; step < hatSteps; ++step) {
            // Steps are a quarter or half beat, which floats hold exactly, so comparing with 3.5
            // is reliable: it matches step 7 of 8 or step 14 of 16, and one hat per bar is open.
            float beat = step * 4.0f / hatSteps;
            bool open = beat == 3.5f;
            song.dry.Mix(Instruments::Hat(std::fmod(beat, 1.0f) == 0 ? 0.5f : 0.32f, open, ++seed), song.At(bar, beat), 0.5f);
        }
        // Crashes fall on bars 0, 4, 12 and 16. Bar 8 is left out, so the answer follows the verse
        // without a break.
        if (bar % 4 == 0 && bar != 8)
            song.spacious.Mix(Instruments::Crash(++seed), song.At(bar, 0), 0.3f);
        if (bar % 4 == 3) {
            // A fill every fourth bar, growing in velocity from 0.5 through 0.65 and 0.8 to 0.95;
            // its first hit doubles the regular snare on beat 3.
            for (float beat : {3.0f, 3.25f, 3.5f, 3.75f})
                song.spacious.Mix(Instruments::Snare(0.5f + 0.15f * (beat - 3) * 4, false, ++seed), song.At(bar, beat), 0.4f);
        }

        // Stays null for bars 0 to 3, which play without a lead. Each range subtracts its own
        // first bar to stay within a four-bar table.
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
            // Holding 92 % of the written length starts the release before the next note, so
            // repeated pitches such as the opening 76, 76 are heard as two.
            for (const Note& n : *line)
                song.echoed.Mix(Instruments::SawLead(n.pitch, song.Beats(n.length) * 0.92f), song.At(bar, n.beat), 0.28f);
        }
    }
    return {"Clips/outpost2fast", "the music of a landing in game mode pickDiamond (`BGMPlayer`, looping)",
            "the driving battle version of the outpost theme, 128 BPM, 20 bars (37.5 s) in A minor: pulsing saw "
            "bass in eighths, a sixteenth-note FM arpeggio, punchy kick and snare with fills and crashes, and a "
            "saw lead: verse, answer, a Dm-F-G-E bridge climbing high, and the verse again",
            song.Render(0.7f, 0.22f, 0.75f, 0.3f, 1.4f, 0.6f)};
}
