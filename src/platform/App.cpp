/*
 * Runs the game's main loop in one of three modes: without any display, drawing a fixed number of
 * frames into a PNG, or in an interactive window. Each mode publishes the output size to Screen,
 * then repeats the same round: StepFrame advances the scene, Renderer draws it where there is
 * something to draw on, and Input::NextFrame closes the round. The window mode alone polls SDL
 * events, opens audio and measures real time; the other two advance by a fixed step. SDL objects
 * sit in owning pointers whose release order matters: drawing helpers go first, then the renderer,
 * the window and the video subsystem.
 */
#include "platform/App.h"

#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"
#include "platform/SdlInput.h"
#include "platform/UiEvents.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Game seconds per frame where no real clock is used, so a run of 120 frames always covers two
// seconds of game time, however fast the machine is. It is also the fallback period when the
// display reports no usable refresh rate.
constexpr float fixedFrameTime = 1.0f / 60.0f;

struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;

// The video subsystem for as long as this lives.
class VideoSystem {
public:
    // A failed start is remembered rather than thrown, so the destructor quits the subsystem only
    // if this object started it. Callers must check started before creating a window.
    VideoSystem() : started(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    ~VideoSystem()
    {
        if (started)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // A copy would quit the subsystem a second time for a single start.
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    bool started;
};

// Input first, so the frame's steps see this frame's presses.
void StepFrame(Runtime& runtime, float frameTime)
{
    UiEvents::Process(runtime.scene());
    runtime.Frame(frameTime);
}

std::string RendererName(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown";
}

// Zero or negative frames means no limit, so the loop then ends only through
// Application::IsQuitRequested. Neither the window nor SDL events are involved.
int RunHeadless(Runtime& runtime, const AppOptions& options)
{
    Screen::SetSize(options.width, options.height);
    for (int frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
        if (Application::IsQuitRequested())
            break;
        StepFrame(runtime, fixedFrameTime);
        Input::NextFrame();
    }
    return 0;
}

// Must run before the frame is presented, because SDL leaves the back buffer's content undefined
// after SDL_RenderPresent. Every failure is logged and returns false.
bool SavePng(SDL_Renderer* renderer, const std::string& path)
{
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
        LogError(std::string("screenshot: the renderer has no size: ") + SDL_GetError());
        return false;
    }
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
        LogError(std::string("screenshot: could not read the frame back: ") + SDL_GetError());
        return false;
    }
    // The frame is opaque; the alpha the renderer leaves behind is not part of the picture.
    for (int y = 0; y < h; ++y) {
        // Rows are pitch bytes apart, which may be more than w * 4. RGBA32 means the bytes lie in
        // R, G, B, A order on any CPU, so byte 3 of each pixel is its alpha.
        auto* row = static_cast<Uint8*>(shot->pixels) + y * shot->pitch;
        for (int x = 0; x < w; ++x)
            row[x * 4 + 3] = 255;
    }
    if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        LogError("screenshot: could not write \"" + path + "\": " + IMG_GetError());
        return false;
    }
    return true;
}

// Tries a hidden window with an accelerated renderer first and falls back to a software renderer
// on a plain surface, so a picture can be made without a display. Returns 0 only if the PNG was
// written.
int RunScreenshot(Runtime& runtime, const AppOptions& options)
{
    // Frames advance by a fixed step here, so waiting for the display would only slow the run
    // down.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    int width = std::max(options.width, 1), height = std::max(options.height, 1);
    VideoSystem video;
    WindowPtr window;
    RendererPtr renderer;
    SurfacePtr target;
    if (video.started) {
        window.reset(SDL_CreateWindow("Motherlode", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                      SDL_WINDOW_HIDDEN));
        if (window)
            renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    }
    if (!renderer) {
        LogInfo(std::string("screenshot: no video renderer (") + SDL_GetError() + "); drawing in software");
        renderer.reset();
        window.reset();
        target.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        if (target)
            renderer.reset(SDL_CreateSoftwareRenderer(target.get()));
    }
    if (!renderer) {
        LogError(std::string("screenshot: could not create any renderer: ") + SDL_GetError());
        return 1;
    }
    int outW = width, outH = height;
    // The renderer's real output can differ from the requested size; the requested one stays if
    // the query fails.
    SDL_GetRendererOutputSize(renderer.get(), &outW, &outH);
    Screen::SetSize(outW, outH);
    LogInfo("screenshot: drawing " + std::to_string(std::max(options.frames, 1)) + " frames at " +
            std::to_string(outW) + "x" + std::to_string(outH) + " with the " + RendererName(renderer.get()) + " renderer");
    bool saved = false;
    {
        Renderer draw(renderer.get());
        int frames = std::max(options.frames, 1);
        for (int frame = 0; frame < frames; ++frame) {
            StepFrame(runtime, fixedFrameTime);
            draw.Draw(runtime.scene());
            Input::NextFrame();
            // A quit request also ends the run early, and the picture then shows the frame just
            // drawn. The last frame leaves the loop before the present, so SavePng can still read
            // it.
            bool last = frame == frames - 1 || Application::IsQuitRequested();
            if (last)
                break;
            SDL_RenderPresent(renderer.get());
        }
        saved = SavePng(renderer.get(), options.screenshotPath);
    }
    // The software renderer draws into target, which is declared after renderer and would be
    // destroyed before it; releasing the renderer by hand keeps the surface alive long enough.
    renderer.reset();
    window.reset();
    return saved ? 0 : 1;
}

