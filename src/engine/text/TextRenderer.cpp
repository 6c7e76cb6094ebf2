/*
 * Draws text as textured quads, using three caches: open fonts, finished layouts and rendered run
 * textures. Draw chooses a font size, asks Layout for positioned runs, and has Run supply a
 * texture for each one before adding its quad to the batch. Layout passes this object to
 * TextLayout as the measurer, so laying out text also opens fonts. Each cache pairs a map with a
 * list of keys in order of use and evicts from the back. Evicted textures stay alive until the
 * next BeginFrame.
 */
#include "engine/text/TextRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/RenderBatch.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t maxFonts = 24;
constexpr size_t maxLayouts = 1024;
// Larger text is rendered at this size and stretched when drawn: 512 pixels uses size 256 at scale
// 2.
constexpr int maxRenderSize = 256;
constexpr float snapTolerance = 0.06f;

// Moves `key` to the front of a use list (most recently used first).
template <class Key>
void Touch(std::list<Key>& use, typename std::list<Key>::iterator it)
{
    // Splicing relinks the node without copying it, so the iterators stored in the cache entries
    // stay valid.
    use.splice(use.begin(), use, it);
}

// The share of the spare width that goes to the left of a line: with 100 pixels spare, a centred
// line starts at 50.
float HorizontalFraction(TextAnchor a)
{
    switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft: return 0;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1;
    default: return 0.5f;
    }
}

float VerticalFraction(TextAnchor a)
{
    switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::UpperCenter: case TextAnchor::UpperRight: return 0;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1;
    default: return 0.5f;
    }
}

}

TextRenderer::TextRenderer(SDL_Renderer* renderer_, const std::string& fontFile) : renderer(renderer_)
{
    if (TTF_Init() != 0) {
        LogError(std::string("could not start the font library: ") + TTF_GetError() + "; texts are not drawn");
        return;
    }
    // Lets the destructor call TTF_Quit only after a successful start.
    ttfStarted = true;
    // Mapped, not read: copying the 5 MB font took a tenth of the start-up and all of it stayed
    // in memory, where the faces read only their tables and the glyphs in use.
    fontData = std::make_unique<MappedFile>(fontFile, maxFontBytes);
    if (!fontData->error().empty() || fontData->empty()) {
        std::string why = fontData->error().empty() ? "it is empty" : fontData->error();
        LogError("font \"" + fontFile + "\" can't be used: " + why + "; texts are not drawn (the build copies it from "
                 "Debian's fonts-wqy-microhei)");
        return;
    }
    // Opening one size here shows early whether the font is usable, and 100 makes the ratio below
    // easy to derive: a line skip of 120 gives 1.2 per em.
    FontEntry* reference = Font(100, false);
    if (!reference) {
        LogError("font \"" + fontFile + "\" could not be opened; texts are not drawn");
        fontData->Reset();
        return;
    }
    lineSkipPerEm = reference->metrics.lineSkip / 100.0f;
}

TextRenderer::~TextRenderer()
{
    for (auto& [key, run] : runs)
        SDL_DestroyTexture(run.texture);
    for (SDL_Texture* t : retired)
        SDL_DestroyTexture(t);
    // Fonts have to be closed before TTF_Quit. The textures above belong to the renderer, so it
    // must still exist when this destructor runs.
    for (auto& [key, entry] : fonts)
        TTF_CloseFont(entry.font);
    fonts.clear();
    if (ttfStarted)
        TTF_Quit();
}

// Call this once the previous frame's batch has been drawn, since its quads may still refer to the
// retired textures.
void TextRenderer::BeginFrame()
{
    for (SDL_Texture* t : retired)
        SDL_DestroyTexture(t);
    retired.clear();
}

int TextRenderer::RenderSize(float pixels)
{
    if (!std::isfinite(pixels) || pixels < 2)
        return 0;
    // Coarser steps at larger sizes limit how many fonts and textures a smoothly growing text
    // needs. 47.3 becomes 47, 51 becomes 52 and 101 becomes 100; Draw makes up the difference by
    // scaling.
    int step = pixels <= 48 ? 1 : pixels <= 96 ? 2 : 4;
    int size = static_cast<int>(std::lround(pixels / step)) * step;
    return std::clamp(size, 2, maxRenderSize);
}

