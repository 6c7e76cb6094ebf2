#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <string>
#include <vector>

// An RGBA picture in memory, rows from the top; screenshots are read back with it.
class PixelImage {
public:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // Reads a PNG (checked like a sprite, PictureFile); an empty image, with a log line, on failure.
    static PixelImage Load(const std::string& path);
    bool empty() const { return width == 0 || height == 0; }
    // The pixel at column x of row y counted from the top; clear black outside the picture.
    Color At(int x, int y) const;
};
