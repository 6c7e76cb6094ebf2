#pragma once

#include "engine/math/Color.h"
#include "engine/text/RichText.h"

#include <string>
#include <string_view>
#include <vector>

// Vertical measures of a font at one pixel size, in pixels; descent is positive below the baseline.
struct FontMetrics {
    float ascent = 0;
    float descent = 0;
    float lineSkip = 0;
};

// Measures text for layout; the drawing backend answers with its fonts, tests with fixed widths.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width in pixels of a run of UTF-8 text drawn at one size and weight.
    virtual float Width(std::string_view utf8, int pixelSize, bool bold) = 0;
    virtual FontMetrics Metrics(int pixelSize, bool bold) = 0;
};

struct TextLayoutOptions {
    int pixelSize = 16;
    bool bold = false;
    float lineSpacing = 1;
    // Lines break at this width in pixels; 0 keeps every line whole.
    float wrapWidth = 0;
    // Pixels per unit of a <size=N> tag (the element's pixel scale).
    float sizeScale = 1;
};

// A piece of one line drawn with one style; x and top are pixels from the block's top left.
struct LaidOutRun {
    std::string text;
    int pixelSize = 16;
    bool bold = false;
    Color color;
    bool hasColor = false;
    float x = 0;
    float top = 0;
    float width = 0;
};

struct LaidOutLine {
    float width = 0;
    float top = 0;
    float height = 0;
    size_t firstRun = 0;
    size_t runCount = 0;
};

struct LaidOutText {
    std::vector<LaidOutRun> runs;
    std::vector<LaidOutLine> lines;
    float width = 0;
    float height = 0;
};

// Breaks styled text into lines: at newlines, and when wrapping, after spaces and between
// Chinese or Japanese characters (never before closing punctuation such as "，" or "。", never
// after an opening bracket); a word longer than a line is cut where it overflows. Trailing
// spaces do not count towards a line's width.
class TextLayout {
public:
    static LaidOutText Build(const std::vector<TextSpan>& spans, const TextLayoutOptions& options, TextMeasurer& measurer);
};
