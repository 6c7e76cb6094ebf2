#pragma once

#include "engine/app/App.h"
#include "engine/app/FramePacer.h"
#include "engine/app/VideoSystem.h"
#include "engine/input/SdlInput.h"

#include <memory>
#include <string>

class Renderer;
class Scene;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_WindowEvent;

// The window of a windowed run: a resizable, high-DPI aware window (F11 or Alt+Enter: desktop
// fullscreen) with its renderer, the sound device and the pacing of its frames. Opening logs
// why it failed; closing hides the window first, then shuts the renderer and the sound down.
class AppWindow {
public:
    explicit AppWindow(const AppOptions& options);
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    // False when there is no window (no display, no renderer); the reason was logged.
    bool ok() const { return pacer != nullptr; }
    // The drawable size into Screen, then the window's events into Input. False when the
    // window was closed.
    bool PollEvents();
    // Seconds of this frame, measured (see FramePacer), at most as many frames a second as the
    // low-power frame cap allows (WindowSettings).
    float NextFrameTime();
    // Draws the scene and presents it; a minimised or hidden window only waits a little instead.
    // Below a render scale of 100 % the scene is drawn into a smaller frame, scaled up to fill
    // the window.
    void Show(const Scene& scene);
    const WindowState& state() const { return windowState; }

private:
    // Where and how the window opens: the remembered window (WindowSettings) unless the options
    // say otherwise or the run does not remember one; centred unless its remembered place is
    // still on a display.
    struct Placement {
        int x, y, width, height;
        bool fullscreen;
    };
    static Placement PlaceOf(const AppOptions& options);
    // The window's size, place, display and fullscreen into WindowSettings::Current(); the size
    // and place only while it is a window.
    void Remember();
    // Remember(), then the settings file is written if anything changed.
    void SaveRemembered();
    // The one place for what the window says about itself: closed, focus, minimised, restored.
    void OnWindowEvent(const SDL_WindowEvent& event);
    // Shows the picture at `path` as the window's icon; one log line when it cannot be used.
    void SetIcon(const std::string& path);
    // F11 or Alt+Enter switches between a window and the whole desktop. True when the key was
    // Alt+Enter, which the game must not also see as Return; F11 is passed on.
    bool FullscreenKey(const SDL_Event& event);
    // The frame of frameWidth x frameHeight the scene is drawn into, made again when that size
    // changed; nothing at the full size, or when SDL cannot make one (then the render scale is
    // left at 100 % for the rest of the run).
    SDL_Texture* ScaledFrame();

    struct SdlDeleter {
        void operator()(SDL_Window* w) const;
        void operator()(SDL_Renderer* r) const;
        void operator()(SDL_Texture* t) const;
    };
    std::unique_ptr<VideoSystem> video; // after the hints that must come before it
    std::unique_ptr<SDL_Window, SdlDeleter> window;
    std::unique_ptr<SDL_Renderer, SdlDeleter> renderer;
    std::unique_ptr<SDL_Texture, SdlDeleter> scaledFrame; // before the renderer goes
    std::unique_ptr<Renderer> draw;
    std::unique_ptr<FramePacer> pacer;
    SdlInput input;
    WindowState windowState;
    bool closed = false;
    bool remember = false;
    // The size the scene is drawn at this frame: the drawable size at the render scale.
    int frameWidth = 1, frameHeight = 1;
    bool scaleWorks = true;
};
