/*
 * Gathers quads and meshes into one vertex list and one index list, and sends them to SDL when the
 * texture changes or the vertices would pass the limit. A frame starts with BeginFrame and must
 * end with Flush, or the last run is never drawn.
 */
#include "engine/render/RenderBatch.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

static_assert(sizeof(SDL_Color) == 4, "vertex colours are four bytes");

namespace {
uint8_t Byte(float v)
{
    // Adding 0.5 rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
// Large batches are cut so that one run never holds an unbounded buffer.
constexpr size_t maxBatchVertices = 1 << 16;
}

RenderBatch::RenderBatch(SDL_Renderer* renderer_) : renderer(renderer_) {}

void RenderBatch::BeginFrame(int screenHeight)
{
    height = static_cast<float>(screenHeight);
    texture = nullptr;
    vertices.clear();
    indices.clear();
    calls = 0;
    triangleCount = 0;
}

RenderBatch::Vertex RenderBatch::Make(Vector2 p, Color c, Vector2 uv) const
{
    // SDL counts y downwards from the top: on a screen 720 high, y = 20 becomes 700.
    return {p.x, height - p.y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a), uv.x, uv.y};
}

void RenderBatch::SetTexture(SDL_Texture* next)
{
    if (next == texture)
        return;
    // Must come before the change, since Flush draws with the current texture.
    Flush();
    texture = next;
}

void RenderBatch::AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color)
{
    if (vertices.size() + 4 > maxBatchVertices)
        Flush();
    // Indices count from the start of the current run, so base is taken after a possible Flush.
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i)
        vertices.push_back(Make(corners[i], color, uvs[i]));
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void RenderBatch::AddMesh(const Mesh& mesh)
{
    if (mesh.indices.empty())
        return;
    // Only earlier geometry is flushed; a mesh larger than the limit still goes out whole, in one
    // call.
    if (vertices.size() + mesh.vertices.size() > maxBatchVertices)
        Flush();
    int base = static_cast<int>(vertices.size());
    for (const MeshVertex& v : mesh.vertices)
        vertices.push_back(Make(v.position, v.color, v.uv));
    for (int i : mesh.indices)
        indices.push_back(base + i);
}

void RenderBatch::Flush()
{
    // An empty run costs no draw call, so flushing twice does not change the figures.
    if (!indices.empty()) {
        const Vertex* v = vertices.data();
        const int stride = static_cast<int>(sizeof(Vertex));
        SDL_RenderGeometryRaw(renderer, texture, &v->x, stride, reinterpret_cast<const SDL_Color*>(&v->r), stride,
                              &v->u, stride, static_cast<int>(vertices.size()), indices.data(),
                              static_cast<int>(indices.size()), static_cast<int>(sizeof(int)));
        ++calls;
        triangleCount += static_cast<long>(indices.size() / 3);
    }
    vertices.clear();
    indices.clear();
}
