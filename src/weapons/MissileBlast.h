#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class SpriteRenderer;

// The flash and shock ring of a missile's explosion. The object is scaled to the blast radius,
// so the ring ends on the edge of the damaged area; both fade out and the object goes.
class MissileBlast : public ComponentOf<MissileBlast> {
public:
    static constexpr float life = 0.45f;

    Handle<SpriteRenderer> flash;
    Handle<SpriteRenderer> ring;

    void Start() override;
};
