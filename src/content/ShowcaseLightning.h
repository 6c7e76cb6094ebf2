#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// A crackling zig-zag bolt between two world points: every `interval` seconds it picks new
// kinks for the LineRenderer on its object, alternating sides so it reads as lightning.
class ShowcaseLightning : public ComponentOf<ShowcaseLightning> {
public:
    Vector3 from;
    Vector3 to;
    int kinks = 9;
    float jitter = 0.28f;    // largest sideways step in world units
    float interval = 0.07f;  // seconds between redraws

    void Start() override;
    void Update() override;

private:
    void Redraw();
    float sinceRedraw = 0;
};
