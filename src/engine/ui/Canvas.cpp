#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"

#include <cmath>

float Canvas::ScaleFactor() const
{
    // Screen pixels per canvas unit: a log-space blend of the width and height ratios.
    float w = static_cast<float>(Screen::width()) / referenceResolution.x;
    float h = static_cast<float>(Screen::height()) / referenceResolution.y;
    float m = matchWidthOrHeight < 0 ? 0 : (matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight);
    return std::pow(2.0f, std::log2(w) * (1 - m) + std::log2(h) * m);
}

Vector2 Canvas::CanvasSize() const
{
    float f = ScaleFactor();
    return {Screen::width() / f, Screen::height() / f};
}
