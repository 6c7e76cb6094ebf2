#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// One of the diamonds that burst out of a destroyed base: thrown up at a random slant, it falls
// back and lies on the ground until the battlefield is cleared.
class DiamondDrop : public ComponentOf<DiamondDrop> {
public:
    static constexpr float gravity = 10;
    static constexpr int minSpeed = 5;
    static constexpr int maxSpeed = 11;

    Vector3 speed;

    // Picks the throw.
    void Awake() override;
    void Update() override;
};
