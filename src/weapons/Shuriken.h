#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class Transform;

// A shuriken: flies straight for 5 s, passing through monsters and cutting every one it
// overlaps on each fixed step.
class Shuriken final : public ComponentOf<Shuriken> {
public:
    static constexpr float lifeTime = 5;
    static constexpr float hitRadius = 1.0f;
    static constexpr float damage = 0.25f;
    // Degrees per second the blade spins, for the look only.
    static constexpr float spinSpeed = 720;

    Vector3 dir = Vector3::forward();
    float shurikenSpeed = 3;
    // The blade's picture, spun as it flies.
    Handle<Transform> blade;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
};
