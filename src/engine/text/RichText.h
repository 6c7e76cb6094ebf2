#pragma once

#include "engine/math/Color.h"

#include <string>
#include <vector>

// A piece of text with one style. size 0 means the text's own size; hasColor false means the
// text's own colour.
struct TextSpan {
    std::string text;
    Color color;
    bool hasColor = false;
    bool bold = false;
    float size = 0;
};

// Splits interface text into styled spans. Understood tags: <color=#rrggbb>, <color=#rrggbbaa>,
// <color=name> (red, green, blue, white, black, yellow, cyan, magenta, orange, grey, gray),
// <b>, <size=N>, each closed by </color>, </b>, </size>. Anything else, including a closing tag
// without its opening one, is shown as written.
class RichText {
public:
    static std::vector<TextSpan> Parse(const std::string& text, bool rich = true);
    // Parses "#rgb", "#rrggbb", "#rrggbbaa" or a colour name; false if it is none of them.
    static bool ParseColor(const std::string& value, Color& out);
};
