/*
 * Maps a picture file, checks its raw bytes against fixed limits, and decodes it on request. The
 * constructor runs the check for the format and leaves any refusal in problem, which Decode looks
 * at before it calls SDL_image. Checking needs no decoder, so a caller can learn a PNG's size or a
 * refusal without paying for the pixels.
 */
#include "engine/assets/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cstring>
#include <filesystem>

namespace {

// Each byte is widened before the shift, as shifting a promoted int by 24 could overflow its sign
// bit.
uint32_t BigEndian32(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

bool StartsName(unsigned char c)
{
    return std::isalpha(c) || c == '_' || c == ':';
}

bool InName(unsigned char c)
{
    return StartsName(c) || std::isdigit(c) || c == '-' || c == '.';
}

std::string Over(size_t count, const char* what, size_t limit)
{
    return "it has " + std::to_string(count) + " " + what + ", more than the " + std::to_string(limit) + " allowed";
}

}

// Members are initialised in declaration order, so vector must stay declared before file, whose
// size limit depends on it.
PictureFile::PictureFile(const std::string& path)
    : vector(std::filesystem::path(path).extension() == ".svg"), file(path, vector ? maxSvgBytes : maxPngBytes)
{
    problem = file.error();
    if (problem.empty())
        vector ? CheckSvg() : CheckPng();
    if (!problem.empty())
        file.Reset();
}

void PictureFile::CheckPng()
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto* p = reinterpret_cast<const unsigned char*>(file.data());
    // 24 bytes cover the signature (8), the first chunk's length (4), its type (4), and the width
    // and height (4 each) read below.
    if (file.size() < 24 || std::memcmp(p, signature, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0) {
        problem = "it is not a PNG file (no PNG signature and header)";
        return;
    }
    pngWidth = BigEndian32(p + 16);
    pngHeight = BigEndian32(p + 20);
    if (pngWidth == 0 || pngHeight == 0)
        problem = "its header gives no size";
    else if (pngWidth > maxSide || pngHeight > maxSide)
        problem = "its header claims " + std::to_string(pngWidth) + " x " + std::to_string(pngHeight) + " pixels, more than " +
                  std::to_string(maxSide) + " on a side";
}

void PictureFile::CheckSvg()
{
    const auto* p = reinterpret_cast<const unsigned char*>(file.data());
    const size_t n = file.size();
    if (n == 0) {
        problem = "it is empty";
        return;
    }
    size_t elements = 0, stops = 0, numbers = 0;
    bool inNumber = false;
    for (size_t i = 0; i < n; ++i) {
        const bool digit = p[i] >= '0' && p[i] <= '9';
        // Counts a number at its first digit, so "M10.5,20" gives three: 10, 5 and 20.
        numbers += digit && !inNumber ? 1 : 0;
        inNumber = digit;
        // A letter, '_' or ':' must follow '<', so closing tags, comments and declarations are not
        // counted as elements.
        if (p[i] != '<' || i + 1 == n || !StartsName(p[i + 1]))
            continue;
        ++elements;
        // The byte after "stop" must end the name, so "stopper" is no gradient stop; the length
        // test keeps that byte inside the file.
        if (n - i > 5 && std::memcmp(p + i + 1, "stop", 4) == 0 && !InName(p[i + 5]))
            ++stops;
    }
    if (elements > maxSvgElements)
        problem = Over(elements, "elements", maxSvgElements);
    else if (stops > maxSvgStops)
        problem = Over(stops, "gradient stops", maxSvgStops);
    else if (numbers > maxSvgNumbers)
        problem = Over(numbers, "numbers (mostly path data)", maxSvgNumbers);
}

// The caller owns the surface and frees it. side matters for an SVG only.
SDL_Surface* PictureFile::Decode(int side) const
{
    if (!problem.empty() || file.empty())
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!rw)
        return nullptr;
    SDL_Surface* picture = vector ? IMG_LoadSizedSVG_RW(rw, side, side) : IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!picture || picture->format->format == SDL_PIXELFORMAT_RGBA32)
        return picture;
    // The first surface is freed whether or not the conversion worked; on failure the result is
    // null.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(picture);
    return converted;
}

std::string PictureFile::DecodeError() const
{
    return problem.empty() ? std::string(IMG_GetError()) : problem;
}
