#pragma once

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <memory>

// An interface image filling its RectTransform. With no sprite it is a plain tinted rectangle.
// Filled images draw only fillAmount of themselves (horizontally or as a radial pie).
class Image : public ComponentOf<Image> {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool raycastTarget = true;
    bool preserveAspect = false;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool fillClockwise = true;
};
