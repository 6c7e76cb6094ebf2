#include "economy/ColorManagerPalette.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Machado, Oliveira and Fernandes' full-severity simulations, in linear RGB.
const struct {
    const char* name;
    Matrix m;
} blindness[] = {
    {"deuteranopia", {{{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f},
                       {-0.011820f, 0.042940f, 0.968881f}}}},
    {"protanopia", {{{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f},
                     {-0.003882f, -0.048116f, 1.051998f}}}},
    {"tritanopia", {{{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f},
                     {0.004733f, 0.691367f, 0.303900f}}}},
};

float Linear(float c)
{
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// CIE L*a*b* of a colour as the eye the matrix describes sees it.
std::array<float, 3> Seen(const Color& c, const Matrix& m)
{
    const float in[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
    float rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::fmin(1.0f, std::fmax(0.0f, m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2]));
    const float x = (0.4124f * rgb[0] + 0.3576f * rgb[1] + 0.1805f * rgb[2]) / 0.95047f;
    const float y = 0.2126f * rgb[0] + 0.7152f * rgb[1] + 0.0722f * rgb[2];
    const float z = (0.0193f * rgb[0] + 0.1192f * rgb[1] + 0.9505f * rgb[2]) / 1.08883f;
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The smallest CIE76 colour difference between any two of the colours under a simulation.
float Closest(const std::vector<Color>& colors, const Matrix& m)
{
    float closest = 1e9f;
    for (size_t i = 0; i < colors.size(); ++i)
        for (size_t j = i + 1; j < colors.size(); ++j) {
            const auto a = Seen(colors[i], m), b = Seen(colors[j], m);
            closest = std::fmin(closest, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]));
        }
    return closest;
}

// Colours this far apart read as different at a glance, even on small boxes and thin bars.
constexpr float apart = 24;

} // namespace

TEST(ColorManagerPaletteTest, TheSafeColoursStayApartUnderEveryColourBlindness)
{
    const std::vector<Color> tree(ColorManagerPalette::safeTree.begin(), ColorManagerPalette::safeTree.end());
    const std::vector<Color> life(ColorManagerPalette::safeLife.begin(), ColorManagerPalette::safeLife.end());
    for (const auto& eye : blindness) {
        SCOPED_TRACE(eye.name);
        EXPECT_GE(Closest(tree, eye.m), apart) << "the upgrade nodes' states";
        EXPECT_GE(Closest(life, eye.m), apart) << "the life bars";
    }
}

TEST(ColorManagerPaletteTest, TheAuthoredTreeColoursAreWhatTheSafeOnesReplace)
{
    // The tree's own colours: greys too close for a colour-blind eye, which the check must see.
    const std::vector<Color> authored{Color::Hex(0x8A93B8), Color::Hex(0x6BE38A), Color::Hex(0x5A6080),
                                      Color::Hex(0xFFC83D)};
    for (const auto& eye : blindness) {
        SCOPED_TRACE(eye.name);
        EXPECT_LT(Closest(authored, eye.m), apart);
    }
}
