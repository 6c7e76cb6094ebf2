#pragma once

#include "engine/render/LineMesh.h"
#include "engine/render/Mesh.h"
#include "engine/math/Vector3.h"

#include <vector>

class Component;
class LineRenderer;
class ParticleSystem;
class RenderBatch;
class Scene;
class SpriteRenderer;
class SpriteTextures;
class TextMesh;
class TextRenderer;
struct CameraView;

// Draws the world as one camera sees it: sprites, lines, world labels and particles, sorted by
// sortingOrder and then from far to near. Inactive, disabled, destroyed, fully transparent and
// zero-scale objects are skipped, and so is whatever lies outside the screen.
class WorldRenderer {
public:
    WorldRenderer(RenderBatch& batch, SpriteTextures& textures, TextRenderer& text);

    void Draw(const Scene& scene, const CameraView& view);
    // Objects drawn in the last frame.
    int drawnCount() const { return drawn; }

private:
    enum class Kind { Sprite, Line, Label, Particles };
    struct Item {
        int order;
        float depth;
        Kind kind;
        const Component* component;
    };

    void Collect(const Scene& scene, const CameraView& view);
    void DrawSprite(const SpriteRenderer& sprite, const CameraView& view);
    void DrawLine(const LineRenderer& line, const CameraView& view);
    void DrawLabel(const TextMesh& label, const CameraView& view);
    void DrawParticles(const ParticleSystem& system, const CameraView& view);
    bool OnScreen(const Vector2* corners, int count, const CameraView& view) const;

    RenderBatch& batch;
    SpriteTextures& textures;
    TextRenderer& text;
    std::vector<Item> items;
    std::vector<Vector3> worldPoints;
    std::vector<LinePoint> linePoints;
    Mesh mesh;
    int drawn = 0;
};
