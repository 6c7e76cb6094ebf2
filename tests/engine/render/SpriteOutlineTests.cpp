#include "engine/render/SpriteOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// An RGBA picture, transparent but for the given boxes of opaque pixels; rows are padded so
// that the outline must follow the pitch.
struct Picture {
    int width, height, pitch;
    std::vector<uint8_t> pixels;

    Picture(int w, int h) : width(w), height(h), pitch(w * 4 + 12), pixels(static_cast<size_t>(pitch) * h, 0)
    {
        // The padding is opaque: it is not part of the picture and must not count.
        for (int y = 0; y < h; ++y)
            for (int i = w * 4; i < pitch; ++i)
                pixels[static_cast<size_t>(y * pitch + i)] = 255;
    }
    void Fill(int x0, int y0, int x1, int y1, uint8_t alpha = 255)
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                pixels[static_cast<size_t>(y * pitch + x * 4 + 3)] = alpha;
    }
    bool Visible(int x, int y) const { return pixels[static_cast<size_t>(y * pitch + x * 4 + 3)] != 0; }
    SpriteOutline Outline() const { return SpriteOutline::Of(pixels.data(), width, height, pitch); }
};

TEST(SpriteOutlineTests, WholeAndEmptyPictures)
{
    Picture clear(8, 6);
    EXPECT_TRUE(clear.Outline().empty());

    Picture opaque(8, 6);
    opaque.Fill(0, 0, 7, 5);
    SpriteOutline all = opaque.Outline();
    EXPECT_FALSE(all.empty());
    EXPECT_EQ(all.min(), Vector2(0, 0));
    EXPECT_EQ(all.max(), Vector2(1, 1));

    EXPECT_EQ(SpriteOutline::Of(nullptr, 4, 4, 16).max(), Vector2(1, 1)) << "no pixels: draw it all";
    EXPECT_FALSE(SpriteOutline().empty());
}

// Wherever linear filtering samples outside the outline, every texel it mixes is transparent,
// so cutting the quad down to the outline cannot change a pixel on screen.
TEST(SpriteOutlineTests, FilteringOutsideReadsOnlyTransparentTexels)
{
    struct Case {
        const char* name;
        int w, h;
        int x0, y0, x1, y1;
        uint8_t alpha;
    } cases[] = {
        {"one faint pixel in the middle", 16, 16, 7, 9, 7, 9, 1},
        {"a box off centre", 32, 20, 3, 11, 20, 17, 255},
        {"touching the left and top edges", 12, 12, 0, 0, 4, 5, 128},
        {"touching the right and bottom edges", 12, 10, 6, 4, 11, 9, 255},
    };
    for (const Case& c : cases) {
        Picture p(c.w, c.h);
        p.Fill(c.x0, c.y0, c.x1, c.y1, c.alpha);
        SpriteOutline o = p.Outline();
        ASSERT_FALSE(o.empty()) << c.name;
        EXPECT_LT(o.max().x - o.min().x, 1.0f) << c.name << ": nothing trimmed";
        for (float v = 0.01f; v < 1; v += 0.01f) {
            for (float u = 0.01f; u < 1; u += 0.01f) {
                if (u >= o.min().x && u <= o.max().x && v >= o.min().y && v <= o.max().y)
                    continue;
                // The texels whose centres lie within one texel of the sample along both axes.
                float tx = u * static_cast<float>(c.w) - 0.5f, ty = v * static_cast<float>(c.h) - 0.5f;
                const int left = static_cast<int>(std::floor(tx)), top = static_cast<int>(std::floor(ty));
                for (int y = std::max(top, 0); y <= std::min(top + 1, c.h - 1); ++y) {
                    for (int x = std::max(left, 0); x <= std::min(left + 1, c.w - 1); ++x)
                        ASSERT_FALSE(p.Visible(x, y)) << c.name << " at " << u << ", " << v;
                }
            }
        }
        // And it stays close: at most two texels of margin around the visible box.
        EXPECT_GE(o.min().x * c.w, c.x0 - 2.0f) << c.name;
        EXPECT_LE(o.max().x * c.w, c.x1 + 1 + 2.0f) << c.name;
        EXPECT_GE(o.min().y * c.h, c.y0 - 2.0f) << c.name;
        EXPECT_LE(o.max().y * c.h, c.y1 + 1 + 2.0f) << c.name;
    }
}

} // namespace
