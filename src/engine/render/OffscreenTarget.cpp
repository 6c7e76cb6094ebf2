/*
 * Opens an SDL renderer on a hidden window, or failing that a software one on a plain surface, and
 * puts a Renderer on top of it. The constructor tries both in turn; when neither works, drawing
 * calls do nothing and EncodePng returns no bytes. A frame goes through Draw, then EncodePng if
 * its pixels are wanted, then Present.
 */
#include "engine/render/OffscreenTarget.h"

#include "engine/core/Log.h"
#include "engine/io/PngEncoder.h"
#include "engine/core/Screen.h"
#include "engine/app/VideoSystem.h"

#include <SDL.h>

#include <algorithm>

struct OffscreenTarget::Parts {
    VideoSystem video;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::string name = "none";
    int width = 0, height = 0;

    // The order matters: the Renderer owns textures of the SDL renderer, and the SDL renderer
    // draws to the window or surface. The video member is destroyed after this body, so it
    // outlasts them all.
    ~Parts()
    {
        renderer.reset();
        if (sdl)
            SDL_DestroyRenderer(sdl);
        if (window)
            SDL_DestroyWindow(window);
        if (surface)
            SDL_FreeSurface(surface);
    }
};

OffscreenTarget::OffscreenTarget(int width, int height) : parts(std::make_unique<Parts>())
{
    Parts& p = *parts;
    // Read when a renderer is created, so it has to be set before that.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (p.video.started()) {
        p.window = SDL_CreateWindow("Motherlode", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                    SDL_WINDOW_HIDDEN);
        if (p.window)
            p.sdl = SDL_CreateRenderer(p.window, -1, SDL_RENDERER_ACCELERATED);
    }
    // Reached without video, without a window, or with a window that got no renderer. That last
    // window is destroyed and set to null here, so ~Parts does not destroy it again.
    if (!p.sdl) {
        LogInfo(std::string("no video renderer (") + SDL_GetError() + "); drawing in software");
        if (p.window)
            SDL_DestroyWindow(p.window);
        p.window = nullptr;
        p.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (p.surface)
            p.sdl = SDL_CreateSoftwareRenderer(p.surface);
    }
    // Leaves the Renderer null, which is what ok() tests, and the size at 0 x 0.
    if (!p.sdl) {
        LogError(std::string("could not create any renderer: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(p.sdl, &info) == 0 && info.name)
        p.name = info.name;
    p.width = width;
    p.height = height;
    // The output can differ in pixels from the size asked for, and Draw passes the real one on to
    // Screen.
    SDL_GetRendererOutputSize(p.sdl, &p.width, &p.height);
    p.renderer = std::make_unique<Renderer>(p.sdl);
}

OffscreenTarget::~OffscreenTarget() = default;

bool OffscreenTarget::ok() const
{
    return parts->renderer != nullptr;
}

const std::string& OffscreenTarget::rendererName() const
{
    return parts->name;
}

int OffscreenTarget::width() const
{
    return parts->width;
}

int OffscreenTarget::height() const
{
    return parts->height;
}

void OffscreenTarget::Draw(const Scene& scene)
{
    if (!ok())
        return;
    Screen::SetSize(parts->width, parts->height);
    parts->renderer->Draw(scene);
}

const RenderStats& OffscreenTarget::stats() const
{
    // Gives the returned reference something lasting to point at when there is no Renderer.
    static const RenderStats none;
    return ok() ? parts->renderer->stats() : none;
}

void OffscreenTarget::WaitUntilDrawn()
{
    if (!ok())
        return;
    // Reading back makes SDL send its queued commands and wait for the result; one pixel of 4
    // bytes is enough for that.
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(parts->sdl, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

void OffscreenTarget::Present()
{
    if (!ok())
        return;
    WaitUntilDrawn();
    SDL_RenderPresent(parts->sdl);
}

std::vector<uint8_t> OffscreenTarget::EncodePng()
{
    if (!ok())
        return {};
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, parts->width, parts->height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot || SDL_RenderReadPixels(parts->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
        LogError(std::string("screenshot: could not read the frame back: ") + SDL_GetError());
        // SDL_FreeSurface accepts null, so this path serves both failures.
        SDL_FreeSurface(shot);
        return {};
    }
    // The frame is opaque; whatever alpha the renderer leaves behind is not part of the picture.
    std::vector<uint8_t> png = PngEncoder::EncodeOpaque(static_cast<const uint8_t*>(shot->pixels), shot->w, shot->h, shot->pitch);
    if (png.empty())
        LogError("screenshot: could not encode the frame as PNG");
    SDL_FreeSurface(shot);
    return png;
}
