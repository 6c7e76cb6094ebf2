#include "engine/render/LineMesh.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace {

Vector2 Perpendicular(Vector2 d)
{
    return {-d.y, d.x};
}

float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

// A point of the strip after clean-up, with its solid half-width and its colour.
struct StripPoint {
    Vector2 position;
    float halfWidth;
    Color color;
};

class StripBuilder {
public:
    StripBuilder(float feather_, bool ramped_, Mesh& mesh_) : feather(feather_), ramped(ramped_), mesh(mesh_) {}

    // Four vertices across the strip at p: outer left, left, right, outer right. `offset` is the
    // direction of the left edge, already lengthened by the miter factor. Ramped: the two outer
    // ones, with the ramp texture's coordinates.
    int Section(const StripPoint& p, Vector2 offset)
    {
        if (ramped) {
            const float v = LineMesh::RampRow(p.halfWidth, feather);
            int first = mesh.AddVertex(p.position + offset * (p.halfWidth + feather), p.color, {0, v});
            mesh.AddVertex(p.position - offset * (p.halfWidth + feather), p.color, {1, v});
            return first;
        }
        Color clear = p.color.WithAlpha(0);
        int first = mesh.AddVertex(p.position + offset * (p.halfWidth + feather), clear);
        mesh.AddVertex(p.position + offset * p.halfWidth, p.color);
        mesh.AddVertex(p.position - offset * p.halfWidth, p.color);
        mesh.AddVertex(p.position - offset * (p.halfWidth + feather), clear);
        return first;
    }

    void Connect(int a, int b)
    {
        if (ramped) {
            mesh.AddQuad(a, a + 1, b + 1, b);
            return;
        }
        for (int k = 0; k < 3; ++k)
            mesh.AddQuad(a + k, a + k + 1, b + k + 1, b + k);
    }

    // Fills the outer side of a sharp join with a fan from direction `from` to `to` (unit
    // vectors pointing away from the join, both on the same side).
    void RoundJoin(const StripPoint& p, Vector2 from, Vector2 to)
    {
        float a0 = std::atan2(from.y, from.x);
        float sweep = std::atan2(Cross(from, to), Vector2::Dot(from, to));
        int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (Mathf::PI / 8))));
        Color clear = p.color.WithAlpha(0);
        // Ramped, the fan runs from the strip's middle (u 0.5) to its outer edge (u 0).
        const float v = LineMesh::RampRow(p.halfWidth, feather);
        int centre = mesh.AddVertex(p.position, p.color, {0.5f, v});
        int prevInner = -1, prevOuter = -1;
        for (int i = 0; i <= steps; ++i) {
            float a = a0 + sweep * static_cast<float>(i) / static_cast<float>(steps);
            Vector2 dir{std::cos(a), std::sin(a)};
            if (ramped) {
                int rim = mesh.AddVertex(p.position + dir * (p.halfWidth + feather), p.color, {0, v});
                if (prevOuter >= 0)
                    mesh.AddTriangle(centre, prevOuter, rim);
                prevOuter = rim;
                continue;
            }
            int inner = mesh.AddVertex(p.position + dir * p.halfWidth, p.color);
            int outer = mesh.AddVertex(p.position + dir * (p.halfWidth + feather), clear);
            if (prevInner >= 0) {
                mesh.AddTriangle(centre, prevInner, inner);
                mesh.AddQuad(prevInner, prevOuter, outer, inner);
            }
            prevInner = inner;
            prevOuter = outer;
        }
    }

private:
    float feather;
    bool ramped;
    Mesh& mesh;
};

void BuildStrip(const std::vector<LinePoint>& input, bool loop, float feather, bool ramped, Mesh& out);

}

void LineMesh::Build(const std::vector<LinePoint>& input, bool loop, float feather, Mesh& out)
{
    BuildStrip(input, loop, feather, false, out);
}

void LineMesh::BuildRamped(const std::vector<LinePoint>& input, bool loop, float feather, Mesh& out)
{
    BuildStrip(input, loop, feather, true, out);
}

float LineMesh::RampRow(float halfWidth, float feather)
{
    // The feather's share of the whole width, 0 .. 0.5 (0.5: a hairline, all soft edge).
    const float total = 2 * (halfWidth + feather);
    const float share = total > 0 ? feather / total : 0.5f;
    const int row = std::clamp(static_cast<int>(share * 2 * rampSize), 0, rampSize - 1);
    return (static_cast<float>(row) + 0.5f) / rampSize;
}

