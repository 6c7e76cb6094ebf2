#pragma once

#include <string>

// Exposed mixer parameters in decibels. "volume" scales every effect channel
// (0 dB = full, -80 dB = silent; "effectVolume" is the same parameter); "musicVolume" the music channel.
class AudioMixer {
public:
    static void SetFloat(const std::string& name, float decibels);
    static float GetFloat(const std::string& name);
    // The linear gain of a decibel value, 0 at or below -80 dB.
    static float DecibelsToGain(float decibels);
};
