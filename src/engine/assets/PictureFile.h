#pragma once

#include "engine/io/MappedFile.h"

#include <cstdint>
#include <string>

struct SDL_Surface;

// A sprite or picture file read and checked before a decoder sees it. The name says the format
// (".svg", else PNG) and the bytes must agree: a PNG starts with the PNG signature and is
// decoded as PNG only, so no other format reaches a decoder under its name. The decoder
// allocates whatever a PNG header claims, so a PNG over maxSide pixels on a side is refused.
// nanosvg's time grows with an SVG's path data and gradient stops, faster than their number,
// and with its shapes (each is filled over the area it covers), so an SVG with more than
// maxSvgNumbers, maxSvgStops or maxSvgElements is refused, counted in its bytes before anything
// parses them. The limits are some five to thirty times what the game's own art has.
class PictureFile {
public:
    static constexpr size_t maxPngBytes = 16u << 20;
    static constexpr uint32_t maxSide = 4096;
    static constexpr size_t maxSvgBytes = 1u << 20;
    static constexpr size_t maxSvgElements = 1024;
    static constexpr size_t maxSvgStops = 256;
    // Runs of digits anywhere in the file: path data is nearly all of them.
    static constexpr size_t maxSvgNumbers = 32768;

    explicit PictureFile(const std::string& path);

    // Why the picture may not be decoded ("its header claims ..."); empty when it may.
    const std::string& error() const { return problem; }
    bool svg() const { return vector; }
    // The file's bytes; null when refused.
    const char* data() const { return file.data(); }
    size_t size() const { return file.size(); }
    // A PNG's size in pixels, from its header; 0 for an SVG.
    uint32_t width() const { return pngWidth; }
    uint32_t height() const { return pngHeight; }
    // The pixels as RGBA32: a PNG at its own size, an SVG drawn to fit in a side x side box.
    // Null when refused or when the decoder fails.
    SDL_Surface* Decode(int side) const;
    // Why Decode gave null: the refusal, else the decoder's own message.
    std::string DecodeError() const;

private:
    void CheckPng();
    void CheckSvg();

    bool vector = false;
    MappedFile file;
    std::string problem;
    uint32_t pngWidth = 0;
    uint32_t pngHeight = 0;
};
