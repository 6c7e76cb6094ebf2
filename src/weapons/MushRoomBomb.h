#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// A mushroom bomb lying on the battlefield: every fifth fixed step it looks for a monster
// within 1.0 and, finding one, bursts, hitting every monster within 2.0.
class MushRoomBomb final : public ComponentOf<MushRoomBomb> {
public:
    static constexpr int32_t stepsBetweenLooks = 5;
    static constexpr float triggerDistance = 1.0f;
    static constexpr float blastRadius = 2.0f;
    static constexpr float damage = 1;

    int32_t frameIndex = 0;

    void FixedUpdate() override;
    void Explosion();

    // Removes every bomb still lying on the battlefield, without a burst.
    static void RemoveAll();
};
