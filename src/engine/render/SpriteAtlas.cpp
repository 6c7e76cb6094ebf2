#include "engine/render/SpriteAtlas.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {
constexpr int border = 2;
}

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer_) : renderer(renderer_) {}

SpriteAtlas::~SpriteAtlas()
{
    for (Page& p : pages)
        SDL_DestroyTexture(p.texture);
}

SpriteAtlas::Page* SpriteAtlas::NewPage()
{
    if (static_cast<int>(pages.size()) >= maxPages)
        return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSize, pageSize);
    if (!t) {
        LogError(std::string("could not make a sprite atlas page: ") + SDL_GetError());
        return nullptr;
    }
    // The page is not cleared: every place is uploaded with its transparent border, and
    // filtering never reads past the border, so the gaps between places are never seen. Leaving
    // them untouched saves a 16 MB upload per page, and the driver never backs them with memory.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    pages.push_back({t, {}, 0});
    return &pages.back();
}

bool SpriteAtlas::Reserve(Page& page, int w, int h, int& x, int& y)
{
    // The lowest shelf that fits without wasting more than a third of its height.
    Shelf* best = nullptr;
    for (Shelf& s : page.shelves) {
        if (s.height >= h && s.height * 2 <= h * 3 && s.x + w <= pageSize && (!best || s.height < best->height))
            best = &s;
    }
    if (!best) {
        if (page.top + h > pageSize)
            return false;
        page.shelves.push_back({page.top, h, 0});
        page.top += h;
        best = &page.shelves.back();
    }
    x = best->x;
    y = best->y;
    best->x += w;
    return true;
}

SpriteAtlas::Place SpriteAtlas::Add(const SDL_Surface& picture)
{
    Place place;
    if (picture.w <= 0 || picture.h <= 0 || std::max(picture.w, picture.h) > largest ||
        picture.format->format != SDL_PIXELFORMAT_RGBA32)
        return place;
    int w = picture.w + 2 * border, h = picture.h + 2 * border;
    int x = 0, y = 0;
    SDL_Texture* texture = nullptr;
    if (!ReuseRoom(w, h, texture, x, y)) {
        Page* page = nullptr;
        for (Page& p : pages) {
            if (Reserve(p, w, h, x, y)) {
                page = &p;
                break;
            }
        }
        if (!page) {
            page = NewPage();
            if (!page || !Reserve(*page, w, h, x, y)) {
                full = true;
                return place;
            }
        }
        texture = page->texture;
    }
    // The picture with its transparent border, uploaded as one block.
    std::vector<uint32_t> block(static_cast<size_t>(w) * h, 0);
    for (int row = 0; row < picture.h; ++row)
        std::memcpy(&block[static_cast<size_t>(row + border) * w + border],
                    static_cast<const uint8_t*>(picture.pixels) + row * picture.pitch, static_cast<size_t>(picture.w) * 4);
    SDL_Rect target{x, y, w, h};
    SDL_UpdateTexture(texture, &target, block.data(), w * 4);
    place.texture = texture;
    place.x = x + border;
    place.y = y + border;
    place.w = picture.w;
    place.h = picture.h;
    place.epoch = epoch;
    return place;
}

bool SpriteAtlas::ReuseRoom(int w, int h, SDL_Texture*& texture, int& x, int& y)
{
    // The smallest room that fits, if the picture fills more than half of it.
    auto best = spare.end();
    for (auto it = spare.begin(); it != spare.end(); ++it) {
        if (it->w >= w && it->h >= h && it->w * it->h <= 2 * w * h && (best == spare.end() || it->w * it->h < best->w * best->h))
            best = it;
    }
    if (best == spare.end())
        return false;
    texture = best->texture;
    x = best->x;
    y = best->y;
    spare.erase(best);
    return true;
}

void SpriteAtlas::Release(const Place& place)
{
    if (Holds(place))
        released.push_back({place.texture, place.x - border, place.y - border, place.w + 2 * border, place.h + 2 * border});
}

void SpriteAtlas::ReuseReleased()
{
    spare.insert(spare.end(), released.begin(), released.end());
    released.clear();
}

void SpriteAtlas::StartOverIfFull(long frame)
{
    if (!full || frame - startedAt < minFramesBetweenStarts)
        return;
    full = false;
    startedAt = frame;
    ++epoch;
    spare.clear();
    released.clear();
    for (Page& p : pages) {
        p.shelves.clear();
        p.top = 0;
    }
    LogInfo("sprite atlas full: its pictures are drawn again as they are needed");
}
