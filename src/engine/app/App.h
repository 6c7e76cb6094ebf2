#pragma once

#include <functional>
#include <string>

class Runtime;

struct AppOptions {
    bool headless = false;
    int frames = 0; // 0 = until quit
    std::string screenshotPath;
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool vsync = true;
    // Called at the start of every frame, after the window's events and before the pointer is
    // routed: a built-in player feeds Input here, as the devices do.
    std::function<void()> beforeFrame;
};

// Runs the game's frames in one of three ways and returns the process exit code:
//  - headless: no window, video or sound device; `frames` frames of 1/60 s (0: until
//    Application::Quit), for tests, benchmarks and demos;
//  - screenshot: `frames` frames of 1/60 s drawn by a real renderer in a hidden window (under
//    xvfb-run, or SDL_VIDEODRIVER=offscreen), or in software when no video driver starts;
//    every presented frame is waited for, so memory stays flat however many there are; the
//    path is checked before the first frame (1 at once if it cannot be written), then the
//    last frame is written to screenshotPath as PNG (1 if that fails);
//  - windowed: a resizable, high-DPI aware window (F11 or Alt+Enter: fullscreen), frames paced
//    by vsync, until the window closes, Application::Quit, or `frames` frames.
// Every mode also stops after the frame in which Application::IsQuitRequested() turns true (a
// quit signal counts); closing the window goes through Application::Quit, so the quit hooks run.
// Each frame: events into Input, UiEvents::Process, runtime.Frame(frame time), drawing,
// Input::NextFrame.
class App {
public:
    static int Run(Runtime& runtime, const AppOptions& options);

    // True when SDL runs the video driver `driver` that shows nothing on any screen ("offscreen",
    // "dummy") although SDL_VIDEODRIVER (`requested`, empty when unset) did not ask for it: SDL
    // fell back to it for want of a display. A window would then play unseen until killed.
    static bool FellBackToAnInvisibleDriver(const std::string& driver, const std::string& requested);
};
