#include "engine/render/SpriteTextures.h"

#include "engine/assets/PictureFile.h"
#include "engine/render/LineMesh.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

// What a sprite keeps of its pixels: the texture, the renderer it belongs to, and the sizes
// it was asked for lately.
struct SpriteTextures::Entry {
    SDL_Texture* texture = nullptr; // a texture of its own, for pictures too large for the atlas
    SpriteAtlas::Place place;       // else its place in the atlas
    SpriteOutline outline;
    long generation = 0;
    int side = 0;          // longer side of the texture in pixels
    bool failed = false;   // the file could not be read: the checker stands in
    bool vector = false;   // rasterised from an SVG, so it can be drawn again at another size
    long frame = -1;
    float frameNeed = 0;
    float lastFrameNeed = 0;
    ~Entry()
    {
        if (texture)
            SDL_DestroyTexture(texture);
    }
};

namespace {

long nextGeneration = 1;

constexpr int minSide = 16;
constexpr int maxSide = 2048;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface, SDL_ScaleMode mode)
{
    if (!surface)
        return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, mode);
    }
    return t;
}

// A square RGBA surface of n x n pixels, each set by `paint(x, y, rgba)`.
template <class Paint>
SDL_Surface* MakeSurface(int n, Paint paint)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    for (int y = 0; y < n; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < n; ++x)
            paint(x, y, row + x * 4);
    }
    return s;
}

SDL_Surface* MakeSoftDot()
{
    constexpr int n = 64;
    return MakeSurface(n, [](int x, int y, uint8_t* px) {
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        float r = std::sqrt(dx * dx + dy * dy);
        // A bright core that falls off smoothly to nothing at the rim.
        float t = std::clamp(1 - r, 0.0f, 1.0f);
        float a = t * t * (3 - 2 * t);
        px[0] = px[1] = px[2] = 255;
        px[3] = static_cast<uint8_t>(a * 255 + 0.5f);
    });
}

SDL_Surface* MakeLineRamp()
{
    return MakeSurface(LineMesh::rampSize, [](int x, int y, uint8_t* px) {
        px[0] = px[1] = px[2] = 255;
        px[3] = LineMesh::RampAlpha(x, y);
    });
}

SDL_Surface* MakeChecker()
{
    return MakeSurface(4, [](int x, int y, uint8_t* px) {
        bool magenta = (x + y) % 2 == 0;
        px[0] = magenta ? 255 : 0;
        px[1] = 0;
        px[2] = magenta ? 255 : 0;
        px[3] = 255;
    });
}

}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer_)
    : renderer(renderer_), atlas(renderer_), generation(nextGeneration++)
{
    softDot = MakeTexture(renderer, MakeSoftDot(), SDL_ScaleModeLinear);
    lineRamp = MakeTexture(renderer, MakeLineRamp(), SDL_ScaleModeLinear);
    checker = MakeTexture(renderer, MakeChecker(), SDL_ScaleModeNearest);
}

SpriteTextures::~SpriteTextures()
{
    // Sprites outlive the renderer (they are shared resources): take back every texture now,
    // while the renderer that owns them still exists.
    for (auto& weak : entries) {
        if (auto e = weak.lock()) {
            if (e->texture)
                SDL_DestroyTexture(e->texture);
            e->texture = nullptr;
            e->place = {};
            e->generation = 0;
        }
    }
    for (SDL_Texture* t : retired)
        SDL_DestroyTexture(t);
    if (softDot)
        SDL_DestroyTexture(softDot);
    if (lineRamp)
        SDL_DestroyTexture(lineRamp);
    if (checker)
        SDL_DestroyTexture(checker);
}

void SpriteTextures::BeginFrame()
{
    ++frame;
    atlas.ReuseReleased();
    atlas.StartOverIfFull(frame);
    for (SDL_Texture* t : retired)
        SDL_DestroyTexture(t);
    retired.clear();
    if (entries.size() > 64)
        std::erase_if(entries, [](const std::weak_ptr<Entry>& w) { return w.expired(); });
}

float SpriteTextures::NeededSide(const Sprite& sprite, float wide, float high)
{
    float w = std::fabs(sprite.size.x), h = std::fabs(sprite.size.y);
    if (!(w > 0) || !(h > 0))
        return std::max(wide, high);
    // Pixels per sprite unit along the more magnified axis, over the sprite's longer side.
    return std::max(wide / w, high / h) * std::max(w, h);
}

