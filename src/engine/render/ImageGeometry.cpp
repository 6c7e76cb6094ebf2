/*
 * Builds the triangles of a plain or partly filled image and shrinks rectangles to an aspect
 * ratio. Every vertex goes through RectMap, which derives its texture coordinate from its place in
 * the full rectangle, so a partial fill crops the picture instead of squeezing it.
 */
#include "engine/render/ImageGeometry.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct RectMap {
    Vector2 min, max, uv0, uv1;
    Color color;
    int Vertex(Mesh& mesh, Vector2 p) const
    {
        // A rectangle with no extent on an axis uses the start of the texture there instead of
        // dividing by zero.
        float fx = max.x > min.x ? (p.x - min.x) / (max.x - min.x) : 0;
        float fy = max.y > min.y ? (p.y - min.y) / (max.y - min.y) : 0;
        return mesh.AddVertex(p, color, {uv0.x + (uv1.x - uv0.x) * fx, uv0.y + (uv1.y - uv0.y) * fy});
    }
    void Quad(Mesh& mesh, Vector2 a, Vector2 b) const
    {
        // a and b are opposite corners; the vertices run round the edge from a, as AddQuad
        // receives them.
        int i0 = Vertex(mesh, a);
        int i1 = Vertex(mesh, {b.x, a.y});
        int i2 = Vertex(mesh, b);
        int i3 = Vertex(mesh, {a.x, b.y});
        mesh.AddQuad(i0, i1, i2, i3);
    }
};

}

void ImageGeometry::Build(const Image& image, Vector2 min, Vector2 max, Vector2 uvBottomLeft, Vector2 uvTopRight,
                          Color color, Mesh& out)
{
    RectMap map{min, max, uvBottomLeft, uvTopRight, color};
    if (image.type == Image::Type::Simple) {
        map.Quad(out, min, max);
        return;
    }
    // A fill amount that is NaN or infinite counts as empty and draws nothing.
    float fill = std::isfinite(image.fillAmount) ? Mathf::Clamp01(image.fillAmount) : 0;
    if (fill <= 0)
        return;
    switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
        map.Quad(out, min, {min.x + (max.x - min.x) * fill, max.y});
        return;
    case Image::FillMethod::Vertical:
        map.Quad(out, min, {max.x, min.y + (max.y - min.y) * fill});
        return;
    case Image::FillMethod::Radial360:
        break;
    }
    Vector2 centre = (min + max) * 0.5f;
    float hw = (max.x - min.x) * 0.5f, hh = (max.y - min.y) * 0.5f;
    if (hw <= 0 || hh <= 0)
        return;
    float side = image.fillClockwise ? 1.0f : -1.0f;
    // Angles are measured from twelve o'clock in the direction of the fill.
    auto boundary = [&](float angle) {
        Vector2 d{side * std::sin(angle), std::cos(angle)};
        // The ray from the centre ends at whichever side it meets first. One parallel to a side
        // never meets it, which the huge distance stands for.
        float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
        float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
        return centre + d * std::min(tx, ty);
    };
    float end = fill * 2 * Mathf::PI;
    // Angle from twelve o'clock to the first corner; the others follow by symmetry, in rising
    // order. A square gives 45, 135, 225 and 315 degrees.
    float corner = std::atan2(hw, hh);
    std::vector<float> angles{0};
    for (float c : {corner, Mathf::PI - corner, Mathf::PI + corner, 2 * Mathf::PI - corner}) {
        // Corners already passed become fan points, otherwise the pie's edge would cut straight
        // across them. A square filled to 0.5 uses 0, 45, 135 and 180 degrees, which makes three
        // triangles.
        if (c < end)
            angles.push_back(c);
    }
    angles.push_back(end);
    int middle = map.Vertex(out, centre);
    int previous = map.Vertex(out, boundary(angles[0]));
    for (size_t i = 1; i < angles.size(); ++i) {
        int next = map.Vertex(out, boundary(angles[i]));
        out.AddTriangle(middle, previous, next);
        previous = next;
    }
}

void ImageGeometry::FitAspect(float aspect, Vector2 pivot, Vector2& min, Vector2& max)
{
    float w = max.x - min.x, h = max.y - min.y;
    // Written as a negation so that a NaN aspect is rejected too.
    if (!(aspect > 0) || w <= 0 || h <= 0)
        return;
    if (w / h > aspect) {
        float keep = h * aspect;
        // The surplus is split by the pivot: 200 x 100 with aspect 1 and pivot.x 0.5 keeps 100 and
        // moves min.x by 50, while pivot.x 0 keeps the left edge in place.
        min.x += (w - keep) * pivot.x;
        max.x = min.x + keep;
    } else {
        float keep = w / aspect;
        min.y += (h - keep) * pivot.y;
        max.y = min.y + keep;
    }
}