// Returns the cached or newly opened font, or null when it can't be opened. The pointer holds only
// until a later call evicts that entry, so don't keep it across requests for other sizes.
TextRenderer::FontEntry* TextRenderer::Font(int size, bool bold)
{
    FontKey key{size, bold};
    auto it = fonts.find(key);
    if (it != fonts.end()) {
        Touch(fontUse, it->second.use);
        return &it->second;
    }
    if (fontData->empty())
        return nullptr;
    // This wraps the mapped bytes without copying them, so fontData must outlive every open font.
    SDL_RWops* rw = SDL_RWFromConstMem(fontData->data(), static_cast<int>(fontData->size()));
    // The 1 hands rw over to the font library, which closes it even if opening fails.
    TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, size, 0) : nullptr;
    if (!font)
        return nullptr;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (bold)
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Evicting only after the new font has opened means a failure costs no cached font, and doing
    // it before the insertion keeps the new entry from being the victim.
    if (fonts.size() >= maxFonts) {
        FontKey oldest = fontUse.back();
        fontUse.pop_back();
        TTF_CloseFont(fonts[oldest].font);
        fonts.erase(oldest);
    }
    fontUse.push_front(key);
    FontEntry& e = fonts[key];
    e.font = font;
    // The library reports descent as a negative number, while FontMetrics wants it positive: -5 is
    // stored as 5.
    e.metrics = {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
                 static_cast<float>(TTF_FontLineSkip(font))};
    e.use = fontUse.begin();
    return &e;
}

float TextRenderer::Width(std::string_view utf8, int pixelSize, bool bold)
{
    FontEntry* f = Font(pixelSize, bold);
    if (!f || utf8.empty())
        return 0;
    std::string piece(utf8);
    // Four bytes hold any single UTF-8 character, and layout measures character by character, so
    // these widths are asked for again and again. Longer runs are measured each time.
    if (piece.size() <= 4) {
        auto it = f->widths.find(piece);
        if (it != f->widths.end())
            return it->second;
    }
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f->font, piece.c_str(), &w, &h) != 0)
        w = 0;
    if (piece.size() <= 4)
        f->widths.emplace(std::move(piece), static_cast<float>(w));
    return static_cast<float>(w);
}

FontMetrics TextRenderer::Metrics(int pixelSize, bool bold)
{
    FontEntry* f = Font(pixelSize, bold);
    return f ? f->metrics : FontMetrics{};
}

// Finds or renders the texture for one run. Null means there is nothing to draw; the pointer holds
// until a later call evicts the entry.
const TextRenderer::RunTexture* TextRenderer::Run(const LaidOutRun& run)
{
    if (run.text.empty())
        return nullptr;
    std::string key = run.text;
    // Without the separator, "a1" at size 20 and "a" at size 120 would both have the key "a120r".
    key += '\x1f';
    key += std::to_string(run.pixelSize);
    key += run.bold ? 'b' : 'r';
    auto it = runs.find(key);
    if (it != runs.end()) {
        Touch(runUse, it->second.use);
        return &it->second;
    }
    FontEntry* f = Font(run.pixelSize, run.bold);
    if (!f)
        return nullptr;
    // Rendered white: the colour is a vertex tint, so colour changes and fades reuse it.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f->font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    RunTexture entry;
    entry.width = surface->w;
    entry.height = surface->h;
    // The size was read before this, and freeing ahead of the texture check covers the failure
    // path too.
    SDL_FreeSurface(surface);
    if (!texture)
        return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    entry.texture = texture;
    long bytes = static_cast<long>(entry.width) * entry.height * 4;
    // Evicts until both the byte budget and the count allow the new texture, at four bytes per
    // pixel. One that exceeds the budget alone empties the cache and is still stored.
    while (!runUse.empty() && (runBytes + bytes > maxRunBytes || runs.size() >= maxRuns)) {
        auto old = runs.find(runUse.back());
        runBytes -= static_cast<long>(old->second.width) * old->second.height * 4;
        // Not destroyed here, because quads already batched this frame may use it.
        retired.push_back(old->second.texture);
        runs.erase(old);
        runUse.pop_back();
    }
    runUse.push_front(key);
    entry.use = runUse.begin();
    runBytes += bytes;
    return &runs.emplace(std::move(key), entry).first->second;
}

