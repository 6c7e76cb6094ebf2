#pragma once

#include "soundgen/Instruments.h"
#include "soundgen/Sound.h"

#include <vector>

struct Note {
    float beat; // from the start of its bar
    float length; // beats
    float pitch; // MIDI note
    float velocity = 1;
};

using Bar = std::vector<Note>;

// One song being written: buses that notes are dropped into, then mixed through an echo and a
// hall, either folded into a seamless loop or left to ring out.
class Arrangement {
public:
    static constexpr int rate = Instruments::rate;

    Arrangement(float bpm, int bars) : beatSeconds(60.0f / bpm), bars(bars) {}

    float At(int bar, float beat) const { return (bar * 4 + beat) * beatSeconds; }
    float Beats(float beats) const { return beats * beatSeconds; }
    float LoopSeconds() const { return At(bars, 0); }

    Sound dry{rate, 0};
    Sound spacious{rate, 0}; // sent to the hall
    Sound echoed{rate, 0}; // echo of `echoBeats`, then the hall

    // The buses mixed, with the hall's tail still ringing past the last bar.
    Sound Mixdown(float hallRoom, float hallWet, float echoBeats, float echoFeedback) const;
    // A loop: the tail folded over the start, DC removed, saturated by `drive`, peaking at `peak`.
    Sound Render(float hallRoom, float hallWet, float echoBeats, float echoFeedback, float drive, float peak) const;

private:
    float beatSeconds;
    int bars;
};

// Notes of a chord, up then down, one per step, `octave` semitones above the pad voicing.
std::vector<float> ArpeggioPitches(const std::vector<int>& chord, int octave);
