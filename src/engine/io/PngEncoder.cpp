#include "engine/io/PngEncoder.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int channels = 3;

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t size)
{
    Put32(out, static_cast<uint32_t>(size));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size)
        out.insert(out.end(), data, data + size);
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<uint32_t>(crc));
}

uint8_t Paeth(int a, int b, int c)
{
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// One row filtered four ways (none, sub, up, Paeth); the one whose bytes, read as signed, add up
// to the least goes into `out` behind its filter byte.
void FilterRow(const uint8_t* row, const uint8_t* above, size_t bytes, std::array<std::vector<uint8_t>, 4>& trial,
               std::vector<uint8_t>& out)
{
    std::array<long, 4> cost{};
    for (size_t i = 0; i < bytes; ++i) {
        int a = i >= channels ? row[i - channels] : 0;
        int b = above ? above[i] : 0;
        int c = above && i >= channels ? above[i - channels] : 0;
        uint8_t x = row[i];
        const std::array<uint8_t, 4> v{x, static_cast<uint8_t>(x - a), static_cast<uint8_t>(x - b),
                                       static_cast<uint8_t>(x - Paeth(a, b, c))};
        for (size_t f = 0; f < 4; ++f) {
            trial[f][i] = v[f];
            cost[f] += v[f] < 128 ? v[f] : 256 - v[f];
        }
    }
    size_t best = 0;
    for (size_t f = 1; f < 4; ++f) {
        if (cost[f] < cost[best])
            best = f;
    }
    static constexpr std::array<uint8_t, 4> filterByte{0, 1, 2, 4};
    out.push_back(filterByte[best]);
    out.insert(out.end(), trial[best].begin(), trial[best].begin() + static_cast<std::ptrdiff_t>(bytes));
}

}

std::vector<uint8_t> PngEncoder::EncodeOpaque(const uint8_t* rgba, int width, int height, int pitch)
{
    if (!rgba || width <= 0 || height <= 0 || pitch < width * 4 || width > (1 << 24) || height > (1 << 24))
        return {};
    const size_t bytes = static_cast<size_t>(width) * channels;
    std::vector<uint8_t> filtered;
    filtered.reserve((bytes + 1) * static_cast<size_t>(height));
    std::array<std::vector<uint8_t>, 4> trial;
    for (auto& t : trial)
        t.resize(bytes);
    std::vector<uint8_t> row(bytes), above(bytes);
    for (int y = 0; y < height; ++y) {
        const uint8_t* source = rgba + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        for (int x = 0; x < width; ++x)
            std::memcpy(&row[static_cast<size_t>(x) * channels], source + static_cast<size_t>(x) * 4, channels);
        FilterRow(row.data(), y ? above.data() : nullptr, bytes, trial, filtered);
        row.swap(above);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), Z_BEST_SPEED) != Z_OK)
        return {};

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, adaptive filters, no interlace
    PutChunk(png, "IHDR", header.data(), header.size());
    PutChunk(png, "IDAT", packed.data(), packedSize);
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}
