/*
 * Opens font files through TextRenderer on a software renderer and checks which ones it accepts:
 * the shipped font, one over the size limit, and a FIFO. The fixture supplies the renderer and a
 * temporary folder for the unusable files. A refusal is judged by available() together with the
 * message on stderr.
 */
#include "engine/text/TextRenderer.h"

#include "../assets/AssetBytes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// A software renderer, as the game has without a GPU, and a folder for font files.
class TextRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's folder,
        // which TearDown deletes whole.
        folder = fs::temp_directory_path() / ("motherlode-text-renderer-" + std::to_string(getpid()));
        fs::create_directories(folder);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, so either pointer may still be
        // null. The renderer draws into the surface and has to go first.
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
        fs::remove_all(folder);
    }
    fs::path folder;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(TextRendererTest, TheShippedFontIsUsedAndAnOversizedOneRefusedWithOneLine)
{
    EXPECT_TRUE(TextRenderer(renderer, std::string(MOTHERLODE_DEFAULT_ASSETS) + "/Fonts/wqy-microhei.ttc").available());

    const std::string huge = (folder / "huge.ttc").string();
    // One megabyte above the limit, which is where the 65 MB in the expected message comes from.
    AssetBytes::WriteSparse(huge, "ttcf", TextRenderer::maxFontBytes + (1 << 20));
    testing::internal::CaptureStderr();
    bool available = TextRenderer(renderer, huge).available();
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(available);
    EXPECT_EQ(log.rfind("[motherlode] error: font \"" + huge + "\" can't be used: it is 65 MB, more than the 64 MB allowed; "
                        "texts are not drawn",
                        0),
              0u)
        << log;
    EXPECT_EQ(log.find('\n'), log.size() - 1) << "one line: " << log;
}

TEST_F(TextRendererTest, AFifoInTheFontsPlaceIsRefusedWithoutWaitingForAWriter)
{
    // Exit code 0 stands for a refused font. If the open blocked, SIGALRM would kill the child,
    // and death by a signal fails ExitedWithCode(0) instead of hanging the run.
    const std::string fifo = (folder / "font.ttc").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // In a child that a stuck open would leave to the alarm: start-up used to wait here for ever.
    EXPECT_EXIT(
        {
            alarm(20);
            std::exit(TextRenderer(renderer, fifo).available() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "font \"" + fifo + "\" can't be used: it is a FIFO, not a regular file");
}

}
