#pragma once

#include "engine/math/Color.h"
#include "engine/io/MappedFile.h"
#include "engine/text/TextAnchor.h"
#include "engine/text/TextLayout.h"
#include "engine/math/Vector2.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class RenderBatch;
struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

// Where a block of text goes on screen: a box whose top-left corner is `topLeft`, with one box
// pixel to the right being `right` and one box pixel down being `down` on screen (y up).
struct TextBox {
    Vector2 topLeft;
    Vector2 right{1, 0};
    Vector2 down{0, -1};
    float width = 0;
    float height = 0;
};

struct TextStyle {
    float pixelSize = 16; // em size in box pixels
    bool bold = false;
    bool richText = true;
    bool wrap = false;    // wrap at the box width
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Color color = Color::White();
    float sizeUnit = 1;   // box pixels per unit of a <size=N> tag
};

// Draws text with one font file through SDL_ttf. Each run of one style is rendered once at
// the pixel size it is shown at and kept as a texture; line layouts are kept the same way, so
// unchanged texts cost a lookup. Past a budget the least recently used are dropped: texts that
// change all the time (damage numbers, counters) make a new texture each, and would otherwise
// pile up over a long run. Colours are applied when drawing, so a fading text reuses its
// textures.
class TextRenderer : private TextMeasurer {
public:
    // The largest font file used; a CJK font collection is 5 to 30 MB.
    static constexpr size_t maxFontBytes = 64u << 20;

    TextRenderer(SDL_Renderer* renderer, const std::string& fontFile);
    ~TextRenderer() override;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool available() const { return !fontData->empty(); }
    // Frees textures dropped from the cache during the previous frame.
    void BeginFrame();
    void Draw(const std::string& text, const TextStyle& style, const TextBox& box, RenderBatch& batch);
    // Line height of the font per pixel of em size (to size world labels by their line height).
    float LineSkipPerEm() const { return lineSkipPerEm; }
    // The pixel size text is rendered at when shown at `pixels`: whole pixels for small text,
    // coarser steps for large text; 0 when too small to read.
    static int RenderSize(float pixels);
    // The budget of the kept run textures: the busiest screens (a full upgrade tree, a battle's
    // HUD and numbers) draw about 50 runs, 0.3 MB, a frame.
    static constexpr size_t maxRuns = 512;
    static constexpr long maxRunBytes = 4L << 20;
    // The run textures kept now, and their pixels' bytes.
    size_t RunCount() const { return runs.size(); }
    long RunBytes() const { return runBytes; }

private:
    struct FontKey {
        int size;
        bool bold;
        bool operator<(const FontKey& o) const { return size != o.size ? size < o.size : bold < o.bold; }
    };
    struct FontEntry {
        TTF_Font* font = nullptr;
        FontMetrics metrics;
        std::unordered_map<std::string, float> widths; // short pieces, measured often while wrapping
        std::list<FontKey>::iterator use;
    };
    struct RunTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::list<std::string>::iterator use;
    };
    struct LayoutEntry {
        LaidOutText layout;
        std::list<std::string>::iterator use;
    };

    float Width(std::string_view utf8, int pixelSize, bool bold) override;
    FontMetrics Metrics(int pixelSize, bool bold) override;
    FontEntry* Font(int size, bool bold);
    const RunTexture* Run(const LaidOutRun& run);
    const LaidOutText& Layout(const std::string& text, int size, const TextStyle& style, float wrapWidth, float sizeScale);

    SDL_Renderer* renderer;
    bool ttfStarted = false;
    std::unique_ptr<MappedFile> fontData = std::make_unique<MappedFile>();
    float lineSkipPerEm = 1.2f;
    std::map<FontKey, FontEntry> fonts;
    std::list<FontKey> fontUse;
    std::unordered_map<std::string, RunTexture> runs;
    std::list<std::string> runUse;
    long runBytes = 0;
    std::unordered_map<std::string, LayoutEntry> layouts;
    std::list<std::string> layoutUse;
    std::vector<SDL_Texture*> retired;
};
