/*
 * Lays out styled spans in three stages. Build first cuts the text into measured atoms, then picks
 * line ranges over the atom list, and last turns each range into runs with positions. Line
 * breaking adds up the widths of single characters, while the final run widths are measured on the
 * whole run, so kerning can make the two differ slightly. All sizes and widths come from the
 * measurer, which must use the same units as the wrap width.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Kind { Word, Space, Newline, Ideograph };

// One code point of the input. It refers to its text by span index and byte offsets, so a run can
// later be cut from the span in one piece.
struct Atom {
    size_t span;
    size_t begin, end; // bytes within the span's text
    Kind kind;
    bool noBreakBefore;
    bool noBreakAfter;
    float width;
};

// Wider than the name suggests: the ranges also take in kana, Hangul and full-width forms, all of
// which may be broken between characters.
bool IsIdeograph(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsClosingPunctuation(char32_t c)
{
    static const std::u32string closing = U",.;:!?)]}%，。、；：！？）】」』》〉…”’·～";
    return closing.find(c) != std::u32string::npos;
}

bool IsOpeningPunctuation(char32_t c)
{
    static const std::u32string opening = U"([{（【「『《〈“‘";
    return opening.find(c) != std::u32string::npos;
}

int SpanPixelSize(const TextSpan& span, const TextLayoutOptions& options)
{
    // A tag size is in units and is converted here: 20 at a sizeScale of 1.5 gives 30 pixels. The
    // lower bound of 1 keeps tiny sizes from rounding to 0.
    if (span.size <= 0)
        return options.pixelSize;
    return std::max(1, static_cast<int>(std::lround(span.size * options.sizeScale)));
}

}

LaidOutText TextLayout::Build(const std::vector<TextSpan>& spans, const TextLayoutOptions& options, TextMeasurer& measurer)
{
    std::vector<Atom> atoms;
    for (size_t s = 0; s < spans.size(); ++s) {
        const std::string& text = spans[s].text;
        int size = SpanPixelSize(spans[s], options);
        bool bold = options.bold || spans[s].bold;
        size_t pos = 0;
        while (pos < text.size()) {
            size_t begin = pos;
            char32_t c = Utf8::NextCodePoint(text, pos);
            // Dropping the carriage return makes "\r\n" a single line break; pos has already moved
            // past it.
            if (c == U'\r')
                continue;
            Kind kind = c == U'\n' ? Kind::Newline
                        : (c == U' ' || c == U'\t' || c == U'\u3000') ? Kind::Space
                        : IsIdeograph(c) ? Kind::Ideograph
                                         : Kind::Word;
            float width = kind == Kind::Newline ? 0 : measurer.Width(std::string_view(text).substr(begin, pos - begin), size, bold);
            atoms.push_back({s, begin, pos, kind, IsClosingPunctuation(c), IsOpeningPunctuation(c), width});
        }
    }

    // A line break may come before atom j when nothing holds the two atoms together.
    auto breakBefore = [&](size_t j) {
        const Atom& prev = atoms[j - 1];
        const Atom& here = atoms[j];
        // A space never starts a line; it stays at the end of the line before, where it is
        // trimmed. Two neighbouring Word atoms fail the test below as well, so "ab cd" can break
        // only before the c.
        if (here.kind == Kind::Space || here.noBreakBefore || prev.noBreakAfter)
            return false;
        return prev.kind == Kind::Space || prev.kind == Kind::Ideograph || here.kind == Kind::Ideograph;
    };

    std::vector<std::pair<size_t, size_t>> lineRanges;
    const bool wrap = options.wrapWidth > 0;
    size_t start = 0;
    float x = 0;
    // Index of the latest allowed break in the current line. When it equals start, the line has
    // none yet.
    size_t lastBreak = 0;
    for (size_t j = 0; j < atoms.size(); ++j) {
        // The newline atom belongs to neither line, so a text ending in a newline gets an empty
        // last line.
        if (atoms[j].kind == Kind::Newline) {
            lineRanges.emplace_back(start, j);
            start = j + 1;
            x = 0;
            lastBreak = start;
            continue;
        }
        if (j > start && breakBefore(j))
            lastBreak = j;
        // Spaces may run past the edge without wrapping, but their width still counts for the next
        // character. With 10-pixel characters and a width of 50, "aaa bbb" overflows at the second
        // b and breaks before the first one, leaving "aaa " and "bbb".
        if (wrap && atoms[j].kind != Kind::Space && j > start && x + atoms[j].width > options.wrapWidth) {
            if (lastBreak > start) {
                lineRanges.emplace_back(start, lastBreak);
                start = lastBreak;
                x = 0;
                // The atoms between the break and j move to the new line, so their widths have to
                // be added up again.
                for (size_t k = start; k < j; ++k)
                    x += atoms[k].width;
            }
            // Reached when there was no break to use or the moved part is still too wide; the text
            // is then cut right before j. Requiring j > start gives every wrapped line at least
            // one atom, even one wider than the wrap width.
            if (j > start && x + atoms[j].width > options.wrapWidth) {
                lineRanges.emplace_back(start, j);
                start = j;
                x = 0;
            }
            lastBreak = start;
        }
        x += atoms[j].width;
    }
    // Added unconditionally, so empty input still produces one line with the height of the base
    // font.
    lineRanges.emplace_back(start, atoms.size());

    LaidOutText out;
    float top = 0;
    FontMetrics base = measurer.Metrics(options.pixelSize, options.bold);
    for (auto [first, last] : lineRanges) {
        size_t end = last;
        while (end > first && atoms[end - 1].kind == Kind::Space)
            --end;
        LaidOutLine line;
        line.top = top;
        line.firstRun = out.runs.size();
        FontMetrics m{};
        bool any = false;
        float pen = 0;
        // Each pass takes the longest stretch of atoms from one span and makes it one run.
        for (size_t a = first; a < end;) {
            size_t b = a;
            while (b < end && atoms[b].span == atoms[a].span)
                ++b;
            const TextSpan& span = spans[atoms[a].span];
            LaidOutRun run;
            run.text = span.text.substr(atoms[a].begin, atoms[b - 1].end - atoms[a].begin);
            run.pixelSize = SpanPixelSize(span, options);
            run.bold = options.bold || span.bold;
            run.color = span.color;
            run.hasColor = span.hasColor;
            run.x = pen;
            run.width = measurer.Width(run.text, run.pixelSize, run.bold);
            pen += run.width;
            FontMetrics rm = measurer.Metrics(run.pixelSize, run.bold);
            m.ascent = std::max(m.ascent, rm.ascent);
            m.descent = std::max(m.descent, rm.descent);
            m.lineSkip = std::max(m.lineSkip, rm.lineSkip);
            any = true;
            out.runs.push_back(std::move(run));
            a = b;
        }
        // An empty line, or one holding only spaces, has no run to take metrics from.
        if (!any)
            m = base;
        line.runCount = out.runs.size() - line.firstRun;
        line.width = pen;
        line.height = m.lineSkip * options.lineSpacing;
        // Runs of different sizes share the line's baseline.
        float baseline = top + m.ascent;
        // The tops have to wait for this second loop because the tallest ascent is known only
        // after all runs are seen. Ascents of 30 and 20 put the runs 0 and 10 pixels below the
        // line's top.
        for (size_t r = line.firstRun; r < out.runs.size(); ++r)
            out.runs[r].top = baseline - measurer.Metrics(out.runs[r].pixelSize, out.runs[r].bold).ascent;
        top += line.height;
        out.width = std::max(out.width, line.width);
        out.lines.push_back(line);
    }
    out.height = top;
    return out;
}
