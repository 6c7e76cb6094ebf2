#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class SpriteRenderer;

// The energy shield's burst: stuns every monster on the battlefield as it appears and fades
// out over its 2 s.
class EnergyShieldBullet final : public ComponentOf<EnergyShieldBullet> {
public:
    static constexpr float lifeTime = 2;
    // Scale the bubble grows to as it fades.
    static constexpr float burstScale = 9;

    // The shield bubble that sweeps over the battlefield; optional.
    Handle<SpriteRenderer> bubble;

    void Start() override;
};
