#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>

// The part of a picture worth drawing: the box around its pixels that are not fully
// transparent, widened so that linear filtering at any point outside it reads only fully
// transparent pixels. Drawing just this box puts down the same pixels as the whole quad (the
// rest would blend to nothing) while the rasteriser shades fewer of them. In picture units,
// (0, 0) top left to (1, 1) bottom right.
class SpriteOutline {
public:
    // The whole picture.
    SpriteOutline() = default;
    // From RGBA pixels (alpha in the fourth byte of each), rows `pitch` bytes apart. A picture
    // without a visible pixel has an empty outline.
    static SpriteOutline Of(const uint8_t* pixels, int width, int height, int pitch);

    Vector2 min() const { return low; }
    Vector2 max() const { return high; }
    bool empty() const { return !(low.x < high.x && low.y < high.y); }

private:
    Vector2 low{0, 0};
    Vector2 high{1, 1};
};
