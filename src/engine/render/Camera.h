#pragma once

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Orthographic camera looking along its transform's forward axis. orthographicSize is half the
// visible height in world units; the width follows the screen's aspect ratio.
class Camera : public ComponentOf<Camera> {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x05070f);

    void Awake() override;
    void OnDestroy() override;

    // Screen points are in pixels with (0, 0) at the bottom left, z = distance along forward.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The point of the plane y = 0 under a screen point (the battlefield under the pointer).
    Vector3 ScreenToGround(Vector2 screen) const;

    // The camera that draws the world: the first one created that is still alive.
    static Camera* main();
};
