/*
 * Runs the SDL side of a windowed run: it opens the window, feeds events to the game's input and
 * presents each scene. The constructor goes step by step and returns at the first failure; the
 * pacer is made last, and its presence is what ok() reports. In each frame PollEvents must come
 * before Show, because it sets the frame size that ScaledFrame draws at. The size, place and
 * fullscreen state go through WindowSettings::Current(), read by PlaceOf when opening and updated
 * by Remember.
 */
#include "engine/app/AppWindow.h"

#include "engine/app/WindowSettings.h"
#include "engine/assets/PictureFile.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiEvents.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The side an SVG icon is drawn at; a PNG keeps its own size.
constexpr int iconSide = 128;

// Seconds between two refreshes of the window's display: 144 Hz gives about 0.0069. SDL reports a
// rate of 0 when it does not know one; that, and anything else below 24, falls back to 1/60.
float DisplayPeriod(SDL_Window* window)
{
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 24)
        return 1.0f / static_cast<float>(mode.refresh_rate);
    return App::fixedFrameTime;
}

// The bounds of each display, in SDL's order. A display whose bounds cannot be read still gets an
// empty area, so that the position in the list stays equal to SDL's display index, which PlaceOf
// relies on.
std::vector<WindowSettings::Area> DisplayAreas()
{
    std::vector<WindowSettings::Area> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(i, &bounds) != 0)
            bounds = {};
        areas.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return areas;
}

}

void AppWindow::SdlDeleter::operator()(SDL_Window* w) const
{
    SDL_DestroyWindow(w);
}

void AppWindow::SdlDeleter::operator()(SDL_Renderer* r) const
{
    SDL_DestroyRenderer(r);
}

void AppWindow::SdlDeleter::operator()(SDL_Texture* t) const
{
    SDL_DestroyTexture(t);
}

