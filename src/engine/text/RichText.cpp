/*
 * Splits tagged text into styled spans in one pass from left to right. Parse holds the current
 * style and one stack per attribute: an opening tag saves the old value and a closing tag restores
 * it. Because the stacks are independent, tags of different kinds may overlap without nesting
 * properly. Text between tags goes through a local append, which joins it to the previous span
 * when the style has not changed.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <tuple>

namespace {

// The styling half of a TextSpan, kept apart so that Parse can compare the running style with that
// of the last span.
struct Style {
    Color color;
    bool hasColor = false;
    bool bold = false;
    float size = 0;
    bool operator==(const Style& o) const
    {
        return color == o.color && hasColor == o.hasColor && bold == o.bold && size == o.size;
    }
};

// Gives -1 for anything that is not a hex digit. The cast to unsigned char matters because tolower
// is undefined for negative char values.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Removes one pair of matching quotes. The size check keeps a lone quote character from counting
// as both ends of a pair.
std::string Unquote(std::string v)
{
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

}

bool RichText::ParseColor(const std::string& value, Color& out)
{
    std::string v = Lower(Unquote(value));
    if (!v.empty() && v[0] == '#') {
        std::string hex = v.substr(1);
        // Each short digit is doubled, so "#f80" is read as "#ff8800".
        if (hex.size() == 3)
            hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
        if (hex.size() != 6 && hex.size() != 8)
            return false;
        // Alpha starts at 1 and is overwritten only when eight digits are given. A digit pair such
        // as "80" gives 128 / 255, about 0.5. The result is copied to out only after all digits
        // have passed, so a failed parse leaves out untouched.
        float channel[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < hex.size(); i += 2) {
            int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0)
                return false;
            channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {channel[0], channel[1], channel[2], channel[3]};
        return true;
    }
    static const std::pair<const char*, Color> names[] = {
        {"red", {1, 0, 0}},       {"green", {0, 0.5f, 0}},  {"lime", {0, 1, 0}},        {"blue", {0, 0, 1}},
        {"white", {1, 1, 1}},     {"black", {0, 0, 0}},     {"yellow", {1, 0.92f, 0.016f}}, {"cyan", {0, 1, 1}},
        {"magenta", {1, 0, 1}},   {"orange", {1, 0.65f, 0}}, {"grey", {0.5f, 0.5f, 0.5f}}, {"gray", {0.5f, 0.5f, 0.5f}},
    };
    for (auto& [name, color] : names) {
        if (v == name) {
            out = color;
            return true;
        }
    }
    return false;
}

std::vector<TextSpan> RichText::Parse(const std::string& text, bool rich)
{
    std::vector<TextSpan> spans;
    std::vector<std::pair<Color, bool>> colorStack;
    std::vector<bool> boldStack;
    std::vector<float> sizeStack;
    Style current;
    auto append = [&](std::string_view piece) {
        if (piece.empty())
            return;
        // Merging here means that pieces split only by the scan come out whole: "a <i>b" arrives
        // as "a ", "<" and "i>b" but yields one span.
        if (!spans.empty()) {
            TextSpan& last = spans.back();
            Style lastStyle{last.color, last.hasColor, last.bold, last.size};
            if (lastStyle == current) {
                last.text += piece;
                return;
            }
        }
        spans.push_back({std::string(piece), current.color, current.hasColor, current.bold, current.size});
    };
    if (!rich) {
        append(text);
        return spans;
    }

    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string::npos) {
            append(std::string_view(text).substr(i));
            break;
        }
        append(std::string_view(text).substr(i, open - i));
        size_t close = text.find('>', open + 1);
        // With no '>' left, no later '<' can form a tag either, so the whole rest is plain text.
        if (close == std::string::npos) {
            append(std::string_view(text).substr(open));
            break;
        }
        std::string tag = text.substr(open + 1, close - open - 1);
        std::string lower = Lower(tag);
        bool handled = true;
        if (lower == "b") {
            // Saving the old value instead of resetting to false keeps the y bold in
            // "<b><b>x</b>y</b>".
            boldStack.push_back(current.bold);
            current.bold = true;
        } else if (lower == "/b" && !boldStack.empty()) {
            current.bold = boldStack.back();
            boldStack.pop_back();
        } else if (lower.rfind("color=", 0) == 0) {
            Color c;
            handled = ParseColor(tag.substr(6), c);
            // Only an accepted colour is pushed, so the stack holds one entry for each open colour
            // tag that took effect.
            if (handled) {
                colorStack.emplace_back(current.color, current.hasColor);
                current.color = c;
                current.hasColor = true;
            }
        } else if (lower == "/color" && !colorStack.empty()) {
            std::tie(current.color, current.hasColor) = colorStack.back();
            colorStack.pop_back();
        } else if (lower.rfind("size=", 0) == 0) {
            std::string v = Unquote(tag.substr(5));
            float size = 0;
            auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), size);
            // The whole value must be a number: "12px" stops early and is refused, as are "inf"
            // and 0, the latter because size 0 stands for the text's own size.
            handled = error == std::errc() && end == v.data() + v.size() && std::isfinite(size) && size > 0;
            if (handled) {
                sizeStack.push_back(current.size);
                current.size = std::min(size, 1000.0f);
            }
        } else if (lower == "/size" && !sizeStack.empty()) {
            current.size = sizeStack.back();
            sizeStack.pop_back();
        } else {
            handled = false;
        }
        if (handled) {
            i = close + 1;
        } else {
            // Not a tag we know: show the '<' and carry on right after it.
            append("<");
            // Resuming just after the '<' instead of after the '>' lets a real tag inside still
            // count: "<<b>x" shows one '<' and then a bold x.
            i = open + 1;
        }
    }
    return spans;
}
