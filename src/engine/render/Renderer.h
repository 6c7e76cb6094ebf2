#pragma once

#include <memory>
#include <string>

class CanvasRenderer;
class RenderBatch;
class Scene;
class SpriteTextures;
class TextRenderer;
class WorldRenderer;
struct SDL_Renderer;

// Figures of the last frame drawn, for benchmarks and the log.
struct RenderStats {
    int worldObjects = 0;
    int interfaceElements = 0;
    int drawCalls = 0;
    long triangles = 0;
};

// Draws a whole frame of a scene into an SDL renderer: clears to the main camera's background
// colour, draws the world through that camera, then the canvases. Uses Screen's size, which
// must be the renderer's output size in pixels. Owns the textures it makes; destroy it before
// the SDL renderer.
class Renderer {
public:
    // The font is "Fonts/wqy-microhei.ttc" in the asset folder.
    explicit Renderer(SDL_Renderer* renderer);
    Renderer(SDL_Renderer* renderer, const std::string& fontFile);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Draw(const Scene& scene);
    const RenderStats& stats() const { return lastStats; }

    static std::string DefaultFontFile();

private:
    SDL_Renderer* renderer;
    std::unique_ptr<RenderBatch> batch;
    std::unique_ptr<SpriteTextures> textures;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<WorldRenderer> world;
    std::unique_ptr<CanvasRenderer> canvases;
    RenderStats lastStats;
};
