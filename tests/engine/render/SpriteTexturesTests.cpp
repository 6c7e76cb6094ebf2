/*
 * Draws a small SVG sprite through SpriteTextures on an SDL software renderer and checks the size,
 * the placing and the failure path of the picture that comes back. The fixture makes a surface, a
 * renderer on it and then the textures, and takes them down in reverse. DrawnSide runs one frame
 * and measures the result, which the size tests compare with the steps of RasterSide. The last
 * test leaves SpriteTextures out and takes SpriteAtlas through Add, Release and ReuseReleased by
 * hand.
 */
#include "engine/render/SpriteTextures.h"

#include "../assets/AssetBytes.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(SpriteTexturesTests, RasterSidesStepByHalfOctavesWithinTheirBounds)
{
    struct Case {
        float pixels;
        int side;
    };
    // A size goes up to the first step that is not below it: 25 takes 32 and 76 takes 96, while 24
    // is a step itself and stays. Negative, zero and NaN sizes end at the lowest step, 16, and
    // infinity at the highest, 2048.
    const Case cases[] = {
        {-5, 16},   {0, 16},     {16, 16},      {16.5f, 24},   {24, 24},    {25, 32},     {40, 48},
        {76, 96},   {100, 128},  {433, 512},    {520, 768},    {541, 768},  {769, 1024},  {1025, 1536},
        {1537, 2048}, {5630, 2048}, {INFINITY, 2048}, {NAN, 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpriteTextures::RasterSide(c.pixels), c.side) << c.pixels;
}

// A software renderer and a soft SVG on disk: what the game draws with when there is no GPU.
class SpriteTexturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = fs::temp_directory_path() / ("motherlode-sprite-textures-" + std::to_string(getpid()) + ".svg");
        // The unnamed stream closes at the end of this statement, so the whole picture is on disk
        // before a test reads it.
        std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\">"
                               "<rect width=\"600\" height=\"400\" fill=\"#335\"/></svg>";
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        textures = std::make_unique<SpriteTextures>(renderer);
        sprite.path = "Sprites/soft";
        sprite.file = file.string();
        sprite.size = {6, 4};
    }
    // GoogleTest calls this even when an ASSERT in SetUp stopped early, hence the null checks. The
    // textures go first because SDL_DestroyRenderer frees the textures made with it, and the
    // surface goes last because the renderer draws into it.
    void TearDown() override
    {
        textures.reset();
        sprite.texture.reset();
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
        fs::remove(file);
    }
    // The longer side in pixels of the picture a sprite is drawn from.
    int DrawnSide(float pixels)
    {
        textures->BeginFrame();
        SpriteImage image = textures->Get(sprite, pixels);
        int w = 0, h = 0;
        SDL_QueryTexture(image.texture, nullptr, nullptr, &w, &h);
        // The picture may be one part of a shared page, so its uv span is scaled by the size of
        // the whole texture: a span of 0.375 on a page 1024 pixels wide is 384 pixels.
        float wide = (image.uvMax.x - image.uvMin.x) * static_cast<float>(w);
        float high = (image.uvMax.y - image.uvMin.y) * static_cast<float>(h);
        return static_cast<int>(std::lround(std::max(wide, high)));
    }

    fs::path file;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SpriteTextures> textures;
    Sprite sprite;
};

TEST_F(SpriteTexturesTest, APictureIsRasterisedAtTheStepAboveTheSizeItIsShownAt)
{
    EXPECT_EQ(DrawnSide(300), 384) << "from the atlas";
    EXPECT_EQ(DrawnSide(1300), 1536) << "a texture of its own, drawn again larger";
}

TEST_F(SpriteTexturesTest, ARasterLimitCapsTheSideHoweverLargeThePictureIsShown)
{
    // The limit is rounded up to a step just as a size is, so 300 allows a side of 384, which is
    // more than the limit itself.
    sprite.rasterLimit = 300;
    EXPECT_EQ(DrawnSide(200), 256) << "under the limit the shown size decides";
    EXPECT_EQ(DrawnSide(2800), 384) << "the limit's own step, not the shown size";
    EXPECT_EQ(DrawnSide(5000), 384);
    EXPECT_EQ(SpriteTextures::SideFor(sprite, 5000), 384);
    sprite.rasterLimit = 0;
    EXPECT_EQ(SpriteTextures::SideFor(sprite, 5000), 2048) << "0 is no limit";
}

