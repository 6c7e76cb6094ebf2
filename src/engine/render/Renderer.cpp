/*
 * Draws a frame by resetting the shared batch, textures and text, clearing the screen, then
 * letting the world and canvas renderers add to the same batch. The figures are gathered once the
 * batch has been flushed.
 */
#include "engine/render/Renderer.h"

#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/RenderBatch.h"
#include "engine/core/Screen.h"
#include "engine/render/SpriteTextures.h"
#include "engine/text/TextRenderer.h"
#include "engine/render/WorldRenderer.h"

#include <SDL.h>

#include <algorithm>

namespace {
Uint8 Byte(float v)
{
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}

std::string Renderer::DefaultFontFile()
{
    return Application::dataPath() + "/Fonts/wqy-microhei.ttc";
}

Renderer::Renderer(SDL_Renderer* renderer_) : Renderer(renderer_, DefaultFontFile()) {}

// The world and canvas renderers take references to the batch, textures and text, so those members
// are declared, and thus built, first and destroyed last.
Renderer::Renderer(SDL_Renderer* renderer_, const std::string& fontFile)
    : renderer(renderer_),
      batch(std::make_unique<RenderBatch>(renderer_)),
      textures(std::make_unique<SpriteTextures>(renderer_)),
      text(std::make_unique<TextRenderer>(renderer_, fontFile)),
      world(std::make_unique<WorldRenderer>(*batch, *textures, *text)),
      canvases(std::make_unique<CanvasRenderer>(*batch, *textures, *text))
{
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() = default;

void Renderer::Draw(const Scene& scene)
{
    // Has to precede all drawing: it destroys retired textures and lets atlas places given back
    // last frame be used again.
    textures->BeginFrame();
    text->BeginFrame();
    batch->BeginFrame(Screen::height());
    const Camera* camera = Camera::main();
    Color background = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
    SDL_SetRenderDrawColor(renderer, Byte(background.r), Byte(background.g), Byte(background.b), 255);
    SDL_RenderClear(renderer);
    // Without a camera the world is skipped, and worldObjects stays 0 from this reset.
    lastStats = {};
    if (camera) {
        world->Draw(scene, CameraView::Of(*camera));
        lastStats.worldObjects = world->drawnCount();
    }
    canvases->Draw(scene);
    // Draws the last run; the batch's counters below would miss it otherwise.
    batch->Flush();
    lastStats.interfaceElements = canvases->drawnCount();
    lastStats.drawCalls = batch->drawCalls();
    lastStats.triangles = batch->triangles();
}
