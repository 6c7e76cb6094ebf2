#pragma once

#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

// Shares a few large textures among the rasterised sprites, so that sprites of different art
// still draw in one batch. Places are handed out on shelves; a place given back (its sprite was
// drawn again at another size) is handed out again, from the next frame, to a picture that fills
// most of it, so a sprite that keeps changing size takes no more room however long it runs. When
// the pages are full anyway the atlas starts over at the next frame, and the sprites are
// rasterised again as they are drawn. Each place has a transparent border so filtering never
// reaches a neighbour.
class SpriteAtlas {
public:
    // A page takes its whole size in memory once made (4 MB here), so pages are small and made
    // as they are needed: the voyage fits on one, where one larger page cost 16 MB. A whole
    // play-through (voyage, tree, settlement, battle, dialogues) takes two.
    static constexpr int pageSize = 1024;
    static constexpr int maxPages = 4;
    // Longer side of the largest picture kept here; larger ones get a texture of their own, of
    // just their size, rather than a whole shelf of a page.
    static constexpr int largest = 256;

    struct Place {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
        long epoch = 0;
    };

    explicit SpriteAtlas(SDL_Renderer* renderer);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Copies an RGBA32 picture in; a place without texture when it is too large or no room is left.
    Place Add(const SDL_Surface& picture);
    // True while a place handed out earlier still holds its picture.
    bool Holds(const Place& place) const { return place.texture && place.epoch == epoch; }
    // Gives a place back; it is handed out again from the next frame on (this frame's draws may
    // still show it).
    void Release(const Place& place);
    // Call between frames: the places given back during the frame may be handed out again.
    void ReuseReleased();
    // How many pages have been made.
    int PageCount() const { return static_cast<int>(pages.size()); }
    // Call between frames: if a picture found no room since the last call, forget every place.
    // Not more than once in minFramesBetweenStarts: a scene that needs more than the pages hold
    // gives its extra pictures textures of their own rather than drawing everything again.
    void StartOverIfFull(long frame);
    static constexpr long minFramesBetweenStarts = 600;

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        SDL_Texture* texture;
        std::vector<Shelf> shelves;
        int top = 0;
    };
    // A place given back, with its border.
    struct Room {
        SDL_Texture* texture;
        int x, y, w, h;
    };
    bool Reserve(Page& page, int w, int h, int& x, int& y);
    bool ReuseRoom(int w, int h, SDL_Texture*& texture, int& x, int& y);
    Page* NewPage();

    SDL_Renderer* renderer;
    std::vector<Page> pages;
    std::vector<Room> spare;    // may be handed out
    std::vector<Room> released; // given back this frame
    long epoch = 1;
    bool full = false;
    long startedAt = -minFramesBetweenStarts;
};