AppWindow::AppWindow(const AppOptions& options)
{
    // Both hints are set before the video system starts, since DPI awareness is settled then. The
    // first keeps mouse events from also arriving as made-up touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    video = std::make_unique<VideoSystem>();
    if (!video->started()) {
        LogError(std::string("could not open a window (") + SDL_GetError() +
                 "): is there a display? Without one, run with --headless, or take a picture with "
                 "SDL_VIDEODRIVER=offscreen motherlode --screenshot shot.png");
        return;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // SDL may return null for either name, and a std::string cannot be built from null, so an
    // empty string is passed instead.
    if (App::FellBackToAnInvisibleDriver(driver ? driver : "", requested ? requested : "")) {
        LogError(std::string("there is no display to open a window on (SDL could only start its invisible ") +
                 (driver ? driver : "") + " video driver). Run on a desktop, with --headless, or take a picture "
                 "with SDL_VIDEODRIVER=offscreen motherlode --screenshot shot.png");
        return;
    }
    remember = options.rememberWindow;
    // PlaceOf asks SDL for its displays, so it can only run once video has started.
    const Placement place = PlaceOf(options);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (place.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window.reset(SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height, flags));
    if (!window) {
        LogError(std::string("could not open a window: ") + SDL_GetError());
        return;
    }
    if (!options.iconPath.empty())
        SetIcon(options.iconPath);
    // The second try asks for software drawing without vsync, so a machine with no usable graphics
    // driver still gets a picture.
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
    if (!renderer)
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        LogError(std::string("could not create a renderer for the window: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    // Read back from the renderer that was really made, because asking for vsync does not mean
    // getting it. The pacer is told both what works and what was wanted.
    bool vsyncWorks = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    LogInfo(std::string("drawing with the ") + (info.name ? info.name : "unknown") + " renderer" +
            (options.vsync ? (vsyncWorks ? ", vsync on" : ", vsync unavailable: pacing by timer") : ", vsync off"));

    // The on-screen keyboard (and text events) only while a field is being edited.
    SDL_StopTextInput();
    // The switch is held outside this object and outlives it unless removed, so the destructor
    // clears it.
    UiEvents::SetTextInputSwitch([](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
    Audio::Open();

    // The starting state is taken from the window itself, since no event has been polled yet. A
    // hidden window counts as minimised, as it does in OnWindowEvent.
    Uint32 now = SDL_GetWindowFlags(window.get());
    windowState.focused = (now & SDL_WINDOW_INPUT_FOCUS) != 0;
    windowState.minimized = (now & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    windowState.fullscreen = (now & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    draw = std::make_unique<Renderer>(renderer.get());
    pacer = std::make_unique<FramePacer>(DisplayPeriod(window.get()), vsyncWorks, options.vsync);
}

AppWindow::~AppWindow()
{
    // After a failed opening there is no window state to save and the sound was not opened; the
    // members release whatever was made.
    if (!ok())
        return;
    // Must come before anything is torn down, because it asks the live window for its size and
    // place.
    SaveRemembered();
    // The window goes the moment the game ends; the renderer's textures and the sound device
    // shut down behind it.
    SDL_HideWindow(window.get());
    SDL_PumpEvents();
    // The Renderer was built on the SDL renderer, so it goes first; the SDL handles follow as
    // members, in reverse order of declaration.
    draw.reset();
    UiEvents::SetTextInputSwitch(nullptr);
    Audio::Close();
}

bool AppWindow::PollEvents()
{
    int dw = 1, dh = 1, ww = 1, wh = 1;
    SDL_GetRendererOutputSize(renderer.get(), &dw, &dh);
    SDL_GetWindowSize(window.get(), &ww, &wh);
    // The scene is laid out, and pointed at, in the frame's own pixels.
    const int scale = scaleWorks ? WindowSettings::Current().renderScale : 100;
    // A drawable width of 1280 at a scale of 50 gives 640. Division rounds down, and the lower
    // bound of 1 keeps a tiny window from giving an empty frame.
    frameWidth = std::max(dw * scale / 100, 1);
    frameHeight = std::max(dh * scale / 100, 1);
    Screen::SetSize(frameWidth, frameHeight);
    // Input gets both sizes because SDL reports the pointer in window units, which differ from
    // frame pixels on a high-DPI display or at a reduced render scale.
    input.SetSizes(frameWidth, frameHeight, ww, wh);
    SDL_Event e;
    // The queue is emptied even after a close request. A resize handled here changes the frame
    // size only at the next call, since the sizes were read above.
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT)
            closed = true;
        else if (e.type == SDL_WINDOWEVENT)
            OnWindowEvent(e.window);
        else if (!FullscreenKey(e))
            input.Handle(e);
    }
    return !closed;
}

void AppWindow::OnWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        closed = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        windowState.focused = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        windowState.focused = false;
        // Written now as well as at closing, so the settings on disk are current even if the
        // process is ended while in the background.
        SaveRemembered();
        break;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Only updates the settings in memory: dragging a window sends many of these events, and a
        // file write for each would be wasteful.
        Remember();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        windowState.minimized = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        windowState.minimized = false;
        break;
    default:
        break;
    }
}

void AppWindow::SetIcon(const std::string& path)
{
    const PictureFile picture(path);
    SDL_Surface* icon = picture.Decode(iconSide);
    if (!icon) {
        LogInfo("the window keeps the desktop's default icon: \"" + path + "\" cannot be used (" + picture.DecodeError() + ")");
        return;
    }
    SDL_SetWindowIcon(window.get(), icon);
    // SDL keeps its own copy of the icon, so the decoded surface is freed here.
    SDL_FreeSurface(icon);
}

bool AppWindow::FullscreenKey(const SDL_Event& e)
{
    // Repeats are ignored, or holding the key down would flip the window back and forth.
    if (e.type != SDL_KEYDOWN || e.key.repeat)
        return false;
    SDL_Keycode key = e.key.keysym.sym;
    bool altEnter = (e.key.keysym.mod & KMOD_ALT) != 0 && (key == SDLK_RETURN || key == SDLK_KP_ENTER);
    if (key != SDLK_F11 && !altEnter)
        return false;
    bool fullscreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Asked again instead of assumed, because the switch can fail and leave the window as it was.
    windowState.fullscreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SaveRemembered();
    return altEnter;
}

AppWindow::Placement AppWindow::PlaceOf(const AppOptions& options)
{
    // The options give the starting values; the remembered ones replace them below, field by
    // field, unless the command line set that field.
    Placement place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                    std::max(options.width, 1), std::max(options.height, 1), options.fullscreen};
    if (!options.rememberWindow)
        return place;
    const WindowSettings& settings = WindowSettings::Current();
    if (!options.sizeGiven) {
        place.width = settings.width;
        place.height = settings.height;
    }
    if (!options.fullscreenGiven)
        place.fullscreen = settings.fullscreen;
    const std::vector<WindowSettings::Area> displays = DisplayAreas();
    // The remembered corner is used only if it still fits the present displays. Otherwise the
    // window is centred on its old display if that index exists: with two displays, index 1 is
    // centred on the second, while index 2 keeps the default centring.
    if (settings.PlaceFits(displays)) {
        place.x = *settings.x;
        place.y = *settings.y;
    } else if (settings.display < static_cast<int>(displays.size())) {
        place.x = place.y = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(settings.display));
    }
    return place;
}

void AppWindow::Remember()
{
    if (!remember)
        return;
    WindowSettings& settings = WindowSettings::Current();
    const Uint32 flags = SDL_GetWindowFlags(window.get());
    settings.fullscreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // SDL answers -1 when it cannot tell the display; that is stored as 0, the first one.
    settings.display = std::max(SDL_GetWindowDisplayIndex(window.get()), 0);
    // A fullscreen, minimised or maximised window does not have the size the player chose. Leaving
    // here keeps the last ordinary one, so a 1000x700 window that went fullscreen returns to
    // 1000x700 on a later run.
    if (settings.fullscreen || (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0)
        return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window.get(), &x, &y);
    SDL_GetWindowSize(window.get(), &w, &h);
    settings.x = x;
    settings.y = y;
    settings.width = std::clamp(w, WindowSettings::minSize, WindowSettings::maxSize);
    settings.height = std::clamp(h, WindowSettings::minSize, WindowSettings::maxSize);
}

void AppWindow::SaveRemembered()
{
    if (!remember)
        return;
    // Refreshed first, so that what is written is the window as it is now, not as it was at the
    // last move or resize.
    Remember();
    WindowSettings::SaveCurrent();
}

void AppWindow::Show(const Scene& scene)
{
    if (windowState.minimized) {
        // Nothing to show and no vsync to wait for: do not spin.
        SDL_Delay(10);
        return;
    }
    SDL_Texture* frame = ScaledFrame();
    if (!frame) {
        draw->Draw(scene);
        SDL_RenderPresent(renderer.get());
        return;
    }
    SDL_SetRenderTarget(renderer.get(), frame);
    draw->Draw(scene);
    // The target must be the window again before copying: a texture cannot be drawn from while it
    // is being drawn into, and presenting shows the window's own buffer.
    SDL_SetRenderTarget(renderer.get(), nullptr);
    SDL_RenderCopy(renderer.get(), frame, nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
}

float AppWindow::NextFrameTime()
{
    const int cap = WindowSettings::Current().frameCap;
    // The cap is read each frame, so a changed setting works at once. A cap of 30 becomes about
    // 0.033 s as the shortest frame; 0 or less passes 0.
    pacer->SetCap(cap > 0 ? 1.0f / static_cast<float>(cap) : 0);
    return pacer->NextFrameTime();
}

SDL_Texture* AppWindow::ScaledFrame()
{
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(renderer.get(), &dw, &dh);
    // At full size the scene goes straight to the window, and the texture of an earlier scale is
    // freed.
    if (frameWidth >= dw && frameHeight >= dh) {
        scaledFrame.reset();
        return nullptr;
    }
    int w = 0, h = 0;
    if (scaledFrame)
        SDL_QueryTexture(scaledFrame.get(), nullptr, nullptr, &w, &h);
    // Without a texture w and h stay 0, and the frame size is at least 1, so the first call at a
    // reduced scale makes one too.
    if (w != frameWidth || h != frameHeight) {
        scaledFrame.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            frameWidth, frameHeight));
        if (!scaledFrame) {
            // From the next frame on, everything is drawn at the full size.
            LogError(std::string("could not make a frame to draw at the render scale, drawing at 100 %: ") +
                     SDL_GetError());
            scaleWorks = false;
            return nullptr;
        }
        // Without blending the copy replaces the window's pixels whatever alpha the scene left
        // behind; linear filtering smooths the enlargement.
        SDL_SetTextureBlendMode(scaledFrame.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(scaledFrame.get(), SDL_ScaleModeLinear);
    }
    return scaledFrame.get();
}
