#include "engine/io/PngEncoder.h"

#include "engine/core/Log.h"

#include <png.h>

#include <cstdint>
#include <string>

namespace {

// zlib's fastest level (Z_BEST_SPEED).
constexpr int fastestLevel = 1;
// One filter for every row, with no trial of the others (bench/PngBench.cpp).
constexpr int rowFilter = PNG_FILTER_PAETH;

// libpng reports a broken write by jumping back to the setjmp in WriteImage; nothing with a
// destructor may be alive between there and here when it does.
[[noreturn]] void Fail(png_structp png, png_const_charp message)
{
    LogError(std::string("png: ") + message);
    png_longjmp(png, 1);
}

void Ignore(png_structp, png_const_charp) {}

// No exception may cross libpng: a failed append is reported as libpng's own error.
void Append(png_structp png, png_bytep data, size_t size)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bool appended = true;
    try {
        out->insert(out->end(), data, data + size);
    } catch (...) {
        appended = false;
    }
    if (!appended)
        png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

// The whole file, or false after any error of libpng. Holds only plain values, so the jump
// back from an error skips no destructor.
bool WriteImage(png_structp png, png_infop info, const uint8_t* rgba, int width, int height, int pitch)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, fastestLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, rowFilter);
    png_write_info(png, info);
    // Each pixel's fourth byte (alpha) is left out of the RGB rows.
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgba + static_cast<size_t>(y) * static_cast<size_t>(pitch));
    png_write_end(png, nullptr);
    return true;
}

}

std::vector<uint8_t> PngEncoder::EncodeOpaque(const uint8_t* rgba, int width, int height, int pitch)
{
    if (!rgba || width <= 0 || height <= 0 || pitch / 4 < width)
        return {};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<uint8_t> out;
    bool written = false;
    if (info) {
        png_set_write_fn(png, &out, Append, FlushNothing);
        written = WriteImage(png, info, rgba, width, height, pitch);
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    if (!written)
        return {};
    return out;
}