// The returned reference lasts until a later call evicts the entry. Draw is done with it before
// asking for another layout, and its calls to Run leave this cache alone.
const LaidOutText& TextRenderer::Layout(const std::string& text, int size, const TextStyle& style, float wrapWidth,
                                        float sizeScale)
{
    std::string key = text;
    key += '\x1f';
    key += std::to_string(size) + (style.bold ? "b" : "r") + (style.richText ? "R" : "P");
    // Rounding lets nearly equal values share an entry: wrap widths of 200.1 and 200.4 both become
    // 200, and the layout built first serves both.
    key += std::to_string(std::lround(style.lineSpacing * 1000)) + "/" + std::to_string(std::lround(wrapWidth)) + "/" +
           std::to_string(std::lround(sizeScale * 1000));
    auto it = layouts.find(key);
    if (it != layouts.end()) {
        Touch(layoutUse, it->second.use);
        return it->second.layout;
    }
    TextLayoutOptions options;
    options.pixelSize = size;
    options.bold = style.bold;
    options.lineSpacing = std::isfinite(style.lineSpacing) ? style.lineSpacing : 1;
    options.wrapWidth = wrapWidth;
    options.sizeScale = sizeScale;
    LayoutEntry entry;
    entry.layout = TextLayout::Build(RichText::Parse(text, style.richText), options, *this);
    if (layouts.size() >= maxLayouts) {
        layouts.erase(layoutUse.back());
        layoutUse.pop_back();
    }
    layoutUse.push_front(key);
    entry.use = layoutUse.begin();
    return layouts.emplace(std::move(key), std::move(entry)).first->second.layout;
}

void TextRenderer::Draw(const std::string& text, const TextStyle& style, const TextBox& box, RenderBatch& batch)
{
    if (!available() || text.empty())
        return;
    int size = RenderSize(style.pixelSize);
    if (size == 0)
        return;
    // Draw at exactly the rendered size when that is close: crisp glyphs beat a 5 % size error.
    float scale = style.pixelSize / static_cast<float>(size);
    // At 49 pixels the rendered size is 50 and the ratio 0.98, so it snaps to 1. At 300 the size
    // is capped at 256 and the ratio of about 1.17 stays.
    if (std::fabs(scale - 1) < snapTolerance)
        scale = 1;
    // Layout works in rendered pixels, so the box width is divided by the scale: 300 at scale 2
    // wraps at 150.
    float wrapWidth = style.wrap && box.width > 0 ? box.width / scale : 0;
    // Converts tag units to rendered pixels; multiplying by scale when drawing then brings them
    // back to the intended size.
    float sizeScale = style.sizeUnit / style.pixelSize * static_cast<float>(size);
    const LaidOutText& layout = Layout(text, size, style, wrapWidth, sizeScale);

    bool axisAligned = box.right == Vector2{1, 0} && box.down == Vector2{0, -1};
    float hf = HorizontalFraction(style.alignment), vf = VerticalFraction(style.alignment);
    // Negative when the text is taller than the box, so centred text sticks out equally at top and
    // bottom.
    float y0 = (box.height - layout.height * scale) * vf;
    for (const LaidOutLine& line : layout.lines) {
        float x0 = (box.width - line.width * scale) * hf;
        for (size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
            const LaidOutRun& run = layout.runs[r];
            const RunTexture* tex = Run(run);
            if (!tex)
                continue;
            Vector2 corner = box.topLeft + box.right * (x0 + run.x * scale) + box.down * (y0 + run.top * scale);
            // Whole-pixel corners keep unscaled, upright glyphs sharp; rotated or scaled text
            // keeps its exact position.
            if (axisAligned && scale == 1)
                corner = {std::round(corner.x), std::round(corner.y)};
            Vector2 w = box.right * (static_cast<float>(tex->width) * scale);
            Vector2 h = box.down * (static_cast<float>(tex->height) * scale);
            Color c = style.color;
            // A tag's colour replaces the style's, but the alphas multiply so that fading the text
            // also fades tagged parts: 0.5 and 0.5 give 0.25.
            if (run.hasColor)
                c = run.color.WithAlpha(run.color.a * style.color.a);
            batch.SetTexture(tex->texture);
            batch.AddQuad({corner, corner + w, corner + w + h, corner + h}, {Vector2{0, 0}, {1, 0}, {1, 1}, {0, 1}}, c);
        }
    }
}