int SpriteTextures::RasterSide(float pixels)
{
    // Powers of two and the halfway steps between them (16, 24, 32, 48, ...): at most half as
    // many pixels again as shown, where powers of two alone could waste three times as many.
    int side = minSide;
    while (side < maxSide && static_cast<float>(side) < pixels)
        side = side % 3 == 0 ? side / 3 * 4 : side / 2 * 3;
    return side;
}

int SpriteTextures::SideFor(const Sprite& sprite, float pixels)
{
    int side = RasterSide(pixels);
    return sprite.rasterLimit > 0 ? std::min(side, RasterSide(static_cast<float>(sprite.rasterLimit))) : side;
}

std::shared_ptr<SpriteTextures::Entry> SpriteTextures::EntryOf(const Sprite& sprite)
{
    auto entry = std::static_pointer_cast<Entry>(sprite.texture);
    if (entry && entry->generation == generation)
        return entry;
    // No texture yet, or one made by an earlier renderer (a new window or screenshot run).
    entry = std::make_shared<Entry>();
    entry->generation = generation;
    sprite.texture = entry;
    entries.push_back(entry);
    return entry;
}

SpriteImage SpriteTextures::Get(const Sprite& sprite, float pixels)
{
    if (sprite.placeholder || sprite.file.empty())
        return Checker();
    auto entry = EntryOf(sprite);
    if (entry->failed)
        return Checker();
    if (entry->frame != frame) {
        entry->lastFrameNeed = entry->frame == frame - 1 ? entry->frameNeed : 0;
        entry->frameNeed = 0;
        entry->frame = frame;
    }
    entry->frameNeed = std::max(entry->frameNeed, std::isfinite(pixels) ? pixels : 0.0f);
    bool present = entry->texture || atlas.Holds(entry->place);
    if (!present) {
        Rasterise(sprite, *entry, SideFor(sprite, std::max(entry->frameNeed, entry->lastFrameNeed)));
    } else if (entry->vector) {
        // Grow as soon as the sprite is shown larger; shrink only when it has been shown at
        // under a quarter of the texture for a whole frame (smaller textures alias less).
        int want = SideFor(sprite, std::max(entry->frameNeed, entry->lastFrameNeed));
        if (want > entry->side || want * 4 <= entry->side)
            Rasterise(sprite, *entry, want);
    }
    if (entry->texture)
        return {entry->texture, {0, 0}, {1, 1}, entry->outline};
    if (!atlas.Holds(entry->place))
        return Checker();
    const float n = static_cast<float>(SpriteAtlas::pageSize);
    const SpriteAtlas::Place& p = entry->place;
    return {p.texture, {static_cast<float>(p.x) / n, static_cast<float>(p.y) / n},
            {static_cast<float>(p.x + p.w) / n, static_cast<float>(p.y + p.h) / n}, entry->outline};
}

void SpriteTextures::Rasterise(const Sprite& sprite, Entry& entry, int side)
{
    // The rasteriser keeps an SVG drawing's aspect ratio inside a side x side box.
    PictureFile picture(sprite.file);
    SDL_Surface* surface = picture.Decode(side);
    if (!surface) {
        LogError("could not draw sprite \"" + sprite.path + "\" from \"" + sprite.file + "\": " + picture.DecodeError() +
                 "; showing a placeholder");
        entry.failed = true;
        return;
    }
    entry.side = picture.svg() ? side : std::max(surface->w, surface->h);
    entry.vector = picture.svg();
    sprite.textureScale = static_cast<float>(std::max(surface->w, surface->h));
    Keep(entry, surface);
}

void SpriteTextures::Keep(Entry& entry, SDL_Surface* picture)
{
    if (entry.texture)
        retired.push_back(entry.texture);
    entry.texture = nullptr;
    atlas.Release(entry.place);
    entry.place = {};
    entry.outline = SpriteOutline::Of(static_cast<const uint8_t*>(picture->pixels), picture->w, picture->h, picture->pitch);
    entry.place = atlas.Add(*picture);
    if (!entry.place.texture) {
        entry.texture = MakeTexture(renderer, picture, SDL_ScaleModeLinear);
        if (!entry.texture) {
            LogError(std::string("could not make a texture for a sprite: ") + SDL_GetError());
            entry.failed = true;
        }
        return;
    }
    SDL_FreeSurface(picture);
}
