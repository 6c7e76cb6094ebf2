#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

class LineRenderer;
class Monster;

// One chain lightning of the tesla tower. It does all its work when it first becomes active:
// from the centre it jumps to the monster in view nearest the last link, up to
// "teslaTowerLength" different monsters, hurting and stunning each, and draws the chain.
class LightningChainBullet : public ComponentOf<LightningChainBullet> {
public:
    // A chain stays drawn this long; one that found no monster goes after noTargetLife.
    static constexpr float chainLife = 0.5f;
    static constexpr float noTargetLife = 1;

    Handle<LineRenderer> lightningLine;
    std::vector<Handle<Monster>> chain;

    void Start() override;
};
