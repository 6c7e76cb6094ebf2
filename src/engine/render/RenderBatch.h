#pragma once

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

// Collects triangles that share a texture and hands each run to the renderer in one geometry
// call. Positions come in screen pixels with y up; the batch flips them for the backend.
class RenderBatch {
public:
    explicit RenderBatch(SDL_Renderer* renderer);

    void BeginFrame(int screenHeight);
    // Switches texture (null: untextured); the triangles gathered so far are drawn first.
    void SetTexture(SDL_Texture* texture);
    // A quad with corners in order around it and their texture coordinates.
    void AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color);
    void AddMesh(const Mesh& mesh);
    void Flush();

    int drawCalls() const { return calls; }
    long triangles() const { return triangleCount; }

    struct Vertex {
        float x, y;
        uint8_t r, g, b, a;
        float u, v;
    };

private:
    Vertex Make(Vector2 p, Color c, Vector2 uv) const;

    SDL_Renderer* renderer;
    SDL_Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    float height = 0;
    int calls = 0;
    long triangleCount = 0;
};
