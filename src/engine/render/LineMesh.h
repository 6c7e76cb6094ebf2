#pragma once

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <vector>

// One point of a line on screen: position in pixels, full width in pixels, colour.
struct LinePoint {
    Vector2 position;
    float width = 1;
    Color color;
};

// Builds thick polylines as triangle strips with soft edges: the core of each segment is solid
// and a band of `feather` pixels on both sides fades to transparent, which reads as an
// anti-aliased edge. Joins are mitred; a join sharper than the miter limit is rounded instead,
// so zig-zags keep their width. Ends are cut square at the end points.
//
// BuildRamped makes the same picture with a third of the triangles: one quad per segment across
// the whole width, textured with the ramp texture (RampAlpha), whose rows hold the soft edge for
// every ratio of feather to width; each point picks its row through its texture coordinate v.
class LineMesh {
public:
    static constexpr float miterLimit = 2.0f;
    // Texels of the ramp texture a side: columns across the line, rows per feather share.
    static constexpr int rampSize = 64;

    // Appends the strip through `points` to `out`; a loop also joins the last point to the first.
    static void Build(const std::vector<LinePoint>& points, bool loop, float feather, Mesh& out);
    // The same strip, two vertices a point, for drawing with the ramp texture.
    static void BuildRamped(const std::vector<LinePoint>& points, bool loop, float feather, Mesh& out);
    // Alpha (0..255) of texel (x, y) of the ramp texture.
    static uint8_t RampAlpha(int x, int y);
    // Texture coordinate v of the row for a strip of solid half-width `halfWidth` with `feather`.
    static float RampRow(float halfWidth, float feather);
    // The alpha the ramp texture gives at texture coordinates (u, v), filtered linearly across.
    static float RampCoverage(Vector2 uv);
};
