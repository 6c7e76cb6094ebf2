#pragma once

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/text/TextAnchor.h"

#include <string>

// A text label in the world (damage numbers, price labels), facing the camera.
// characterSize is the height of a line in world units; rich-text colour tags are honoured.
class TextMesh : public ComponentOf<TextMesh> {
public:
    std::string text;
    Color color = Color::White();
    float characterSize = 0.5f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    int sortingOrder = 100;
    bool bold = false;
};
