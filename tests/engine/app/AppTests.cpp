#include "../render/ScreenshotRig.h"

#include "engine/app/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Counts its frames and asks the application to quit at a given one, by Application::Quit or,
// with `quitSignal`, as the system would.
class FrameCounter : public ComponentOf<FrameCounter> {
public:
    int quitAt = 0;
    int quitSignal = 0;
    static inline int frames = 0;
    void Update() override
    {
        if (++frames != quitAt)
            return;
        if (quitSignal != 0)
            std::raise(quitSignal);
        else
            Application::Quit();
    }
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override { FrameCounter::frames = 0; }
    void TearDown() override
    {
        Application::ClearQuit();
        Screen::SetSize(1280, 720);
    }
    void Load(int quitAt = 0, int quitSignal = 0)
    {
        runtime.RegisterScene("Count", [quitAt, quitSignal](Scene& scene) {
            FrameCounter& counter = scene.CreateObject("Counter").AddComponent<FrameCounter>();
            counter.quitAt = quitAt;
            counter.quitSignal = quitSignal;
        });
        runtime.LoadScene("Count");
    }
    Runtime runtime{1};
};

TEST_F(AppTest, HeadlessRunsItsFramesAtASixtiethOfASecond)
{
    Load();
    AppOptions options;
    options.headless = true;
    options.frames = 90;
    options.width = 800;
    options.height = 480;
    EXPECT_EQ(App::Run(runtime, options), 0);
    EXPECT_EQ(FrameCounter::frames, 90);
    EXPECT_NEAR(Time::unscaledTime(), 1.5f, 1e-4f);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 480);
}

TEST_F(AppTest, HeadlessWithoutAFrameCountRunsUntilTheGameQuits)
{
    Load(25);
    AppOptions options;
    options.headless = true;
    EXPECT_EQ(App::Run(runtime, options), 0);
    EXPECT_EQ(FrameCounter::frames, 25);
}

TEST_F(AppTest, AQuitSignalEndsTheHeadlessRunAfterItsFrameThroughTheQuitHooks)
{
    int hooks = 0;
    const int hook = Application::AddQuitHook([&] { ++hooks; });
    Application::CatchQuitSignals();
    Load(7, SIGTERM);
    AppOptions options;
    options.headless = true;
    SetLogQuiet(true);
    EXPECT_EQ(App::Run(runtime, options), 0);
    SetLogQuiet(false);
    EXPECT_EQ(FrameCounter::frames, 7);
    EXPECT_EQ(hooks, 1);
    Application::RemoveQuitHook(hook);
}

TEST_F(AppTest, ClosingTheWindowQuitsThroughTheQuitHooks)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SetLogQuiet(true);
    int hooks = 0;
    int framesAtQuit = -1;
    const int hook = Application::AddQuitHook([&] {
        ++hooks;
        framesAtQuit = FrameCounter::frames;
    });
    Load();
    AppOptions options;
    options.vsync = false;
    options.frames = 50;
    int frames = 0;
    // What the window system sends when the player closes the window.
    options.beforeFrame = [&frames] {
        if (++frames == 3) {
            SDL_Event close{};
            close.type = SDL_QUIT;
            SDL_PushEvent(&close);
        }
    };
    EXPECT_EQ(App::Run(runtime, options), 0);
    SetLogQuiet(false);
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(framesAtQuit, 3) << "the hooks run before another frame";
    EXPECT_EQ(FrameCounter::frames, 3);
    Application::RemoveQuitHook(hook);
}

TEST_F(AppTest, AScreenshotThatCannotBeWrittenFailsBeforeTheFirstFrame)
{
    ScreenshotRig rig;
    Load();
    AppOptions options;
    options.frames = 3;
    options.screenshotPath = (rig.folder / "no such folder" / "shot.png").string();
    EXPECT_EQ(App::Run(runtime, options), 1);
    EXPECT_FALSE(std::filesystem::exists(options.screenshotPath));
    EXPECT_EQ(FrameCounter::frames, 0) << "the path is checked before anything is drawn";
}

// Draws a red square with no video driver at all; true when the picture came out right.
bool SoftwareShotIsRight()
{
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    ScreenshotRig rig;
    auto sprite = rig.SolidSprite("red", 0xff0000, {2, 2});
    PixelImage shot = rig.Shot([&](Scene& scene) {
        TopDownCamera(scene, 5, 0x102030);
        GroundSprite(scene, sprite, {0, 0, 0});
    }, 200, 100);
    return shot.width == 200 && shot.height == 100 && Near(ScreenPixel(shot, 100, 50), Color::Hex(0xff0000)) &&
           Near(ScreenPixel(shot, 10, 10), Color::Hex(0x102030));
}

TEST_F(AppTest, WithoutAVideoDriverScreenshotsAreDrawnInSoftware)
{
    // In a fresh process: one that took screenshots before keeps its video driver.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(SoftwareShotIsRight() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}

TEST(AppDriverTest, OnlyAnInvisibleDriverNobodyAskedForMeansThereIsNoDisplay)
{
    const struct {
        const char* driver;
        const char* requested;
        bool noDisplay;
    } cases[] = {
        {"x11", "", false},          {"wayland", "", false},          {"offscreen", "", true},
        {"dummy", "", true},         {"offscreen", "offscreen", false}, {"OFFSCREEN", "offscreen", false},
        {"offscreen", "x11", true},  {"offscreen", "x11,offscreen", false}, {"dummy", "offscreenx", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(App::FellBackToAnInvisibleDriver(c.driver, c.requested), c.noDisplay)
            << c.driver << " / " << c.requested;
}
