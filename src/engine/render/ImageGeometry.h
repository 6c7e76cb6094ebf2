#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/render/Mesh.h"
#include "engine/math/Vector2.h"

// The triangles of an interface image in its own rectangle (local units, y up). Texture
// coordinates run from uvBottomLeft to uvTopRight across the rectangle. A filled image covers
// only fillAmount of the rectangle: from the left (Horizontal), from the bottom (Vertical), or
// as a pie that starts at twelve o'clock and turns clockwise or counter-clockwise (Radial360).
class ImageGeometry {
public:
    static void Build(const Image& image, Vector2 min, Vector2 max, Vector2 uvBottomLeft, Vector2 uvTopRight,
                      Color color, Mesh& out);
    // The part of the rectangle that an image with the sprite's aspect ratio keeps, centred
    // on the pivot side as interface images do when preserveAspect is set.
    static void FitAspect(float aspect, Vector2 pivot, Vector2& min, Vector2& max);
};
