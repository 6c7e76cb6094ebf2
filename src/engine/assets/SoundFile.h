#pragma once

#include "engine/io/MappedFile.h"

#include <cstdint>
#include <string>

// A sound file read and checked before a decoder sees it. Only WAV (RIFF/WAVE) and Ogg (Vorbis
// or Opus) are taken, each known by its own header, so no other format reaches the decoder
// under their names. The decoder resamples to the device's rate and keeps every sample in
// memory (1 KB at 1 Hz becomes 88 MB at 44.1 kHz), so a sound is refused when its file is over
// maxBytes, its rate outside minRate..maxRate or its channels over maxChannels, or when it could
// decode to more than maxSeconds or maxSamples: for WAV from the size of its data, for Ogg from
// the number of its packets (each decodes to at most one block), whatever the header claims.
class SoundFile {
public:
    static constexpr size_t maxBytes = 32u << 20;
    static constexpr uint32_t minRate = 8000;
    static constexpr uint32_t maxRate = 192000;
    static constexpr uint32_t maxChannels = 8;
    static constexpr double maxSeconds = 300;
    // Samples of all channels together: 64 MB as the decoder's floats.
    static constexpr double maxSamples = 16 << 20;

    // A file ending in ".ogg" is read as Ogg, any other as WAV.
    explicit SoundFile(const std::string& path);

    // Why the sound may not be decoded ("its sample rate of 1 Hz is outside ..."); empty when it may.
    const std::string& error() const { return problem; }
    // The file's bytes; null when refused.
    const char* data() const { return file.data(); }
    size_t size() const { return file.size(); }
    // Seconds it plays: a WAV file's data over its byte rate, an Ogg file's last granule
    // position over its rate; 0 when the file does not say or is refused.
    float length() const { return seconds; }

private:
    // Each reads the header, sets `seconds` and gives the most it could decode to.
    bool ReadWav(double& decodedSeconds, double& decodedSamples);
    bool ReadOgg(double& decodedSeconds, double& decodedSamples);
    // Takes a stream's rate and channels, or refuses them.
    bool CheckFormat(uint64_t rate, uint64_t channels);

    MappedFile file;
    std::string problem;
    float seconds = 0;
};
