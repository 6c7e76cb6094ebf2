#pragma once

#include <functional>
#include <memory>
#include <string>

class AppWindow;
class FrameTimeLog;
class OffscreenTarget;
class Runtime;

struct AppOptions {
    bool headless = false;
    int frames = 0; // 0 = until quit
    std::string screenshotPath;
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Motherlode"; // the window's title
    std::string iconPath; // the window's icon (PNG or SVG); SDL's own when empty
    // A windowed run remembers its window in WindowSettings::Current() and opens as it was left;
    // a size or fullscreen given here (the command line) comes before the remembered one.
    bool rememberWindow = false;
    bool sizeGiven = false;
    bool fullscreenGiven = false;
    // Called at the start of every frame, after the window's events and before the pointer is
    // routed: a built-in player feeds Input here, as the devices do.
    std::function<void()> beforeFrame;
};

// What the window last said about itself. A run without a window keeps these values.
struct WindowState {
    bool focused = true; // the window has the keyboard
    bool minimized = false; // nothing of it is on screen, so frames are not drawn
    bool fullscreen = false; // it covers the desktop (F11, Alt+Enter or --fullscreen)
    // In front: it has the keyboard and is on screen. Each change is reported to
    // Application::ReportActive.
    bool active() const { return focused && !minimized; }
};

// The game's frames, one Frame() call at a time, in one of three ways:
//  - headless: no window, video or sound device; `frames` frames of 1/60 s (0: until
//    Application::Quit), for tests, benchmarks and demos;
//  - screenshot: `frames` frames of 1/60 s drawn by a real renderer in a hidden window (under
//    xvfb-run, or SDL_VIDEODRIVER=offscreen), or in software when no video driver starts;
//    every presented frame is waited for, so memory stays flat however many there are; the
//    path is checked before the first frame (exit code 1 at once if it cannot be written), then
//    the last frame is written to screenshotPath as PNG (1 if that fails);
//  - windowed: a resizable, high-DPI aware window (F11 or Alt+Enter: fullscreen), frames paced
//    by vsync, until the window closes, Application::Quit, or `frames` frames.
// Every mode also stops after the frame in which Application::IsQuitRequested() turns true (a
// quit signal counts); closing the window goes through Application::Quit, so the quit hooks run.
// Each frame: the window's events into Input, beforeFrame, UiEvents::Process, runtime.Frame(frame
// time), drawing, Input::NextFrame.
//
// A host makes an App, calls Frame() until it returns false, then reads exitCode(): the desktop
// loop is a `while`, a browser or phone host calls Frame() from its own frame callback. The
// window, the sound device and the picture are let go as soon as the run ends.
class App {
public:
    // The frame time of headless and screenshot runs, and of a window whose display does not
    // say its rate.
    static constexpr float fixedFrameTime = 1.0f / 60.0f;

    // Opens what the mode needs (the window, the hidden picture); when that fails (the reason
    // is logged) the run is over before its first frame and exitCode() is 1.
    App(Runtime& runtime, AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs one frame. False when the run is over: its frames are done, the game quit, the window
    // was closed, or it never started; further calls then do nothing and return false.
    bool Frame();
    // 0, or 1 when the run could not start or the screenshot could not be written.
    int exitCode() const { return code; }
    const WindowState& windowState() const { return state; }

    // The desktop loop in one call: Frame() until the run is over; returns exitCode().
    static int Run(Runtime& runtime, const AppOptions& options);

    // True when SDL runs the video driver `driver` that shows nothing on any screen ("offscreen",
    // "dummy") although SDL_VIDEODRIVER (`requested`, empty when unset) did not ask for it: SDL
    // fell back to it for want of a display. A window would then play unseen until killed.
    static bool FellBackToAnInvisibleDriver(const std::string& driver, const std::string& requested);

private:
    // Ends the run: writes the screenshot, lets the window go. Returns false, Frame's answer.
    bool Stop();
    // The run could not start: nothing is open, the exit code is 1.
    void Fail();

    Runtime& runtime;
    AppOptions options;
    std::unique_ptr<AppWindow> window;
    // A windowed run's frame times, for MOTHERLODE_FRAME_TIMES.
    std::unique_ptr<FrameTimeLog> times;
    std::unique_ptr<OffscreenTarget> target;
    WindowState state;
    int frame = 0;
    int code = 0;
    bool over = false;
};