// Keeps frames evenly spaced: with vsync, a frame time within 10 % of the display period is
// taken as exactly one period (the display shows frames at that rate, whatever the timer
// jitter); without a working vsync the loop sleeps up to the period itself.
class FramePacer {
public:
    FramePacer(float period_, bool vsyncWorks_, bool limit_)
        : period(period_), vsyncWorks(vsyncWorks_), limit(limit_), frequency(static_cast<double>(SDL_GetPerformanceFrequency())),
          last(SDL_GetPerformanceCounter())
    {
    }

    // Seconds since the previous call.
    float NextFrameTime()
    {
        // Sleeps in coarse steps and spins through the last two milliseconds, since SDL_Delay may
        // wake late. With 10 ms left it asks for 9 ms, then loops on the counter until the frame
        // is due.
        if (limit && !vsyncWorks) {
            double due = static_cast<double>(last) + period * frequency;
            for (;;) {
                double left = (due - static_cast<double>(SDL_GetPerformanceCounter())) / frequency;
                if (left <= 0)
                    break;
                if (left > 0.002)
                    SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
            }
        }
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        // At 60 Hz the period is 16.7 ms, so measured times between about 15 and 18.3 ms become
        // exactly 16.7. A longer hitch, say 33 ms, passes through unchanged. last keeps the
        // measured time, so the rounding never shifts later measurements.
        if (limit && std::fabs(dt - period) < period * 0.1f)
            dt = period;
        return dt;
    }

private:
    float period;
    bool vsyncWorks;
    bool limit;
    double frequency;
    Uint64 last;
};

float DisplayPeriod(SDL_Window* window)
{
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window);
    // SDL reports a refresh rate of 0 when it is unknown; that and anything below 24 Hz gives the
    // 60 Hz fallback.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 24)
        return 1.0f / static_cast<float>(mode.refresh_rate);
    return fixedFrameTime;
}

int RunWindow(Runtime& runtime, const AppOptions& options)
{
    // Stops SDL from adding made-up touch events for mouse input. Both hints are set before the
    // video subsystem starts, because DPI awareness is settled at that point.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    VideoSystem video;
    if (!video.started) {
        LogError(std::string("could not open a window (") + SDL_GetError() +
                 "): is there a display? Without one, run with --headless, or take a picture with "
                 "SDL_VIDEODRIVER=offscreen motherlode --screenshot shot.png");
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
    // Asks the renderer what it got rather than trusting the option: after the software fallback,
    // which requests no vsync, this can be false while options.vsync is true, and FramePacer then
    // waits by timer.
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
        bool running = true;
        for (int frame = 0; running && (options.frames <= 0 || frame < options.frames); ++frame) {
            // Read every frame so that resizing takes effect at once. On a high-DPI display the
            // two differ: an 800x600 window at scale 2 has a 1600x1200 output, and input gets both
            // sizes.
            int dw = 1, dh = 1, ww = 1, wh = 1;
            SDL_GetRendererOutputSize(renderer.get(), &dw, &dh);
            SDL_GetWindowSize(window.get(), &ww, &wh);
            Screen::SetSize(dw, dh);
            input.SetSizes(dw, dh, ww, wh);
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
                    // The rest of the queue is still drained and this frame still completes; the
                    // loop condition ends the run afterwards.
                    running = false;
                    continue;
                }
                bool alt = e.type == SDL_KEYDOWN && (e.key.keysym.mod & KMOD_ALT) != 0;
                bool enter = e.type == SDL_KEYDOWN && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER);
                if (e.type == SDL_KEYDOWN && !e.key.repeat && (e.key.keysym.sym == SDLK_F11 || (alt && enter))) {
                    bool fullscreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                    SDL_SetWindowFullscreen(window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                    // The Enter that toggled fullscreen is kept from the game, where it could also
                    // act as Return. F11 is passed on.
                    if (alt && enter)
                        continue;
                }
                input.Handle(e);
            }
            float frameTime = pacer.NextFrameTime();
            StepFrame(runtime, frameTime);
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
    }
    // Removes the switch before the window goes, so no later call reaches SDL text input through
    // it.
    UiEvents::SetTextInputSwitch(nullptr);
    Audio::Close();
    renderer.reset();
    window.reset();
    return 0;
}

}

// Headless wins over a screenshot path when both are given. The result is 0 on success and 1 on
// failure.
int App::Run(Runtime& runtime, const AppOptions& options)
{
    if (options.headless)
        return RunHeadless(runtime, options);
    if (!options.screenshotPath.empty())
        return RunScreenshot(runtime, options);
    return RunWindow(runtime, options);
}
