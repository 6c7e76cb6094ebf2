#pragma once

#include "soundgen/Sound.h"

#include <cstdint>
#include <vector>

// The instruments of the music: each renders one note of `seconds` length (pitches are MIDI
// notes) at the music's rate.
class Instruments {
public:
    static constexpr int rate = 22050;

    // Detuned saws through a slowly breathing low-pass, one voice per chord note.
    static Sound Pad(const std::vector<int>& chord, float seconds, float cutoff, float attack);
    static Sound EPiano(float pitch, float seconds, float velocity);
    static Sound Pluck(float pitch, float velocity);
    static Sound SoftBass(float pitch, float seconds);
    static Sound DriveBass(float pitch, float seconds);
    static Sound SoftLead(float pitch, float seconds);
    static Sound SawLead(float pitch, float seconds);
    static Sound Kick(float velocity);
    static Sound Snare(float velocity, bool brushed, uint64_t seed);
    static Sound Hat(float velocity, bool open, uint64_t seed);
    static Sound Crash(uint64_t seed);
    static Sound Bell(float pitch, float seconds);
};
