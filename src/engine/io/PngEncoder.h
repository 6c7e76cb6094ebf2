#pragma once

#include <cstdint>
#include <vector>

// Writes opaque pictures as PNG (8-bit RGB) through libpng at zlib's fastest level, every row
// with the Paeth filter: on screenshots of play a third faster than trying every filter on each
// row, for files within a few percent of the size that gives. The same pixels always give the
// same bytes.
class PngEncoder {
public:
    // `rgba` holds `height` rows of `width` RGBA pixels, `pitch` bytes apart; alpha is dropped.
    // Empty on a size that cannot be a picture or that libpng refuses (wider or taller than a
    // million pixels), and when libpng fails.
    static std::vector<uint8_t> EncodeOpaque(const uint8_t* rgba, int width, int height, int pitch);
};
