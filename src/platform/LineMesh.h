#pragma once

#include "platform/Color.h"
#include "platform/Mesh.h"
#include "platform/Vector2.h"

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
class LineMesh {
public:
    static constexpr float miterLimit = 2.0f;

    // Appends the strip through `points` to `out`; a loop also joins the last point to the first.
    static void Build(const std::vector<LinePoint>& points, bool loop, float feather, Mesh& out);
};
