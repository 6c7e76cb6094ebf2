#pragma once

#include "soundgen/Sound.h"

#include <string>

// Writes 16-bit PCM mono WAV files.
class WavFile {
public:
    // Samples are clamped to [-1, 1] (a generated sound never reaches it: they are normalised
    // below full scale). Returns false, with a message on stderr, if the file can't be written.
    static bool Write(const std::string& file, const Sound& sound);
};
