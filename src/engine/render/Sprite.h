#pragma once

#include "engine/math/Vector2.h"

#include <memory>
#include <string>

// An image asset: a resource path, its size in world units at scale 1 and its pivot. The pixels
// are rasterised by the renderer on first use at the pixel density in use.
class Sprite {
public:
    std::string path;      // resource path, e.g. "Sprites/Monsters/slime1"
    std::string file;      // file on disk it was loaded from ("" for a placeholder)
    Vector2 size{1, 1};    // world units (or canvas units for interface images)
    Vector2 pivot{0.5f, 0.5f};
    bool placeholder = false;
    // Longest side worth rasterising, in pixels (0: no limit). Pictures made only of soft
    // gradients say so in their file: drawn larger, filtering adds nothing the eye could miss.
    int rasterLimit = 0;
    // Renderer-owned texture cache; opaque here so the engine stays free of the backend.
    mutable std::shared_ptr<void> texture;
    mutable float textureScale = 0;
};
