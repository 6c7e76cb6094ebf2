/*
 * Checks the triangles built for lines with soft edges, in two forms: Build puts the fading into
 * the vertex colours, BuildRamped takes it from a ramp texture. Instead of fixed vertex lists the
 * tests measure the picture: CoverageAt finds the alpha at a point, CrossSection adds it up across
 * the line, and DistanceToPolyline shows how far vertices stray. So the triangles may be laid out
 * differently as long as width, outline and solidity hold. The last test checks the texture's rows
 * and the choice of a row.
 */
#include "engine/render/LineMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The width of the soft edge in pixels, which all the meshes here are built with.
constexpr float feather = 1.0f;

std::vector<LinePoint> Polyline(const std::vector<Vector2>& points, float width, Color color = Color::White())
{
    std::vector<LinePoint> out;
    for (Vector2 p : points)
        out.push_back({p, width, color});
    return out;
}

// t is where p falls along the segment, held to its ends. For a segment from (0, 0) to (10, 0),
// the point (5, 3) gives t = 0.5 and distance 3, while (13, 4) gives t = 1 and distance 5. A
// segment of no length counts as its point a, which avoids a division by zero.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b)
{
    Vector2 d = b - a;
    float len2 = Vector2::Dot(d, d);
    float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, d) / len2, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(p, a + d * t);
}

float DistanceToPolyline(Vector2 p, const std::vector<Vector2>& line, bool loop)
{
    float best = std::numeric_limits<float>::max();
    // A loop has one more segment, from the last point back to the first, which the modulo below
    // reaches. The line must not be empty, or size() - 1 would wrap round.
    size_t segments = loop ? line.size() : line.size() - 1;
    for (size_t i = 0; i < segments; ++i)
        best = std::min(best, DistanceToSegment(p, line[i], line[(i + 1) % line.size()]));
    return best;
}

// The alpha the triangles give a point, or -1 when no triangle covers it; a ramped strip's alpha
// is its colour's times the ramp texture's at the point's texture coordinates.
float CoverageAt(const Mesh& mesh, Vector2 p, bool ramped = false)
{
    float best = -1;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        // Solves p = a + v * v0 + w * v1. v, w and u = 1 - v - w are the weights of the three
        // corners, and none is negative when p is inside.
        Vector2 v0 = b.position - a.position, v1 = c.position - a.position, v2 = p - a.position;
        float den = v0.x * v1.y - v1.x * v0.y;
        // A triangle without area covers nothing and would divide by zero.
        if (std::fabs(den) < 1e-9f)
            continue;
        float v = (v2.x * v1.y - v1.x * v2.y) / den;
        float w = (v0.x * v2.y - v2.x * v0.y) / den;
        float u = 1 - v - w;
        // The small tolerance keeps points on an edge shared by two triangles from falling between
        // them.
        if (u < -1e-4f || v < -1e-4f || w < -1e-4f)
            continue;
        float alpha = u * a.color.a + v * b.color.a + w * c.color.a;
        // The texture coordinates are blended with the corner weights, as they are when the
        // triangle is drawn.
        if (ramped)
            alpha *= LineMesh::RampCoverage(a.uv * u + b.uv * v + c.uv * w);
        // Takes the strongest triangle and not the sum, so an overlap at a bend doesn't count as
        // more than solid. It also means that this doesn't notice overlaps.
        best = std::max(best, alpha);
    }
    return best;
}

// Total alpha across a horizontal strip at x, from summing the coverage every 0.01 pixels.
float CrossSection(const Mesh& mesh, float x, float from, float to, bool ramped = false)
{
    float sum = 0;
    // Points outside the mesh give -1, which counts as 0. The result is in pixels of fully solid
    // line, so it can be compared with a width.
    for (float y = from; y <= to; y += 0.01f)
        sum += std::max(0.0f, CoverageAt(mesh, {x, y}, ramped)) * 0.01f;
    return sum;
}