uint8_t LineMesh::RampAlpha(int x, int y)
{
    const float share = (static_cast<float>(y) + 0.5f) / (2 * rampSize);
    const float u = (static_cast<float>(x) + 0.5f) / rampSize;
    const float a = std::clamp(std::min(u, 1 - u) / share, 0.0f, 1.0f);
    return static_cast<uint8_t>(a * 255 + 0.5f);
}

float LineMesh::RampCoverage(Vector2 uv)
{
    const int row = std::clamp(static_cast<int>(uv.y * rampSize), 0, rampSize - 1);
    // Linear filtering between texel centres, clamped at the edges.
    const float t = std::clamp(uv.x * rampSize - 0.5f, 0.0f, static_cast<float>(rampSize - 1));
    const int x0 = static_cast<int>(t);
    const int x1 = std::min(x0 + 1, rampSize - 1);
    const float f = t - static_cast<float>(x0);
    return (RampAlpha(x0, row) * (1 - f) + RampAlpha(x1, row) * f) / 255.0f;
}

namespace {

void BuildStrip(const std::vector<LinePoint>& input, bool loop, float feather, bool ramped, Mesh& out)
{
    feather = std::max(feather, 0.0f);
    // Drop repeated points (they have no direction) and widths below a pixel become fainter
    // instead of thinner, so hairlines stay visible without flickering.
    std::vector<StripPoint> pts;
    pts.reserve(input.size() + 1);
    for (const LinePoint& p : input) {
        if (!std::isfinite(p.position.x) || !std::isfinite(p.position.y) || !std::isfinite(p.width))
            continue;
        float width = std::max(p.width, 0.0f);
        Color c = p.color;
        float visible = std::max(width, feather);
        if (visible < 1e-4f)
            continue;
        if (width < feather)
            c.a *= width / feather;
        StripPoint sp{p.position, std::max(0.0f, (visible - feather) * 0.5f), c};
        if (!pts.empty() && Vector2::Distance(pts.back().position, sp.position) < 1e-3f) {
            pts.back() = sp;
            continue;
        }
        pts.push_back(sp);
    }
    // A loop closes on its first point; given again at the end, that point carries the end colour.
    StripPoint closing = pts.empty() ? StripPoint{} : pts.front();
    if (loop && pts.size() > 2 && Vector2::Distance(pts.front().position, pts.back().position) < 1e-3f) {
        closing = pts.back();
        closing.position = pts.front().position;
        pts.pop_back();
    }
    if (pts.size() < 2)
        return;
    loop = loop && pts.size() > 2;
    if (std::all_of(pts.begin(), pts.end(), [&](const StripPoint& p) { return p.color.a <= 0 || (feather == 0 && p.halfWidth == 0); }))
        return;

    const size_t n = pts.size();
    const size_t segments = loop ? n : n - 1;
    auto direction = [&](size_t s) { return (pts[(s + 1) % n].position - pts[s].position).normalized(); };

    StripBuilder strip(feather, ramped, out);
    int previous = -1;
    for (size_t i = 0; i <= segments; ++i) {
        bool closingPoint = loop && i == segments;
        const StripPoint& p = closingPoint ? closing : pts[i % n];
        bool hasIn = loop || i > 0;
        bool hasOut = loop || i < n - 1;
        Vector2 dIn = hasIn ? direction((i + segments - 1) % segments) : Vector2{};
        Vector2 dOut = hasOut ? direction(i % segments) : Vector2{};
        if (!hasIn || !hasOut) {
            Vector2 n0 = Perpendicular(hasIn ? dIn : dOut);
            int s = strip.Section(p, n0);
            if (previous >= 0)
                strip.Connect(previous, s);
            previous = s;
            continue;
        }
        Vector2 nIn = Perpendicular(dIn), nOut = Perpendicular(dOut);
        Vector2 miter = (nIn + nOut).normalized();
        float cosHalf = Vector2::Dot(miter, nIn);
        if (cosHalf > 1.0f / LineMesh::miterLimit) {
            int s = strip.Section(p, miter * (1.0f / cosHalf));
            if (previous >= 0)
                strip.Connect(previous, s);
            previous = s;
            continue;
        }
        // Sharp turn: end the incoming segment square, round the outside, start the next one.
        if (i > 0) {
            int end = strip.Section(p, nIn);
            strip.Connect(previous, end);
        }
        if (closingPoint)
            break;
        float turn = Cross(dIn, dOut);
        Vector2 outerIn = turn > 0 ? -nIn : nIn;
        Vector2 outerOut = turn > 0 ? -nOut : nOut;
        strip.RoundJoin(p, outerIn, outerOut);
        previous = strip.Section(p, nOut);
    }
}

}
