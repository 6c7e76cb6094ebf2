/*
 * Builds the whole file in memory, a 44-byte header followed by the samples, and writes it in one
 * go. The Put helpers append the low byte first, as the format requires, whatever the machine's
 * own byte order.
 */
#include "soundgen/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

void Put16(std::vector<char>& out, uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::vector<char>& out, uint32_t v)
{
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

void PutTag(std::vector<char>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

bool WavFile::Write(const std::string& file, const Sound& sound)
{
    const uint32_t dataBytes = static_cast<uint32_t>(sound.Frames() * 2);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // This size leaves out the tag and the size field itself, 8 bytes: 100 samples make 200 data
    // bytes and a value of 236.
    Put32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);
    Put16(bytes, 1); // PCM
    Put16(bytes, 1); // mono
    Put32(bytes, static_cast<uint32_t>(sound.rate));
    // Bytes per second, then bytes per frame and bits per sample; the three must agree.
    Put32(bytes, static_cast<uint32_t>(sound.rate * 2));
    Put16(bytes, 2);
    Put16(bytes, 16);
    PutTag(bytes, "data");
    Put32(bytes, dataBytes);
    for (float s : sound.samples) {
        float clamped = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends in range: -1 becomes -32767, stored as the bytes 01 80.
        Put16(bytes, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767))));
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "soundgen: could not write %s\n", file.c_str());
        return false;
    }
    return true;
}