TEST(LineMesh, AStraightStripCoversExactlyItsWidth)
{
    for (float width : {0.5f, 1.0f, 2.0f, 7.0f, 24.0f}) {
        Mesh mesh;
        LineMesh::Build(Polyline({{0, 0}, {100, 0}}, width), false, feather, mesh);
        ASSERT_FALSE(mesh.indices.empty());
        // Starts reversed, with the least at the largest float and the greatest at the lowest, so
        // the first vertex replaces both.
        float ys[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        for (const MeshVertex& v : mesh.vertices) {
            ys[0] = std::min(ys[0], v.position.y);
            ys[1] = std::max(ys[1], v.position.y);
        }
        // The soft edge adds half a feather on each side; below one feather the line fades instead.
        float reach = std::max(width, feather) * 0.5f + feather * 0.5f;
        // For a width of 7 the outline is at 3.5 + 0.5 = 4 on each side. For 0.5 it is at 1, the
        // same as for a width of 1.
        EXPECT_NEAR(ys[0], -reach, 1e-4f) << width;
        EXPECT_NEAR(ys[1], reach, 1e-4f) << width;
        // The sum of alpha must equal the width for thin lines too: at 0.5 the outline stays 2
        // pixels wide, so the line has to be paler. For 7, a solid core of 6 and two edges of 1 at
        // half alpha on average make 7.
        EXPECT_NEAR(CrossSection(mesh, 50, -reach - 1, reach + 1), width, 0.03f) << width;
    }
}

TEST(LineMesh, EveryShapeCoversItsCentreLineWithoutSpikes)
{
    struct Case {
        std::string name;
        std::vector<Vector2> points;
        bool loop;
        float maxReach; // furthest a vertex may be from the centre line, in half-widths
    };
    const float width = 8, half = width * 0.5f;
    // A limit of 1 belongs to shapes that are straight or have corners so sharp that a full mitre
    // would stick out as a spike. The others may reach as far as miterLimit allows.
    const std::vector<Case> cases = {
        {"straight", {{0, 0}, {50, 0}, {100, 0}}, false, 1.0f},
        {"right angle", {{0, 0}, {50, 0}, {50, 50}}, false, LineMesh::miterLimit},
        {"gentle bend", {{0, 0}, {50, 0}, {100, 20}}, false, LineMesh::miterLimit},
        {"sharp zig-zag", {{0, 0}, {40, 6}, {0, 12}, {40, 18}}, false, 1.0f},
        {"hairpin", {{0, 0}, {50, 0}, {0, 0.5f}}, false, 1.0f},
        {"square loop", {{0, 0}, {60, 0}, {60, 60}, {0, 60}}, true, LineMesh::miterLimit},
        {"triangle loop", {{0, 0}, {60, 0}, {30, 8}}, true, 1.0f},
    };
    for (const Case& c : cases) {
        Mesh mesh;
        LineMesh::Build(Polyline(c.points, width), c.loop, feather, mesh);
        ASSERT_FALSE(mesh.indices.empty()) << c.name;
        // Asserted before CoverageAt below, which uses the indices without checking them.
        for (int index : mesh.indices)
            ASSERT_TRUE(index >= 0 && index < static_cast<int>(mesh.vertices.size())) << c.name;
        float reach = 0;
        for (const MeshVertex& v : mesh.vertices)
            reach = std::max(reach, DistanceToPolyline(v.position, c.points, c.loop));
        // With half = 4 and a feather of 1, a limit of 1 allows 5 pixels, a little more than the
        // 4.5 of a straight outline.
        EXPECT_LE(reach, (half + feather) * c.maxReach + 1e-3f) << c.name;
        size_t segments = c.loop ? c.points.size() : c.points.size() - 1;
        for (size_t s = 0; s < segments; ++s) {
            Vector2 a = c.points[s], b = c.points[(s + 1) % c.points.size()];
            // Steps from 2% to 98% of the segment. The very ends are left out, since an open
            // line's edge is there; the closing point of a loop is tested separately.
            for (float t = 0.02f; t < 0.99f; t += 0.06f) {
                Vector2 p = a + (b - a) * t;
                EXPECT_GT(CoverageAt(mesh, p), 0.99f) << c.name << " segment " << s << " at " << t;
            }
        }
        if (c.loop) {
            // No gap where the loop closes.
            EXPECT_GT(CoverageAt(mesh, c.points[0]), 0.99f) << c.name;
        }
    }
}

TEST(LineMesh, ColoursAndWidthsComeFromTheirPoints)
{
    std::vector<LinePoint> points = {{{0, 0}, 4, Color{1, 0, 0}}, {{100, 0}, 12, Color{0, 0, 1}}};
    Mesh mesh;
    LineMesh::Build(points, false, feather, mesh);
    for (const MeshVertex& v : mesh.vertices) {
        // The line has just two points, so each vertex must belong to one of them and carry its
        // exact colour. A vertex added between them with a blended colour would fail.
        bool atStart = v.position.x < 50;
        EXPECT_EQ(v.color.r, atStart ? 1.0f : 0.0f);
        EXPECT_EQ(v.color.b, atStart ? 0.0f : 1.0f);
        EXPECT_LE(std::fabs(v.position.y), (atStart ? 2.0f : 6.0f) + feather * 0.5f + 1e-4f);
    }
    // Halfway between the widths 4 and 12 the line is 8 wide.
    EXPECT_NEAR(CrossSection(mesh, 50, -8, 8), 8, 0.05f);
}

TEST(LineMesh, DegenerateInputMakesNothingAndNeverBadIndices)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In turn: no points, a single point, points that all coincide and so give no direction, a
    // width of zero, and a coordinate that isn't a number.
    const std::vector<std::vector<LinePoint>> cases = {
        {},
        {{{5, 5}, 3, Color::White()}},
        {{{5, 5}, 3, Color::White()}, {{5, 5}, 3, Color::White()}, {{5, 5}, 3, Color::White()}},
        {{{0, 0}, 0, Color::White()}, {{10, 0}, 0, Color::White()}},
        {{{nan, 0}, 3, Color::White()}, {{10, 0}, 3, Color::White()}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Closing the loop must not make a segment out of one point or of equal ones.
        for (bool loop : {false, true}) {
            Mesh mesh;
            LineMesh::Build(cases[i], loop, feather, mesh);
            EXPECT_TRUE(mesh.indices.empty()) << "case " << i;
        }
    }
}

// The ramped strip is the same picture: the same outline, the same alpha across it (to the
// texture's resolution), solid along the centre of every shape, with a third of the triangles.
TEST(LineMesh, TheRampedStripDrawsTheSameLineWithFewerTriangles)
{
    for (float width : {0.5f, 1.0f, 2.0f, 7.0f, 24.0f}) {
        Mesh soft, ramped;
        LineMesh::Build(Polyline({{0, 0}, {50, 0}, {100, 0}}, width), false, feather, soft);
        LineMesh::BuildRamped(Polyline({{0, 0}, {50, 0}, {100, 0}}, width), false, feather, ramped);
        EXPECT_EQ(ramped.indices.size() * 3, soft.indices.size()) << width;
        float reach = std::max(width, feather) * 0.5f + feather * 0.5f;
        // Every vertex lies on the outline and none inside it, so the fading across the strip
        // comes from the texture alone.
        for (const MeshVertex& v : ramped.vertices)
            EXPECT_NEAR(std::fabs(v.position.y), reach, 1e-4f) << width;
        // A wide line stretches the same texels over more pixels, so the tolerance grows with the
        // width: 0.06 at 0.5 and 0.53 at 24.
        EXPECT_NEAR(CrossSection(ramped, 50, -reach - 1, reach + 1, true), width, 0.05f + 0.02f * width) << width;
        // Compares single points, where a steep edge turns a small shift into a large difference
        // in alpha, hence the loose 0.3. The sum above is the stricter check.
        for (float y = -reach; y <= reach; y += 0.25f)
            EXPECT_NEAR(CoverageAt(ramped, {30, y}, true), CoverageAt(soft, {30, y}), 0.3f) << width << " at " << y;
    }
    const std::vector<std::vector<Vector2>> shapes = {
        {{0, 0}, {50, 0}, {50, 50}}, {{0, 0}, {40, 6}, {0, 12}, {40, 18}}, {{0, 0}, {50, 0}, {0, 0.5f}}};
    // A right angle, a sharp zig-zag and a hairpin, where a wrong texture coordinate at a bend
    // would bring the faded edge onto the centre line.
    for (const std::vector<Vector2>& shape : shapes) {
        Mesh ramped;
        LineMesh::BuildRamped(Polyline(shape, 8), false, feather, ramped);
        for (int index : ramped.indices)
            ASSERT_TRUE(index >= 0 && index < static_cast<int>(ramped.vertices.size()));
        for (size_t s = 0; s + 1 < shape.size(); ++s) {
            for (float t = 0.02f; t < 0.99f; t += 0.06f)
                EXPECT_GT(CoverageAt(ramped, shape[s] + (shape[s + 1] - shape[s]) * t, true), 0.99f) << s << " at " << t;
        }
    }
}

// Row y holds the profile of a strip whose soft edges take (y + 0.5) / 128 of its width each:
// symmetric, rising from the edges, and solid from that far in.
TEST(LineMesh, TheRampTextureRowsHoldTheSoftEdgeOfEveryShare)
{
    const int n = LineMesh::rampSize;
    for (int y = 0; y < n; ++y) {
        // Counts the texels of the left half that aren't yet solid, which is the width of one soft
        // edge in texels.
        int soft = 0;
        for (int x = 0; x < n; ++x) {
            EXPECT_EQ(LineMesh::RampAlpha(x, y), LineMesh::RampAlpha(n - 1 - x, y)) << x << ", " << y;
            // Only the left half has to rise; the symmetry checked above covers the right one.
            if (x > 0 && x < n / 2) {
                EXPECT_GE(LineMesh::RampAlpha(x, y), LineMesh::RampAlpha(x - 1, y)) << x << ", " << y;
            }
            soft += x < n / 2 && LineMesh::RampAlpha(x, y) < 250;
        }
        const float share = (static_cast<float>(y) + 0.5f) / (2 * n);
        // In row 31 of 64 the share is 31.5 / 128, about 0.246, so close to 15.75 texels must be
        // soft. In the last row it is nearly half, and the two edges meet in the middle.
        EXPECT_NEAR(soft, share * n, 1.0f) << y;
    }
    // The result is a texture coordinate at the centre of a row, so filtering doesn't blend in the
    // neighbouring row. A width of 0 takes the last row, where the edges fill the whole strip, and
    // a very wide line takes the first.
    EXPECT_FLOAT_EQ(LineMesh::RampRow(0, 1), (LineMesh::rampSize - 0.5f) / LineMesh::rampSize) << "a hairline";
    EXPECT_FLOAT_EQ(LineMesh::RampRow(1000, 1), 0.5f / LineMesh::rampSize);
}

}
