#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class LineRenderer;
class Monster;

// One laser strike from above: a beam that follows its monster and widens for a second, then
// burns it (10, or its whole life for a spike) and flashes, hit or not.
class TopLaserBullet final : public ComponentOf<TopLaserBullet> {
public:
    static constexpr float chargeTime = 1;
    static constexpr float damage = 10;
    static constexpr float widthPerSecond = 0.05f;

    Handle<Monster> targetMonster;
    float timer = 0;
    Handle<LineRenderer> lineRenderer;
    bool spike = false;

    void Start() override;
    void Update() override;

private:
    void FollowTarget();
    void SetWidth(float width);

    bool struck = false;
};
