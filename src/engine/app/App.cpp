#include "engine/app/App.h"

#include "engine/app/Application.h"
#include "engine/app/FramePacer.h"
#include "engine/app/FrameTimeLog.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/io/ScreenshotFile.h"
#include "engine/input/SdlInput.h"
#include "engine/ui/UiEvents.h"
#include "engine/app/VideoSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float fixedFrameTime = 1.0f / 60.0f;

struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;

// Input first, so the frame's steps see this frame's presses.
void StepFrame(Runtime& runtime, float frameTime, const AppOptions& options)
{
    if (options.beforeFrame)
        options.beforeFrame();
    UiEvents::Process(runtime.scene());
    runtime.Frame(frameTime);
}

int RunHeadless(Runtime& runtime, const AppOptions& options)
{
    Screen::SetSize(options.width, options.height);
    for (int frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
        if (Application::IsQuitRequested())
            break;
        StepFrame(runtime, fixedFrameTime, options);
        Input::NextFrame();
    }
    return 0;
}

int RunScreenshot(Runtime& runtime, const AppOptions& options)
{
    std::string unwritable = ScreenshotFile::Check(options.screenshotPath);
    if (!unwritable.empty()) {
        LogError("screenshot: cannot write " + options.screenshotPath + ": " + unwritable);
        return 1;
    }
    OffscreenTarget target(options.width, options.height);
    if (!target.ok())
        return 1;
    Screen::SetSize(target.width(), target.height());
    int frames = std::max(options.frames, 1);
    LogInfo("screenshot: drawing " + std::to_string(frames) + " frames at " + std::to_string(target.width()) + "x" +
            std::to_string(target.height()) + " with the " + target.rendererName() + " renderer");
    for (int frame = 0; frame < frames; ++frame) {
        StepFrame(runtime, fixedFrameTime, options);
        target.Draw(runtime.scene());
        Input::NextFrame();
        if (frame == frames - 1 || Application::IsQuitRequested())
            break;
        target.Present();
    }
    std::vector<uint8_t> png = target.EncodePng();
    return !png.empty() && ScreenshotFile::Write(options.screenshotPath, png) ? 0 : 1;
}

float DisplayPeriod(SDL_Window* window)
{
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 24)
        return 1.0f / static_cast<float>(mode.refresh_rate);
    return fixedFrameTime;
}

// F11 or Alt+Enter switches between a window and the whole desktop. True when the key was
// Alt+Enter, which the game must not also see as Return; F11 is passed on.
bool FullscreenKey(const SDL_Event& e, SDL_Window* window)
{
    if (e.type != SDL_KEYDOWN || e.key.repeat)
        return false;
    SDL_Keycode key = e.key.keysym.sym;
    bool altEnter = (e.key.keysym.mod & KMOD_ALT) != 0 && (key == SDLK_RETURN || key == SDLK_KP_ENTER);
    if (key != SDLK_F11 && !altEnter)
        return false;
    bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return altEnter;
}

int RunWindow(Runtime& runtime, const AppOptions& options)
{
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    VideoSystem video;
    if (!video.started()) {
        LogError(std::string("could not open a window (") + SDL_GetError() +
                 "): is there a display? Without one, run with --headless, or take a picture with "
                 "SDL_VIDEODRIVER=offscreen motherlode --screenshot shot.png");
        return 1;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (App::FellBackToAnInvisibleDriver(driver ? driver : "", requested ? requested : "")) {
        LogError(std::string("there is no display to open a window on (SDL could only start its invisible ") +
                 (driver ? driver : "") + " video driver). Run on a desktop, with --headless, or take a picture "
                 "with SDL_VIDEODRIVER=offscreen motherlode --screenshot shot.png");
        return 1;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    WindowPtr window(SDL_CreateWindow("Motherlode", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::max(options.width, 1), std::max(options.height, 1), flags));
    if (!window) {
        LogError(std::string("could not open a window: ") + SDL_GetError());
        return 1;
    }
    RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
    if (!renderer)
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        LogError(std::string("could not create a renderer for the window: ") + SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    bool vsyncWorks = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    LogInfo(std::string("drawing with the ") + (info.name ? info.name : "unknown") + " renderer" +
            (options.vsync ? (vsyncWorks ? ", vsync on" : ", vsync unavailable: pacing by timer") : ", vsync off"));

    // The on-screen keyboard (and text events) only while a field is being edited.
    SDL_StopTextInput();
    UiEvents::SetTextInputSwitch([](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
    Audio::Open();

    {
        Renderer draw(renderer.get());
        SdlInput input;
        FramePacer pacer(DisplayPeriod(window.get()), vsyncWorks, options.vsync);
        FrameTimeLog times;
        bool running = true;
        for (int frame = 0; running && (options.frames <= 0 || frame < options.frames); ++frame) {
            times.FrameStart();
            int dw = 1, dh = 1, ww = 1, wh = 1;
            SDL_GetRendererOutputSize(renderer.get(), &dw, &dh);
            SDL_GetWindowSize(window.get(), &ww, &wh);
            Screen::SetSize(dw, dh);
            input.SetSizes(dw, dh, ww, wh);
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
                    running = false;
                    continue;
                }
                if (FullscreenKey(e, window.get()))
                    continue;
                input.Handle(e);
            }
            if (!running)
                break;
            float frameTime = pacer.NextFrameTime();
            times.WorkStart();
            StepFrame(runtime, frameTime, options);
            times.WorkDone();
            if ((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0) {
                // Nothing to show and no vsync to wait for: do not spin.
                SDL_Delay(10);
            } else {
                draw.Draw(runtime.scene());
                SDL_RenderPresent(renderer.get());
            }
            Input::NextFrame();
            if (Application::IsQuitRequested())
                running = false;
        }
        // The window goes the moment the game ends; the renderer's textures and the sound
        // device shut down behind it.
        SDL_HideWindow(window.get());
        SDL_PumpEvents();
    }
    UiEvents::SetTextInputSwitch(nullptr);
    Audio::Close();
    renderer.reset();
    window.reset();
    return 0;
}

}

bool App::FellBackToAnInvisibleDriver(const std::string& driver, const std::string& requested)
{
    const auto lower = [](std::string text) {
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
        const size_t end = std::min(asked.find(',', start), asked.size());
        if (asked.compare(start, end - start, shown) == 0)
            return false;
        start = end + 1;
    }
    return true;
}

int App::Run(Runtime& runtime, const AppOptions& options)
{
    if (options.headless)
        return RunHeadless(runtime, options);
    if (!options.screenshotPath.empty())
        return RunScreenshot(runtime, options);
    return RunWindow(runtime, options);
}
