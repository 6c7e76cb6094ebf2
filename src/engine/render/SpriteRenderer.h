#pragma once

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <memory>

// Draws a sprite as a quad in the plane of its transform (x right, y up of the object), sized by
// the sprite's size times the world scale. Drawn by sortingOrder, then farther ones first.
class SpriteRenderer : public ComponentOf<SpriteRenderer> {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
};
