#include "soundgen/SpaceComposer.h"

#include "soundgen/Arrangement.h"
#include "soundgen/Synth.h"

#include <cmath>
#include <vector>

namespace {

constexpr int R = Arrangement::rate;
using Mode = Filter::Mode;

// A slow pad: detuned saws under a low, breathing filter, with a long swell and release so that
// one chord melts into the next; `pedal` adds a sine under it (MIDI note, 0 for none).
Sound DriftPad(const std::vector<int>& chord, float seconds, float pedal)
{
    Curve envelope = Adsr(2.5f, 1.0f, 0.85f, seconds, 3.0f);
    Sound s(R, 0);
    for (int note : chord)
        s.Mix(Synth::Unison(R, seconds + 3, Wave::Saw, Constant(NoteFrequency(note)), 3, 14, envelope), 0, 0.2f);
    s = Synth::Filtered(s, Mode::LowPass, [](float t) { return 620 + 220 * std::sin(0.45f * t); }, 0.8f);
    if (pedal > 0)
        s.Mix(Synth::Tone(R, seconds + 3, Wave::Sine, Constant(NoteFrequency(pedal)), envelope), 0, 0.35f);
    return s;
}

// Space wind: noise through a band that drifts slowly up and down, `seconds` long and looping.
Sound Wind(float seconds, uint64_t seed)
{
    const float fade = 2;
    Sound noise = Synth::Noise(R, seconds + fade, seed, Constant(1));
    Sound s = Synth::Filtered(noise, Mode::BandPass, [seconds](float t) { return 900 + 500 * std::sin(6.2832f * 2 * t / seconds); }, 1.4f);
    s.CrossfadeInto(s.FrameAt(seconds), s.FrameAt(fade));
    return s;
}

} // namespace

NamedSound SpaceComposer::Ambient()
{
    constexpr int bars = 10; // 40 s at 60 BPM, a chord every two bars
    Arrangement song(60, bars);
    const std::vector<std::vector<int>> chords{
        {57, 60, 64, 71}, {53, 57, 60, 64}, {48, 55, 60, 64}, {52, 55, 59, 62}, {50, 53, 57, 64}};
    // The pedal stays on A: every chord starts a whole number of its cycles in, so the overlaps add up.
    const float pedal = 33;
    for (size_t c = 0; c < chords.size(); ++c)
        song.spacious.Mix(DriftPad(chords[c], song.Beats(8), pedal), song.At(static_cast<int>(c) * 2, 0), 0.6f);
    song.dry.Mix(Wind(song.LoopSeconds(), 3101), 0, 0.05f);

    // Distant stars: a few high bell notes of the chord, far apart, through a long echo.
    const float stars[bars][2] = {{76, 0}, {83, 2}, {72, 1}, {81, 3}, {79, 0}, {84, 2}, {71, 1}, {79, 3}, {76, 0}, {81, 2}};
    for (int bar = 0; bar < bars; ++bar) {
        song.echoed.Mix(Instruments::Bell(stars[bar][0], 3), song.At(bar, stars[bar][1]), 0.05f);
        if (bar % 2 == 1)
            song.echoed.Mix(Instruments::EPiano(stars[bar][0] - 12, song.Beats(1), 0.4f), song.At(bar, 2.5f), 0.08f);
    }
    return {"Clips/spaceAmbient", "`BGMPlayer`'s ambient bed wherever the landing's music is silent: space, the flights, the dialogues, "
            "the end panels (looping)",
            "the quiet bed of space, 40 s in A minor: slow detuned pads drifting through Am9-F-C-Em7-Dm9 over a low A pedal, "
            "a faint wind of filtered noise and a few distant echoing bells; loops seamlessly",
            song.Render(0.95f, 0.45f, 1.5f, 0.45f, 1.05f, 0.5f)};
}

NamedSound SpaceComposer::VoyageEnd()
{
    constexpr int bars = 10; // 31.6 s at 76 BPM, then the hall rings out
    Arrangement song(76, bars);
    const std::vector<int> am9{57, 60, 64, 67, 71}, fmaj7{53, 57, 60, 64, 67}, cadd9{48, 55, 60, 62, 64},
        g6{55, 59, 62, 64}, dm9{50, 53, 57, 60, 64}, e{52, 56, 59, 64}, a{57, 61, 64, 69};
    const std::vector<int> chords[bars] = {am9, am9, fmaj7, cadd9, g6, am9, dm9, e, a, a};
    const int roots[bars] = {45, 45, 41, 48, 43, 45, 38, 40, 45, 45};
    // The outpost's melody, slower, and the last phrase turned to A major.
    const Bar melody[bars] = {
        {},
        {{2, 1, 72}, {3, 1, 74}},
        {{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 2, 72}},
        {{0, 1.5f, 69}, {1.5f, 0.5f, 72}, {2, 2, 76}},
        {{0, 1, 79}, {1, 1, 76}, {2, 1, 74}, {3, 1, 72}},
        {{0, 3, 74}, {3, 1, 71}},
        {{0, 1.5f, 77}, {1.5f, 0.5f, 76}, {2, 2, 74}},
        {{0, 2, 71}, {2, 2, 68}},
        {{0, 4, 69}},
        {},
    };
    for (int bar = 0; bar < bars; ++bar) {
        const bool last = bar >= 8;
        if (bar != 9)
            song.spacious.Mix(Instruments::Pad(chords[bar], song.Beats(last ? 8 : 4), 1000, last ? 1.2f : 0.6f),
                              song.At(bar, 0), 0.45f);
        if (!last) {
            auto arp = ArpeggioPitches(chords[bar], 12);
            for (int step = 0; step < 8; ++step)
                song.echoed.Mix(Instruments::EPiano(arp[step % arp.size()], song.Beats(0.5f), step % 2 ? 0.45f : 0.65f),
                                song.At(bar, step * 0.5f), 0.16f);
            song.dry.Mix(Instruments::SoftBass(roots[bar], song.Beats(3.8f)), song.At(bar, 0), 0.5f);
        }
        for (const Note& n : melody[bar])
            song.spacious.Mix(Instruments::SoftLead(n.pitch, song.Beats(n.length)), song.At(bar, n.beat), 0.32f);
    }
    song.dry.Mix(Instruments::SoftBass(33, song.Beats(7)), song.At(8, 0), 0.5f);
    // The ship sails off: bells climb the A major chord and ring into the hall.
    const float climb[] = {81, 85, 88, 93};
    for (int i = 0; i < 4; ++i)
        song.echoed.Mix(Instruments::Bell(climb[i], 4), song.At(8, 1 + i * 0.5f), 0.14f);
    song.echoed.Mix(Instruments::Bell(88, 2.5f), song.At(0, 0), 0.12f);

    Sound theme = song.Mixdown(0.9f, 0.4f, 0.75f, 0.4f);
    theme.TrimSilence();
    theme.FadeOut(1.5f);
    theme.FadeIn(0.005f);
    theme.NormalizePeak(0.6f);
    return {"Clips/voyageEnd", "`BGMPlayer.PlayEndTheme`: the game-end panel opens (once, then the ambient bed)",
            "the end of the voyage, 76 BPM, 10 bars in A minor (about 35 s): the outpost melody slowed over pads and an "
            "echoing electric piano, resolving to A major while bells climb and ring out in the hall",
            theme};
}
