#pragma once

#include <memory>
#include <string>
#include <vector>

class Sprite;
struct SDL_Renderer;
struct SDL_Texture;

// Rasterises sprites for one renderer and keeps the result in Sprite::texture. SVG files are
// drawn at the size they are shown, rounded up to a power of two, and drawn again only when
// shown much larger or much smaller; PNG files load once. A sprite without a file, or whose
// file is missing or broken, shows a magenta and black checker; a broken file is logged once.
class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // Call once per frame, before the first Get; textures replaced during a frame are freed
    // at the next BeginFrame, after the frame's draw calls have used them.
    void BeginFrame();
    // The texture of a sprite shown with its longer side about `pixels` pixels long.
    SDL_Texture* Get(const Sprite& sprite, float pixels);
    // A white dot with a soft edge (particles without a sprite).
    SDL_Texture* SoftDot() { return softDot; }
    SDL_Texture* Checker() { return checker; }
    // The longer texture side a sprite needs when shown `wide` x `high` pixels (its x and y extent).
    static float NeededSide(const Sprite& sprite, float wide, float high);
    // The longer texture side for a sprite shown `pixels` long: the next power of two in 16..2048.
    static int RasterSide(float pixels);

    struct Entry;

private:
    std::shared_ptr<Entry> EntryOf(const Sprite& sprite);
    void Rasterise(const Sprite& sprite, Entry& entry, int side);

    SDL_Renderer* renderer;
    long generation;
    long frame = 0;
    SDL_Texture* softDot = nullptr;
    SDL_Texture* checker = nullptr;
    std::vector<std::weak_ptr<Entry>> entries;
    std::vector<SDL_Texture*> retired;
};
