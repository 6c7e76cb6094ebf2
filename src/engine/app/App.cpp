/*
 * Drives the runtime frame by frame in one of three modes: headless, in a window, or drawing
 * offscreen to a screenshot. The constructor sets up the chosen mode, and the window and target
 * pointers it leaves set or empty steer the later steps. Run calls Frame until it returns false,
 * either after Stop has ended a normal run or after Fail has ended the setup. The exit code is
 * read last.
 */
#include "engine/app/App.h"

#include "engine/app/Application.h"
#include "engine/app/AppWindow.h"
#include "engine/app/FrameTimeLog.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/io/ScreenshotFile.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/ui/UiEvents.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

App::App(Runtime& runtime_, AppOptions options_) : runtime(runtime_), options(std::move(options_))
{
    if (options.headless) {
        Screen::SetSize(options.width, options.height);
        return;
    }
    if (options.screenshotPath.empty()) {
        window = std::make_unique<AppWindow>(options);
        times = std::make_unique<FrameTimeLog>();
        if (!window->ok())
            Fail();
        else
            state = window->state();
        return;
    }
    // Checked before anything is drawn, so a bad path ends the run at once instead of after the
    // last frame.
    std::string unwritable = ScreenshotFile::Check(options.screenshotPath);
    if (!unwritable.empty()) {
        LogError("screenshot: cannot write " + options.screenshotPath + ": " + unwritable);
        Fail();
        return;
    }
    target = std::make_unique<OffscreenTarget>(options.width, options.height);
    if (!target->ok()) {
        Fail();
        return;
    }
    // Takes the size the target really has, which the game then sees as its screen.
    Screen::SetSize(target->width(), target->height());
    // The picture needs at least one drawn frame.
    options.frames = std::max(options.frames, 1);
    LogInfo("screenshot: drawing " + std::to_string(options.frames) + " frames at " + std::to_string(target->width()) + "x" +
            std::to_string(target->height()) + " with the " + target->rendererName() + " renderer");
}

App::~App() = default;

bool App::Frame()
{
    if (over)
        return false;
    // A headless game that quit before its first frame runs none.
    if (options.headless && Application::IsQuitRequested())
        return Stop();
    if (times)
        times->FrameStart();
    // Input first, so the frame's steps see this frame's presses.
    if (window) {
        bool open = window->PollEvents();
        // The old state is kept for comparison, so the game hears of activity only when it
        // changes.
        const bool wasActive = state.active();
        state = window->state();
        if (state.active() != wasActive)
            Application::ReportActive(state.active());
        if (!open) {
            // Closing the window is a quit: the quit hooks run while the scene is still there.
            Application::Quit();
            return Stop();
        }
    }
    // Without a window each frame advances by the same fixed step, independent of how long drawing
    // takes.
    float frameTime = window ? window->NextFrameTime() : fixedFrameTime;
    if (times)
        times->WorkStart();
    if (options.beforeFrame)
        options.beforeFrame();
    UiEvents::Process(runtime.scene());
    runtime.Frame(frameTime);
    if (times)
        times->WorkDone();
    if (window)
        window->Show(runtime.scene());
    if (target)
        target->Draw(runtime.scene());
    // Called after the game steps and the drawing, so this frame's presses stay readable until
    // both are done.
    Input::NextFrame();
    if (++frame == options.frames || Application::IsQuitRequested())
        return Stop();
    // The last frame is read back before it is presented.
    if (target)
        target->Present();
    return true;
}

bool App::Stop()
{
    if (target) {
        // The picture is encoded before the target is released below. The exit code is 0 only if
        // the encoding gave data and the file was written.
        std::vector<uint8_t> png = target->EncodePng();
        code = !png.empty() && ScreenshotFile::Write(options.screenshotPath, png) ? 0 : 1;
    }
    window.reset();
    target.reset();
    times.reset();
    over = true;
    return false;
}

// Ends the app without writing a picture; the next call of Frame returns false straight away.
void App::Fail()
{
    window.reset();
    target.reset();
    code = 1;
    over = true;
}

// True when a driver that shows nothing is in use although nobody asked for it. With "dummy"
// running, a request of "x11,dummy" gives false, while "x11" or an empty request gives true.
bool App::FellBackToAnInvisibleDriver(const std::string& driver, const std::string& requested)
{
    const auto lower = [](std::string text) {
        // Through unsigned char, because std::tolower is undefined for negative values other than
        // EOF.
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const std::string shown = lower(driver);
    if (shown != "offscreen" && shown != "dummy")
        return false;
    // SDL_VIDEODRIVER may list several drivers, separated by commas.
    const std::string asked = lower(requested);
    for (size_t start = 0; start <= asked.size();) {
        // Without a further comma, find returns npos and the minimum cuts the last name at the end
        // of the text.
        const size_t end = std::min(asked.find(',', start), asked.size());
        if (asked.compare(start, end - start, shown) == 0)
            return false;
        start = end + 1;
    }
    return true;
}

int App::Run(Runtime& runtime, const AppOptions& options)
{
    App app(runtime, options);
    // The body is empty because Frame does all the work. After a failed setup it returns false on
    // the first call, and the exit code is 1.
    while (app.Frame()) {
    }
    return app.exitCode();
}
