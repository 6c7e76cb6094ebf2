#include "engine/text/TextRenderer.h"

#include "engine/app/Application.h"
#include "engine/render/RenderBatch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The game's font on a software renderer, drawing a battle's texts frame after frame.
class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        text = std::make_unique<TextRenderer>(renderer, Application::dataPath() + "/Fonts/wqy-microhei.ttc");
        ASSERT_TRUE(text->available());
        batch = std::make_unique<RenderBatch>(renderer);
    }
    void TearDown() override
    {
        batch.reset();
        text.reset();
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
    }
    void Draw(const std::string& label, float pixels)
    {
        TextStyle style;
        style.pixelSize = pixels;
        TextBox box;
        box.width = 400;
        box.height = 100;
        text->Draw(label, style, box, *batch);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<RenderBatch> batch;
};

TEST_F(TextCacheTest, NumbersThatNeverRepeatKeepTheKeptTexturesWithinTheBudget)
{
    // Every frame a HUD line and three damage numbers never seen before, as a long battle shows.
    long damage = 1000;
    for (int frame = 0; frame < 1500; ++frame) {
        text->BeginFrame();
        Draw("Gold 1234", 20);
        for (int i = 0; i < 3; ++i)
            Draw(std::to_string(damage++), 18 + i * 4);
        batch->Flush();
        ASSERT_LE(text->RunCount(), TextRenderer::maxRuns) << "frame " << frame;
        ASSERT_LE(text->RunBytes(), TextRenderer::maxRunBytes) << "frame " << frame;
    }
    EXPECT_EQ(text->RunCount(), TextRenderer::maxRuns) << "the budget is used, not emptied";
    // The HUD line is drawn every frame, so it is never the least recently used one: drawing it
    // again finds its texture, where a text made again would drop an older, narrower number.
    long bytesBefore = text->RunBytes();
    Draw("Gold 1234", 20);
    EXPECT_EQ(text->RunBytes(), bytesBefore);
}

}
