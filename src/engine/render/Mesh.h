#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <vector>

// A vertex of 2D screen geometry: position in pixels ((0, 0) bottom left, y up), colour, and
// texture coordinates (0, 0) at the top left of the texture.
struct MeshVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

// Triangles over a list of vertices, built by the geometry helpers and drawn by the batch.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;

    int AddVertex(Vector2 position, Color color, Vector2 uv = {})
    {
        vertices.push_back({position, color, uv});
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    void AddQuad(int a, int b, int c, int d)
    {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }
    void Clear()
    {
        vertices.clear();
        indices.clear();
    }
};
