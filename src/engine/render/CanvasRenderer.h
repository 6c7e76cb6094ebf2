#pragma once

#include "engine/render/Mesh.h"

class Image;
class RenderBatch;
class Scene;
class SpriteTextures;
class Text;
class TextRenderer;
class Transform;
struct UiPlacement;

// Draws the screen-space canvases above the world, lowest sortingOrder first. Inside a canvas
// elements draw in hierarchy order (a parent before its children, siblings in order), each
// where UiLayout places it, so what is seen is what the pointer hits. An element with a zero
// scale hides its whole branch; a canvas nested in another one draws as its own canvas.
class CanvasRenderer {
public:
    CanvasRenderer(RenderBatch& batch, SpriteTextures& textures, TextRenderer& text);

    void Draw(const Scene& scene);
    int drawnCount() const { return drawn; }

private:
    void DrawBranch(const Transform& node, bool isRoot);
    void DrawImage(const Image& image, const UiPlacement& placement);
    void DrawText(const Text& text, const UiPlacement& placement);

    RenderBatch& batch;
    SpriteTextures& textures;
    TextRenderer& text;
    Mesh mesh;
    int drawn = 0;
};
