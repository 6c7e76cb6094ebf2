/*
 * Turns an arrangement's buses into finished audio: Mixdown adds echo and hall, and Render folds
 * that mix into a loop before filtering, saturating and levelling it.
 */
#include "soundgen/Arrangement.h"

#include "soundgen/Filter.h"
#include "soundgen/Reverb.h"
#include "soundgen/Synth.h"

Sound Arrangement::Mixdown(float hallRoom, float hallWet, float echoBeats, float echoFeedback) const
{
    Sound echoes = Echo(echoed, Beats(echoBeats), echoFeedback, 4);
    Sound send = spacious;
    send.Mix(echoes, 0);
    Reverb hall(rate, hallRoom, 0.45f);
    Sound mix = hall.Apply(send, 4.0f);
    mix.Scale(hallWet * 3);
    mix.Mix(send, 0);
    mix.Mix(dry, 0);
    return mix;
}

Sound Arrangement::Render(float hallRoom, float hallWet, float echoBeats, float echoFeedback, float drive, float peak) const
{
    Sound mix = Mixdown(hallRoom, hallWet, echoBeats, echoFeedback);
    mix.WrapInto(mix.FrameAt(LoopSeconds()));
    DcBlocker dc;
    // Two passes through the blocker so the loop start sees the settled filter.
    for (int pass = 0; pass < 2; ++pass) {
        for (float& s : mix.samples)
            s = dc.Process(s);
    }
    // Brought to peak 1 first, so that `drive` meets the same level whatever the song's mix adds
    // up to.
    mix.NormalizePeak(1);
    Sound out = Synth::Saturate(mix, drive);
    out.NormalizePeak(peak);
    return out;
}

std::vector<float> ArpeggioPitches(const std::vector<int>& chord, int octave)
{
    std::vector<float> up;
    for (int n : chord)
        up.push_back(static_cast<float>(n + octave));
    std::vector<float> line = up;
    // Neither end note is repeated, so the line can cycle: 0, 4, 7 with octave 12 gives 12, 16,
    // 19, 16.
    for (size_t i = up.size() - 1; i-- > 1;)
        line.push_back(up[i]);
    return line;
}