TEST_F(SpriteTexturesTest, AFileRefusedWhenItIsDrawnShowsTheCheckerWithOneLogLine)
{
    // The store looked at the file when the sprite was loaded; it may have changed since.
    std::string maze = "<svg width=\"600\" height=\"400\"><path d=\"M0 0";
    // Adds 40000 numbers to the two of "M0 0", which puts the path well above the 32768 allowed
    // while the file stays well-formed.
    for (int i = 0; i < 20000; ++i)
        maze += " L1 2";
    maze += "\"/></svg>";
    const std::pair<std::string, const char*> cases[] = {
        {AssetBytes::PngHeader(30000, 30000), "its header claims 30000 x 30000 pixels, more than 4096 on a side"},
        {maze, "it has 40004 numbers (mostly path data), more than the 32768 allowed"},
    };
    for (const auto& [bytes, reason] : cases) {
        SCOPED_TRACE(reason);
        sprite.file = file.string() + (bytes[0] == '<' ? ".svg" : ".png");
        sprite.texture.reset();
        AssetBytes::WriteFile(sprite.file, bytes);
        testing::internal::CaptureStderr();
        // Two frames against one expected log line: a refusal that was reported again on the next
        // frame would break the comparison below.
        for (int frame = 0; frame < 2; ++frame) {
            textures->BeginFrame();
            EXPECT_EQ(textures->Get(sprite, 300).texture, textures->Checker().texture);
        }
        std::string log = testing::internal::GetCapturedStderr();
        fs::remove(sprite.file);
        EXPECT_EQ(log, "[motherlode] error: could not draw sprite \"Sprites/soft\" from \"" + sprite.file + "\": " + reason +
                           "; showing a placeholder\n");
    }
}

TEST_F(SpriteTexturesTest, ASpriteThatKeepsChangingSizeStaysOnItsAtlasPage)
{
    // Shown large for two frames, then small for two (a pop-in, a pulse), over and over: each
    // change draws it again, into the place its earlier picture of that size left behind.
    SDL_Texture* page = nullptr;
    for (int cycle = 0; cycle < 60; ++cycle) {
        for (float pixels : {200.0f, 200.0f, 40.0f, 40.0f}) {
            textures->BeginFrame();
            SDL_Texture* shown = textures->Get(sprite, pixels).texture;
            // The checker is the same texture in each frame too, so without this line a sprite
            // that failed to draw would pass the page check.
            ASSERT_NE(shown, textures->Checker().texture);
            if (!page)
                page = shown;
            ASSERT_EQ(shown, page) << "cycle " << cycle << ": a new page was made";
        }
    }
    EXPECT_EQ(DrawnSide(40), 48) << "it still shrinks when shown small";
}

// Pictures of w x h pixels, cleared to transparent.
SDL_Surface* Picture(int w, int h)
{
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
}

TEST(SpriteAtlasTests, APlaceGivenBackIsHandedOutAgainFromTheNextFrameToAPictureThatFillsIt)
{
    SDL_Surface* target = Picture(8, 8);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    struct Case {
        int w, h;          // the picture after the first, 100 x 100, was given back
        bool nextFrame;    // whether a frame passed in between
        bool samePlace;
        const char* what;
    };
    // The old place is 100 x 100, or 10000 pixels. 90 x 80 covers 72% of it and takes it over, 40
    // x 40 covers 16% and goes elsewhere, and 120 is too wide to fit. The last case skips
    // ReuseReleased, so the released place is still held back.
    const Case cases[] = {
        {100, 100, true, true, "the same size"},
        {90, 80, true, true, "a little smaller"},
        {40, 40, true, false, "filling under half: a new place"},
        {120, 100, true, false, "larger"},
        {100, 100, false, false, "in the same frame, while the frame may still draw the old picture"},
    };
    for (const Case& c : cases) {
        SpriteAtlas atlas(renderer);
        SDL_Surface* first = Picture(100, 100);
        SDL_Surface* second = Picture(c.w, c.h);
        SpriteAtlas::Place old = atlas.Add(*first);
        ASSERT_TRUE(atlas.Holds(old)) << c.what;
        atlas.Release(old);
        if (c.nextFrame)
            atlas.ReuseReleased();
        SpriteAtlas::Place next = atlas.Add(*second);
        ASSERT_TRUE(atlas.Holds(next)) << c.what;
        EXPECT_EQ(next.texture == old.texture && next.x == old.x && next.y == old.y, c.samePlace) << c.what;
        EXPECT_EQ(atlas.PageCount(), 1) << c.what;
        SDL_FreeSurface(first);
        SDL_FreeSurface(second);
    }
    // Each atlas went out of scope at the end of its loop pass, so none is left when its renderer
    // is destroyed.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}
