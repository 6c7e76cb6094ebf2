#pragma once

enum class Wave { Sine, Triangle, Saw, Square };

// A phase-accumulating oscillator; saw and square are band-limited (polyBLEP) so high notes
// don't alias into hiss.
class Oscillator {
public:
    explicit Oscillator(int rate, float startPhase = 0) : rate(rate), phase(startPhase) {}

    // The next sample at `frequency` Hz; `phaseOffset` (in cycles) is for phase modulation.
    float Next(Wave wave, float frequency, float phaseOffset = 0);

private:
    int rate;
    float phase;
    float triangleState = 0;
};

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float NoteFrequency(float midiNote);
