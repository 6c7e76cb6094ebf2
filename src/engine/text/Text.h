#pragma once

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/text/TextAnchor.h"

#include <string>

// An interface text inside its RectTransform. fontSize is in canvas units. Rich text understands
// <color=#rrggbb>...</color>, <b>..</b> and <size=N>..</size>.
class Text : public ComponentOf<Text> {
public:
    std::string text;
    int fontSize = 32;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool wrap = true;
    bool raycastTarget = false;
    float lineSpacing = 1;
    bool bold = false;
};
