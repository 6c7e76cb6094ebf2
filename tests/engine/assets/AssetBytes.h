#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// The bytes of small sound and picture files, for tests of the asset readers.
namespace AssetBytes {

inline std::string LittleEndian(uint64_t v, int bytes)
{
    std::string s;
    for (int i = 0; i < bytes; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// A WAV file of `frames` frames of silence, with a LIST chunk between its format and its data.
inline std::string Wav(uint32_t rate, uint32_t frames, uint16_t channels = 1, uint16_t bits = 16)
{
    uint32_t block = channels * bits / 8;
    uint32_t data = frames * block;
    return "RIFF" + LittleEndian(36 + 12 + data, 4) + "WAVE" + "fmt " + LittleEndian(16, 4) + LittleEndian(1, 2) +
           LittleEndian(channels, 2) + LittleEndian(rate, 4) + LittleEndian(rate * block, 4) + LittleEndian(block, 2) +
           LittleEndian(bits, 2) + "LIST" + LittleEndian(4, 4) + "INFO" + "data" + LittleEndian(data, 4) +
           std::string(data, '\0');
}

// One Ogg page of stream 1 at a granule position, holding `count` copies of a packet (each
// under 255 bytes, at most 255 of them).
inline std::string OggPage(uint64_t granule, const std::string& packet, int count = 1)
{
    std::string page = "OggS" + std::string(2, '\0') + LittleEndian(granule, 8) + LittleEndian(1, 4) + LittleEndian(0, 4) +
                       LittleEndian(0, 4) + std::string(1, static_cast<char>(count));
    page += std::string(static_cast<size_t>(count), static_cast<char>(packet.size()));
    for (int i = 0; i < count; ++i)
        page += packet;
    return page;
}

// The identification header of a Vorbis stream; `blockSizes` holds the short and long block
// sizes as powers of two (0xB8: 256 and 2048, what encoders use at 44.1 kHz).
inline std::string VorbisHeader(uint32_t rate, uint8_t channels = 1, uint8_t blockSizes = 0xB8)
{
    return "\x01vorbis" + LittleEndian(0, 4) + std::string(1, static_cast<char>(channels)) + LittleEndian(rate, 4) +
           std::string(12, '\0') + std::string(1, static_cast<char>(blockSizes)) + "\x01";
}

// An Ogg Vorbis file that says it lasts `seconds`: its identification header and `packets`
// one-byte audio packets, the last page carrying the length as its granule position.
inline std::string OggVorbis(uint32_t rate, float seconds, int packets = 2, uint8_t blockSizes = 0xB8,
                             uint8_t channels = 1)
{
    std::string file = OggPage(0, VorbisHeader(rate, channels, blockSizes));
    for (int left = packets; left > 0; left -= 255) {
        uint64_t granule = left <= 255 ? static_cast<uint64_t>(rate * seconds) : 0;
        file += OggPage(granule, "x", left < 255 ? left : 255);
    }
    return file;
}

// The first bytes of a PNG file: signature and the IHDR chunk with the size.
inline std::string PngHeader(uint32_t w, uint32_t h)
{
    auto big = [](uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    return std::string("\x89PNG\r\n\x1a\n", 8) + big(13) + "IHDR" + big(w) + big(h) + std::string("\x08\x06\0\0\0", 5);
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A file of `bytes` bytes that takes no room on disk (a hole), made in no time.
inline void WriteSparse(const std::filesystem::path& file, const std::string& head, uintmax_t bytes)
{
    WriteFile(file, head);
    std::filesystem::resize_file(file, bytes);
}

}
