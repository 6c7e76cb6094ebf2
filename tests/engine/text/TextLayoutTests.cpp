/*
 * Checks line breaking, run placement and tag parsing with a measurer whose widths are plain
 * arithmetic, so expected positions can be worked out by hand without loading a font. Lay parses
 * the markup and builds a layout at a given wrap width, and Lines turns the result back into one
 * string per line for comparison. The tag cases skip layout and compare the parsed spans in the
 * short notation that Summary writes.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Latin characters are half an em wide, everything else a whole em; the line is 1.25 em.
class FixedMeasurer : public TextMeasurer {
public:
    float Width(std::string_view text, int size, bool bold) override
    {
        float w = 0;
        size_t at = 0;
        while (at < text.size()) {
            // NextCharacter moves `at`, so the distance covered tells the class: one byte is half
            // an em, a longer character a whole one. At size 10, "a金" is 5 + 10 = 15 wide.
            size_t before = at;
            Utf8::NextCharacter(text, at);
            w += (at - before == 1 ? 0.5f : 1.0f) * static_cast<float>(size);
        }
        // Bold is a tenth wider so that a test can see the flag reach the measurer: "ef" at 10 px
        // measures 11 instead of 10.
        return bold ? w * 1.1f : w;
    }
    FontMetrics Metrics(int size, bool) override
    {
        float s = static_cast<float>(size);
        return {0.8f * s, 0.2f * s, 1.25f * s};
    }
};

// A wrap width of 0 means lines end only at newlines.
LaidOutText Lay(const std::string& text, float wrapWidth, int size = 10, float lineSpacing = 1)
{
    FixedMeasurer measurer;
    TextLayoutOptions options;
    options.pixelSize = size;
    options.wrapWidth = wrapWidth;
    options.lineSpacing = lineSpacing;
    return TextLayout::Build(RichText::Parse(text), options, measurer);
}

// The runs of a line lie next to each other in layout.runs, from firstRun on. A line without runs
// gives an empty string.
std::vector<std::string> Lines(const LaidOutText& layout)
{
    std::vector<std::string> out;
    for (const LaidOutLine& line : layout.lines) {
        std::string text;
        for (size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r)
            text += layout.runs[r].text;
        out.push_back(text);
    }
    return out;
}

TEST(TextLayout, BreaksLinesWhereTheLanguageAllows)
{
    struct Case {
        std::string text;
        float wrap; // pixels at 10 px: Latin 5 px a character, Chinese 10 px
        std::vector<std::string> lines;
    };
    // Worked examples: at 50, "hello world" would need 55 px, so "world" moves down and the space
    // at the break is dropped. At 40, "金币不足" would fit exactly, but the comma would then start the
    // next line, so 足 goes down with it. At 30, "（金币" would fit, but 币 moves down to stay with its
    // closing bracket.
    const std::vector<Case> cases = {
        {"hello world foo", 50, {"hello", "world foo"}},
        {"hello world foo", 0, {"hello world foo"}},
        {"a\nb", 0, {"a", "b"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"abcdefghij", 20, {"abcd", "efgh", "ij"}},
        // Between Chinese characters, but never before closing punctuation...
        {"金币不足，请稍后", 40, {"金币不", "足，请稍", "后"}},
        // ...nor after an opening bracket.
        {"价格（金币）", 30, {"价格", "（金", "币）"}},
        {"升级 Upgrade", 45, {"升级", "Upgrade"}},
        {"获得100金币", 20, {"获得", "100", "金币"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(Lay(c.text, c.wrap)), c.lines) << c.text << " at " << c.wrap;
}

TEST(TextLayout, LineWidthsLeaveOutTrailingSpacesAndBlockSizeAddsUp)
{
    // The three spaces would add 15 px, yet the first line stays 10 wide. The height is two lines
    // of 12.5.
    LaidOutText layout = Lay("ab   \nabcd", 0);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].width, 10);
    EXPECT_FLOAT_EQ(layout.lines[1].width, 20);
    EXPECT_FLOAT_EQ(layout.width, 20);
    EXPECT_FLOAT_EQ(layout.height, 25);

    // Spacing multiplies the line height, 12.5 * 1.5 = 18.75, and the last line counts in full
    // too: 3 * 18.75 = 56.25.
    LaidOutText spaced = Lay("a\nb\nc", 0, 10, 1.5f);
    ASSERT_EQ(spaced.lines.size(), 3u);
    EXPECT_FLOAT_EQ(spaced.lines[1].top, 18.75f);
    EXPECT_FLOAT_EQ(spaced.lines[2].top, 37.5f);
    EXPECT_FLOAT_EQ(spaced.height, 56.25f);
}

TEST(TextLayout, StyledRunsFollowEachOtherOnOneBaseline)
{
    FixedMeasurer measurer;
    TextLayoutOptions options;
    options.pixelSize = 10;
    options.sizeScale = 2; // <size=10> means 20 pixels
    LaidOutText layout = TextLayout::Build(RichText::Parse("<color=#ff0000>ab</color><size=10>CD</size><b>ef</b>"),
                                           options, measurer);
    // The x positions add up the widths before them: "ab" takes 10, "CD" at 20 px takes 20, so the
    // bold run starts at 30.
    ASSERT_EQ(layout.runs.size(), 3u);
    const LaidOutRun &red = layout.runs[0], &big = layout.runs[1], &bold = layout.runs[2];
    EXPECT_TRUE(red.hasColor);
    EXPECT_EQ(red.color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(red.x, 0);
    EXPECT_EQ(big.pixelSize, 20);
    EXPECT_FLOAT_EQ(big.x, 10);
    EXPECT_TRUE(bold.bold);
    EXPECT_FLOAT_EQ(bold.x, 30);
    EXPECT_FLOAT_EQ(bold.width, 11);
    // The larger run sets the line: its top is the line's top, the small runs sit on its baseline.
    EXPECT_FLOAT_EQ(big.top, 0);
    // The baseline lies 0.8 * 20 = 16 below the line's top, and a 10 px run reaches 8 above it.
    EXPECT_FLOAT_EQ(red.top, 16 - 8);
    EXPECT_FLOAT_EQ(layout.lines[0].height, 25);
}

// Writes spans as text, with "|" between them and colour, "[b]" and size after each span's text,
// so that a case can state its result as one string.
std::string Summary(const std::vector<TextSpan>& spans)
{
    std::string out;
    for (const TextSpan& s : spans) {
        if (!out.empty())
            out += "|";
        out += s.text;
        if (s.hasColor) {
            char hex[16];
            // Adding 0.5 rounds to the nearest byte; plain truncation could turn a component just
            // under 128 into 7f.
            std::snprintf(hex, sizeof hex, "#%02x%02x%02x%02x", static_cast<int>(s.color.r * 255 + 0.5f),
                          static_cast<int>(s.color.g * 255 + 0.5f), static_cast<int>(s.color.b * 255 + 0.5f),
                          static_cast<int>(s.color.a * 255 + 0.5f));
            out += hex;
        }
        if (s.bold)
            out += "[b]";
        if (s.size > 0) {
            out += '[';
            out += std::to_string(static_cast<int>(s.size));
            out += ']';
        }
    }
    return out;
}

TEST(RichText, ParsesTheTagsItKnowsAndShowsTheRestAsWritten)
{
    struct Case {
        std::string text;
        std::string spans;
    };
    // A tag with an unknown name or a bad value stays in the text together with its closing tag,
    // as does a closing tag that matches nothing. A tag left open applies to the end, and a colour
    // closing inside bold starts a new span that is still bold.
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"<color=#ff0000>red</color> rest", "red#ff0000ff| rest"},
        {"<color=#00ff0080>half</color>", "half#00ff0080"},
        {"<color=\"#0000ff\">q</color>", "q#0000ffff"},
        {"<color=red>r</color>", "r#ff0000ff"},
        {"<b>bold</b>", "bold[b]"},
        {"<size=40>big</size>", "big[40]"},
        {"<b><color=#ffffff>w</color>b</b>", "w#ffffffff[b]|b[b]"},
        {"<i>x</i>", "<i>x</i>"},
        {"a</b>c", "a</b>c"},
        {"<color=#zzzzzz>x</color>", "<color=#zzzzzz>x</color>"},
        {"<size=-3>x</size>", "<size=-3>x</size>"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"unclosed <b", "unclosed <b"},
        {"<b>open", "open[b]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Summary(RichText::Parse(c.text)), c.spans) << c.text;
    // With false as the second argument the tags are kept as plain text.
    EXPECT_EQ(Summary(RichText::Parse("<b>raw</b>", false)), "<b>raw</b>");
}

}
