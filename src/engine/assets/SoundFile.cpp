/*
 * Maps a sound file into memory and works out, without decoding it, how long it plays and the most
 * it could decode to. The constructor picks the WAV or Ogg reader by extension; both pass rate and
 * channels through CheckFormat, then hand back upper bounds that the constructor holds against the
 * limits. A refusal at any step leaves its reason in `problem`, and that string being non-empty is
 * what makes the constructor drop the bytes and the length.
 */
#include "engine/assets/SoundFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

namespace {

// Folds from the last byte down to the first, so 44 AC 00 00 gives 0xAC44 = 44100. The caller must
// have checked that the bytes exist; more than 8 would overflow the result.
uint64_t LittleEndian(const unsigned char* p, int bytes)
{
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// Rounds to a whole number for messages, where std::to_string would add six decimals.
std::string Whole(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// A Vorbis stream of an Ogg file: what one of its packets can decode to.
struct VorbisStream {
    double rate = 0;
    double channels = 0;
    // Half the long block, since successive Vorbis blocks overlap: 2048 gives at most 1024 frames.
    double framesPerPacket = 0;
};

}

SoundFile::SoundFile(const std::string& path) : file(path, maxBytes)
{
    problem = file.error();
    if (!problem.empty())
        return;
    double decodedSeconds = 0, decodedSamples = 0;
    const bool read = std::filesystem::path(path).extension() == ".ogg" ? ReadOgg(decodedSeconds, decodedSamples) : ReadWav(decodedSeconds, decodedSamples);
    // Either limit can be the tighter one: stereo at 44.1 kHz reaches maxSamples after about 190
    // s, mono at 8 kHz reaches maxSeconds first.
    if (read && decodedSeconds > maxSeconds)
        problem = "it could play for " + Whole(decodedSeconds) + " s, more than the " + Whole(maxSeconds) + " s allowed";
    else if (read && decodedSamples > maxSamples)
        problem = "it could decode to " + Whole(decodedSamples) + " samples, more than the " + Whole(maxSamples) + " allowed";
    if (!problem.empty()) {
        file.Reset();
        seconds = 0;
    }
}

// Passing this also guarantees that rate and channels are non-zero, which both readers rely on
// when they divide by them.
bool SoundFile::CheckFormat(uint64_t rate, uint64_t channels)
{
    if (channels == 0 || channels > maxChannels)
        problem = "it has " + std::to_string(channels) + " channels; a sound may have 1 to " + std::to_string(maxChannels);
    else if (rate < minRate || rate > maxRate)
        problem = "its sample rate of " + std::to_string(rate) + " Hz is outside " + std::to_string(minRate) + " to " +
                  std::to_string(maxRate) + " Hz";
    return problem.empty();
}

bool SoundFile::ReadWav(double& decodedSeconds, double& decodedSamples)
{
    const auto* p = reinterpret_cast<const unsigned char*>(file.data());
    const size_t n = file.size();
    if (n < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) {
        problem = "it is not a WAV file (no RIFF/WAVE header)";
        return false;
    }
    uint64_t rate = 0, channels = 0, byteRate = 0, bits = 0;
    bool formatRead = false;
    // Walks the chunks, each an 4-byte id, a 4-byte size and a body. Offsets are 64-bit, so adding
    // a 32-bit size cannot wrap.
    for (uint64_t at = 12; at + 8 <= n;) {
        const uint64_t size = LittleEndian(p + at + 4, 4);
        const uint64_t body = at + 8;
        if (std::memcmp(p + at, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > n)
                break;
            channels = LittleEndian(p + body + 2, 2);
            rate = LittleEndian(p + body + 4, 4);
            byteRate = LittleEndian(p + body + 8, 4);
            bits = LittleEndian(p + body + 14, 2);
            // Without a byte rate, derive it from the rate times the bytes per frame.
            if (byteRate == 0)
                byteRate = rate * LittleEndian(p + body + 12, 2);
            formatRead = true;
        } else if (std::memcmp(p + at, "data", 4) == 0) {
            if (!formatRead || !CheckFormat(rate, channels))
                break;
            if (byteRate == 0 || bits == 0)
                break;
            // A streamed file may carry a placeholder size: count what is really there.
            const double present = static_cast<double>(std::min<uint64_t>(size, n - body));
            seconds = static_cast<float>(present / static_cast<double>(byteRate));
            // 176400 bytes of 16-bit stereo are 1411200 bits over 32, so 44100 frames: 1 s at 44.1
            // kHz and 88200 samples.
            const double frames = present * 8 / static_cast<double>(channels * bits);
            decodedSeconds = frames / static_cast<double>(rate);
            decodedSamples = frames * static_cast<double>(channels);
            return true;
        }
        // Chunks are padded to an even length: a body of 5 bytes takes 6.
        at = body + size + (size & 1);
    }
    // Keeps the more exact reason when CheckFormat has already set one.
    if (problem.empty())
        problem = "it has no readable format and data chunks";
    return false;
}

bool SoundFile::ReadOgg(double& decodedSeconds, double& decodedSamples)
{
    const auto* p = reinterpret_cast<const unsigned char*>(file.data());
    const size_t n = file.size();
    if (n < 4 || std::memcmp(p, "OggS", 4) != 0) {
        problem = "it is not an Ogg file (no OggS page)";
        return false;
    }
    // Every page is counted, garbage between pages skipped as a decoder would resynchronise.
    std::map<uint32_t, VorbisStream> streams;
    uint32_t firstSerial = 0;
    uint64_t lastGranule = ~uint64_t(0);
    size_t at = 0;
    while (at + 27 <= n) {
        if (std::memcmp(p + at, "OggS", 4) != 0 || p[at + 4] != 0) {
            static const unsigned char capture[] = {'O', 'g', 'g', 'S'};
            // Starts one byte on so the scan advances; with no further match it lands on n and
            // ends the loop.
            at = static_cast<size_t>(std::search(p + at + 1, p + n, capture, capture + 4) - p);
            continue;
        }
        const size_t segments = p[at + 26];
        const size_t bodyStart = at + 27 + segments;
        if (bodyStart > n)
            break;
        size_t bodySize = 0, packets = 0;
        for (size_t i = 0; i < segments; ++i) {
            bodySize += p[at + 27 + i];
            // A packet ends at the first segment shorter than 255: sizes 255, 255, 10 are one
            // packet of 520 bytes.
            packets += p[at + 27 + i] < 255 ? 1 : 0;
        }
        const uint32_t serial = static_cast<uint32_t>(LittleEndian(p + at + 14, 4));
        const unsigned char* body = p + bodyStart;
        const size_t inFile = std::min(bodySize, n - bodyStart);
        const bool continued = (p[at + 5] & 1) != 0;
        // The 29 bytes cover body[28], the last one read here.
        if (!continued && inFile >= 29 && std::memcmp(body, "\x01vorbis", 7) == 0) {
            // An identification header starts a stream (a chained file has several).
            if (!CheckFormat(LittleEndian(body + 12, 4), body[11]))
                return false;
            // The long block's size; a decoder refuses one outside 64..8192.
            const double longBlock = std::clamp(1 << (body[28] >> 4), 64, 8192);
            if (streams.empty())
                firstSerial = serial;
            streams[serial] = {static_cast<double>(LittleEndian(body + 12, 4)), static_cast<double>(body[11]), longBlock / 2};
        } else if (auto stream = streams.find(serial); stream != streams.end()) {
            const double frames = static_cast<double>(packets) * stream->second.framesPerPacket;
            decodedSeconds += frames / stream->second.rate;
            decodedSamples += frames * stream->second.channels;
            const uint64_t granule = LittleEndian(p + at + 6, 8);
            // All ones means that no packet ends on the page, so the earlier position stands.
            if (serial == firstSerial && granule != ~uint64_t(0))
                lastGranule = granule;
        }
        at = bodyStart + bodySize;
    }
    if (streams.empty()) {
        problem = "it holds no Vorbis stream (other codecs in Ogg are not taken)";
        return false;
    }
    // The length follows the first stream only, while the decoded totals add up all streams.
    if (lastGranule != ~uint64_t(0))
        seconds = static_cast<float>(static_cast<double>(lastGranule) / streams[firstSerial].rate);
    return true;
}
