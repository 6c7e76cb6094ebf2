#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Camera;

// What an orthographic camera sees on a screen of a given size. Screen points are pixels with
// (0, 0) at the bottom left and y up; their z is the distance along the camera's forward axis.
struct CameraView {
    Vector3 position;
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    float orthographicSize = 5;
    float width = 1280;
    float height = 720;

    static CameraView FromPose(Vector3 position, Quaternion rotation, float orthographicSize, float width, float height);
    // The view of a camera on the current screen (Screen::width() x Screen::height()).
    static CameraView Of(const Camera& camera);

    // Screen pixels per world unit (the same along both screen axes).
    float PixelsPerUnit() const { return height / (2 * orthographicSize); }
    Vector3 WorldToScreen(Vector3 world) const;
    // Screen pixels per world unit along a world direction, projected onto the screen.
    Vector2 ProjectDirection(Vector3 worldDirection) const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    // The point of the plane y = 0 seen at a screen point.
    Vector3 ScreenToGround(Vector2 screen) const;
};
