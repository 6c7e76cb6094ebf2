#pragma once

#include <cstdint>
#include <vector>

// Writes opaque pictures as PNG (8-bit RGB) with zlib's fastest setting: a screenshot of a
// 1280 x 720 frame takes a few milliseconds instead of the hundred or more that the default
// compression costs, for files about a fifth larger. Each row takes the filter that leaves the
// smallest bytes, as libpng chooses, and the same pixels always give the same bytes.
class PngEncoder {
public:
    // `rgba` holds `height` rows of `width` RGBA pixels, `pitch` bytes apart; alpha is dropped.
    // Empty on a size that cannot be a picture or when zlib fails.
    static std::vector<uint8_t> EncodeOpaque(const uint8_t* rgba, int width, int height, int pitch);
};
