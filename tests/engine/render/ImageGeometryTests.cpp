#include "engine/render/ImageGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

float Area(const Mesh& mesh)
{
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vector2 a = mesh.vertices[mesh.indices[i]].position;
        Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
        Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

Mesh Build(const Image& image, Vector2 min = {-50, -50}, Vector2 max = {50, 50})
{
    Mesh mesh;
    ImageGeometry::Build(image, min, max, {0, 1}, {1, 0}, Color::White(), mesh);
    return mesh;
}

Image Filled(Image::FillMethod method, float amount, bool clockwise = true)
{
    Image image;
    image.type = Image::Type::Filled;
    image.fillMethod = method;
    image.fillAmount = amount;
    image.fillClockwise = clockwise;
    return image;
}

TEST(ImageGeometry, ARadialFillSweepsFromTwelveOClock)
{
    // In a square every eighth of a turn covers an eighth of the area.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 1.0f}) {
        for (bool clockwise : {true, false}) {
            Mesh mesh = Build(Filled(Image::FillMethod::Radial360, amount, clockwise));
            EXPECT_NEAR(Area(mesh), amount * 10000, 1) << amount << (clockwise ? " clockwise" : " counter-clockwise");
        }
    }
    // A quarter turn clockwise is the top-right quarter; counter-clockwise the top-left one.
    for (bool clockwise : {true, false}) {
        Mesh mesh = Build(Filled(Image::FillMethod::Radial360, 0.25f, clockwise));
        for (const MeshVertex& v : mesh.vertices) {
            EXPECT_GE(v.position.y, -1e-3f);
            EXPECT_GE(v.position.x * (clockwise ? 1 : -1), -1e-3f);
        }
    }
    // The edge of a partial fill points at its angle: a third of a turn is 120 degrees.
    Mesh third = Build(Filled(Image::FillMethod::Radial360, 1.0f / 3));
    Vector2 edge = third.vertices.back().position;
    EXPECT_NEAR(std::atan2(edge.x, edge.y) * 180 / 3.14159265f, 120, 0.1f);
    EXPECT_TRUE(Build(Filled(Image::FillMethod::Radial360, 0)).indices.empty());
}

TEST(ImageGeometry, LinearFillsCropFromTheLeftOrTheBottomWithTheirTexture)
{
    Mesh bar = Build(Filled(Image::FillMethod::Horizontal, 0.3f), {0, 0}, {200, 20});
    EXPECT_NEAR(Area(bar), 0.3f * 200 * 20, 1e-2f);
    for (const MeshVertex& v : bar.vertices) {
        EXPECT_LE(v.position.x, 60 + 1e-3f);
        EXPECT_NEAR(v.uv.x, v.position.x / 200, 1e-5f);
    }
    Mesh column = Build(Filled(Image::FillMethod::Vertical, 0.75f), {0, 0}, {20, 200});
    EXPECT_NEAR(Area(column), 0.75f * 20 * 200, 1e-2f);
    for (const MeshVertex& v : column.vertices) {
        EXPECT_LE(v.position.y, 150 + 1e-3f);
        EXPECT_NEAR(v.uv.y, 1 - v.position.y / 200, 1e-5f);
    }
    // Out-of-range amounts are clamped; a simple image ignores the amount.
    EXPECT_NEAR(Area(Build(Filled(Image::FillMethod::Horizontal, 7))), 10000, 1e-2f);
    Image simple;
    simple.fillAmount = 0;
    EXPECT_NEAR(Area(Build(simple)), 10000, 1e-2f);
}

TEST(ImageGeometry, PreservingTheAspectKeepsThePivotSide)
{
    struct Case {
        float aspect;
        Vector2 pivot;
        Vector2 min, max;
    };
    const std::vector<Case> cases = {
        {1, {0.5f, 0.5f}, {50, 0}, {150, 100}},  // square sprite in a wide rect: centred
        {1, {0, 0.5f}, {0, 0}, {100, 100}},      // pivot on the left: kept on the left
        {1, {1, 0.5f}, {100, 0}, {200, 100}},
        {4, {0.5f, 0.5f}, {0, 25}, {200, 75}},   // wide sprite: letterboxed
        {4, {0.5f, 0}, {0, 0}, {200, 50}},
    };
    for (const Case& c : cases) {
        Vector2 min{0, 0}, max{200, 100};
        ImageGeometry::FitAspect(c.aspect, c.pivot, min, max);
        EXPECT_EQ(min, c.min) << c.aspect << " " << c.pivot.x << "," << c.pivot.y;
        EXPECT_EQ(max, c.max) << c.aspect << " " << c.pivot.x << "," << c.pivot.y;
    }
}

}
