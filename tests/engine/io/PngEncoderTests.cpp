/*
 * Checks the PNG encoder by decoding its output with SDL_image and comparing it with the source
 * pixel by pixel. Picture paints a padded RGBA source with garbage alpha, Encode hands it to the
 * encoder, and Decode turns the bytes back into tightly packed rows. Other tests cover repeatable
 * output, the size of a flat picture, arguments that describe no picture, and an error raised
 * inside libpng.
 */
#include "engine/io/PngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// An RGBA picture whose rows are padded; the padding and the alpha are garbage that must not
// reach the file.
struct Picture {
    // The pitch is in bytes and is 8 more than the pixels of a row need: a picture 37 wide has 148
    // bytes of pixels in a pitch of 156.
    int width, height, pitch;
    std::vector<uint8_t> pixels;

    template <class Paint>
    Picture(int w, int h, Paint paint) : width(w), height(h), pitch(w * 4 + 8), pixels(static_cast<size_t>(pitch) * h, 0xA5)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = &pixels[static_cast<size_t>(y * pitch + x * 4)];
                paint(x, y, p);
                // Written after paint, so a painter can't set the alpha. It varies from pixel to
                // pixel, which would show if the encoder passed it on.
                p[3] = static_cast<uint8_t>(x * 7 + y);
            }
    }
    std::vector<uint8_t> Encode() const { return PngEncoder::EncodeOpaque(pixels.data(), width, height, pitch); }
};

// Decodes PNG bytes with SDL_image into RGBA rows without padding.
std::vector<uint8_t> Decode(const std::vector<uint8_t>& png, int& w, int& h)
{
    SDL_RWops* in = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    // The 1 makes SDL_image close the stream, whether or not the picture loads.
    SDL_Surface* loaded = in ? IMG_Load_RW(in, 1) : nullptr;
    // On failure w and h keep the caller's values, which are 0 in these tests.
    if (!loaded)
        return {};
    // RGBA32 means the bytes R, G, B, A in memory on either byte order, so the tests can index
    // channels 0 to 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<uint8_t> out;
    w = rgba->w;
    h = rgba->h;
    for (int y = 0; y < h; ++y) {
        // SDL may pad its rows too, so each is found by the surface's pitch and only its w * 4
        // bytes are copied.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        out.insert(out.end(), row, row + w * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

struct Case {
    const char* name;
    Picture picture;
};

// Noise that is the same on every run, so a failure can be repeated. The arithmetic is unsigned
// because it is meant to wrap.
uint32_t Hash(int x, int y)
{
    uint32_t v = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    return v ^ (v >> 13);
}

TEST(PngEncoderTests, EveryPictureDecodesToItsOwnOpaquePixels)
{
    // Flat colours, gradients, noise and diagonals: every kind of neighbour the row filter
    // predicts from, and single rows and columns where it has none above or to the left.
    const std::vector<Case> cases{
        {"one pixel", Picture(1, 1, [](int, int, uint8_t* p) { p[0] = 200, p[1] = 10, p[2] = 99; })},
        {"one column", Picture(1, 9, [](int, int y, uint8_t* p) { p[0] = p[1] = p[2] = static_cast<uint8_t>(y * 30); })},
        {"gradients", Picture(37, 23, [](int x, int y, uint8_t* p) {
             p[0] = static_cast<uint8_t>(x * 7), p[1] = static_cast<uint8_t>(y * 11), p[2] = static_cast<uint8_t>(x * y);
         })},
        {"noise", Picture(64, 17, [](int x, int y, uint8_t* p) {
             uint32_t v = Hash(x, y);
             p[0] = static_cast<uint8_t>(v), p[1] = static_cast<uint8_t>(v >> 8), p[2] = static_cast<uint8_t>(v >> 16);
         })},
        {"diagonals with noise", Picture(50, 31, [](int x, int y, uint8_t* p) {
             p[0] = static_cast<uint8_t>((x + y) * 5 + (Hash(x, y) & 3));
             // Negative above the diagonal; the cast wraps it modulo 256, so -3 becomes 253.
             p[1] = static_cast<uint8_t>((x - y) * 3);
             p[2] = static_cast<uint8_t>(255 - x * 4 + y);
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int w = 0, h = 0;
        std::vector<uint8_t> decoded = Decode(c.picture.Encode(), w, h);
        // The sizes must be asserted before the loop: a failed decode gives no pixels, and
        // indexing them would run out of bounds.
        ASSERT_EQ(w, c.picture.width);
        ASSERT_EQ(h, c.picture.height);
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t* want = &c.picture.pixels[static_cast<size_t>(y * c.picture.pitch + x * 4)];
                // The decoded rows have no padding, so the same pixel lies at another offset than
                // in the source.
                const uint8_t* got = &decoded[static_cast<size_t>((y * w + x) * 4)];
                // Counts a wrong pixel once, however many channels differ, and reports one number
                // in place of thousands of failures.
                wrong += got[0] != want[0] || got[1] != want[1] || got[2] != want[2] || got[3] != 255;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(PngEncoderTests, SamePixelsGiveTheSameBytesAndFlatPicturesPackSmall)
{
    Picture flat(320, 180, [](int, int, uint8_t* p) { p[0] = 30, p[1] = 40, p[2] = 90; });
    std::vector<uint8_t> png = flat.Encode();
    EXPECT_EQ(png, flat.Encode());
    // The raw RGB data is 172800 bytes, so the file must stay below 3456.
    EXPECT_LT(png.size(), 320u * 180u * 3u / 50u);
}

TEST(PngEncoderTests, NoPictureGivesNoBytes)
{
    std::vector<uint8_t> pixels(64, 0);
    // In turn: no pixels, no width, a negative height, a pitch of 8 where 4 pixels need 16, and a
    // width whose 2^32 bytes per row don't fit in 32 bits.
    EXPECT_TRUE(PngEncoder::EncodeOpaque(nullptr, 4, 4, 16).empty());
    EXPECT_TRUE(PngEncoder::EncodeOpaque(pixels.data(), 0, 4, 16).empty());
    EXPECT_TRUE(PngEncoder::EncodeOpaque(pixels.data(), 4, -1, 16).empty());
    EXPECT_TRUE(PngEncoder::EncodeOpaque(pixels.data(), 4, 4, 8).empty());
    EXPECT_TRUE(PngEncoder::EncodeOpaque(pixels.data(), 1 << 30, 1, 16).empty());
}

TEST(PngEncoderTests, APictureLibpngRefusesGivesNoBytesAndSaysWhy)
{
    // libpng takes no picture wider than a million pixels; its error must come back as a
    // failure, and the next picture still encodes.
    const int width = 1000001;
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4, 0x40);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(PngEncoder::EncodeOpaque(row.data(), width, 1, width * 4).empty());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("png: "), std::string::npos);
    int w = 0, h = 0;
    // Takes the first 1000 pixels of the same row. The pitch may be far larger than the width
    // needs.
    EXPECT_EQ(Decode(PngEncoder::EncodeOpaque(row.data(), 1000, 1, width * 4), w, h).size(), 1000u * 4u);
    EXPECT_EQ(w, 1000);
}

}
