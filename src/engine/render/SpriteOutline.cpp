#include "engine/render/SpriteOutline.h"

#include <algorithm>

namespace {

// How far linear filtering reaches: a sample mixes the texels whose centres lie less than one
// texel away along each axis. A little more covers rounding in the rasteriser's interpolation.
constexpr float reach = 1.05f;

}

SpriteOutline SpriteOutline::Of(const uint8_t* pixels, int width, int height, int pitch)
{
    SpriteOutline outline;
    if (!pixels || width <= 0 || height <= 0)
        return outline;
    int minX = width, maxX = -1, minY = height, maxY = -1;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + static_cast<long>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            if (row[x * 4 + 3] == 0)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) {
        outline.low = outline.high = {0, 0};
        return outline;
    }
    // Texel centres lie half a texel in from their edges.
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    outline.low = {std::max(0.0f, static_cast<float>(minX) + 0.5f - reach) / w,
                   std::max(0.0f, static_cast<float>(minY) + 0.5f - reach) / h};
    outline.high = {std::min(w, static_cast<float>(maxX) + 0.5f + reach) / w,
                    std::min(h, static_cast<float>(maxY) + 0.5f + reach) / h};
    return outline;
}
