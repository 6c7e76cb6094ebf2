#pragma once

#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteOutline.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>
#include <vector>

class Sprite;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

// Where a sprite's pixels are: a texture and the part of it the picture covers.
struct SpriteImage {
    SDL_Texture* texture = nullptr;
    Vector2 uvMin{0, 0};
    Vector2 uvMax{1, 1};
    // The part of the picture that shows; drawing only that part changes no pixel.
    SpriteOutline outline;
    // The texture coordinate of a point given from (0, 0) top left to (1, 1) bottom right.
    Vector2 Uv(Vector2 unit) const { return {uvMin.x + (uvMax.x - uvMin.x) * unit.x, uvMin.y + (uvMax.y - uvMin.y) * unit.y}; }
};

// Rasterises sprites for one renderer and keeps the result in Sprite::texture. SVG files are
// drawn at the size they are shown (rounded up to a RasterSide step, capped by the sprite's
// raster limit), and drawn again only when shown much larger or much smaller; PNG files load
// once. Pictures up to SpriteAtlas::largest pixels share the atlas' pages. A sprite without a
// file, or whose file is missing, broken or refused (PictureFile), shows a magenta and black
// checker; a broken file is logged once.
class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // Call once per frame, before the first Get; textures replaced during a frame are freed
    // at the next BeginFrame, after the frame's draw calls have used them.
    void BeginFrame();
    // The pixels of a sprite shown with its longer side about `pixels` pixels long.
    SpriteImage Get(const Sprite& sprite, float pixels);
    // A white dot with a soft edge (particles without a sprite).
    SpriteImage SoftDot() const { return {softDot, {0, 0}, {1, 1}, SpriteOutline()}; }
    // White with the soft edges of lines in its alpha (LineMesh::RampAlpha).
    SpriteImage LineRamp() const { return {lineRamp, {0, 0}, {1, 1}, SpriteOutline()}; }
    SpriteImage Checker() const { return {checker, {0, 0}, {1, 1}, SpriteOutline()}; }
    // The longer texture side a sprite needs when shown `wide` x `high` pixels (its x and y extent).
    static float NeededSide(const Sprite& sprite, float wide, float high);
    // The longer texture side for a sprite shown `pixels` long: the next of 16, 24, 32, 48, 64,
    // ... 1536, 2048 (powers of two and the steps halfway between them).
    static int RasterSide(float pixels);
    // RasterSide, but no larger than the sprite's raster limit calls for.
    static int SideFor(const Sprite& sprite, float pixels);

    struct Entry;

private:
    std::shared_ptr<Entry> EntryOf(const Sprite& sprite);
    void Rasterise(const Sprite& sprite, Entry& entry, int side);
    void Keep(Entry& entry, SDL_Surface* picture);

    SDL_Renderer* renderer;
    SpriteAtlas atlas;
    long generation;
    long frame = 0;
    SDL_Texture* softDot = nullptr;
    SDL_Texture* lineRamp = nullptr;
    SDL_Texture* checker = nullptr;
    std::vector<std::weak_ptr<Entry>> entries;
    std::vector<SDL_Texture*> retired;
};
