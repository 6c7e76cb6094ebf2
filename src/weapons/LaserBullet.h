#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

#include <cstdint>

class LineRenderer;

// One laser beam: its tip sweeps "laserLength" + 1 steps of 0.2 along a straight line, one step
// per fixed step, and every step hurts the monsters in view near the new tip. lineA joins the
// emitter to the tip while the sweep runs; lineB is the trail, which stays a second longer.
class LaserBullet : public ComponentOf<LaserBullet> {
public:
    static constexpr float stepLength = 0.2f;
    static constexpr float hitRadius = 0.25f;
    // Time between growth steps (at most one per fixed step).
    static constexpr float growInterval = 0.01f;
    // The trail stays this long after the sweep.
    static constexpr float trailLife = 1;

    float timer = 0;
    Handle<LineRenderer> lineA;
    Handle<LineRenderer> lineB;
    // The tip, in world space.
    Vector3 startPos;
    Vector3 dir;
    int32_t pointCount = 0;
    int32_t laserLength = 0;

    // Centres the sweep on `_startPos`, heading along `_dir`.
    void SetStartPosAndDir(Vector3 _startPos, Vector3 _dir);
    bool Finished() const { return finished; }

    void Start() override;
    void FixedUpdate() override;

private:
    void HitAroundTip();

    bool finished = false;
};
