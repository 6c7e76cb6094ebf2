/*
 * Turns a camera pose into three world axes and a pixel scale, then converts points between world
 * and screen with them. WorldToScreen and ScreenToWorld are inverses of each other, and
 * ScreenToGround extends the latter along the view ray.
 */
#include "engine/render/CameraView.h"

#include "engine/render/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

#include <cmath>

CameraView CameraView::FromPose(Vector3 position, Quaternion rotation, float orthographicSize, float width, float height)
{
    CameraView v;
    v.position = position;
    v.right = rotation * Vector3::right();
    v.up = rotation * Vector3::up();
    v.forward = rotation * Vector3::forward();
    // A zero or negative size would divide by zero; a tiny view is the closest safe reading.
    v.orthographicSize = std::isfinite(orthographicSize) && orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    v.width = width > 0 ? width : 1;
    // NaN also fails this test and becomes 1, so PixelsPerUnit stays above zero and can be divided
    // by.
    v.height = height > 0 ? height : 1;
    return v;
}

CameraView CameraView::Of(const Camera& camera)
{
    const Transform& t = camera.transform();
    return FromPose(t.position(), t.rotation(), camera.orthographicSize, static_cast<float>(Screen::width()),
                    static_cast<float>(Screen::height()));
}

Vector3 CameraView::WorldToScreen(Vector3 world) const
{
    Vector3 d = world - position;
    float ppu = PixelsPerUnit();
    // With size 5 and height 720 there are 72 pixels per unit, so a point 2 units to the right on
    // a 1280 wide screen lands at x = 640 + 144 = 784.
    return {width * 0.5f + Vector3::Dot(d, right) * ppu, height * 0.5f + Vector3::Dot(d, up) * ppu,
            Vector3::Dot(d, forward)};
}

Vector2 CameraView::ProjectDirection(Vector3 worldDirection) const
{
    float ppu = PixelsPerUnit();
    // A direction has no origin, so neither the position nor the screen centre is added.
    return {Vector3::Dot(worldDirection, right) * ppu, Vector3::Dot(worldDirection, up) * ppu};
}

Vector3 CameraView::ScreenToWorld(Vector3 screen) const
{
    float ppu = PixelsPerUnit();
    float sx = (screen.x - width * 0.5f) / ppu;
    float sy = (screen.y - height * 0.5f) / ppu;
    return position + right * sx + up * sy + forward * screen.z;
}

Vector3 CameraView::ScreenToGround(Vector2 screen) const
{
    Vector3 origin = ScreenToWorld({screen.x, screen.y, 0});
    // A view level with the ground never meets the plane, so the ray's start is dropped straight
    // onto it.
    if (std::fabs(forward.y) < 1e-6f)
        return {origin.x, 0, origin.z};
    // Every screen point is a ray along forward; follow it to y = 0.
    float t = -origin.y / forward.y;
    // From height 10 with forward.y = -0.5, t is 20. A negative t is accepted and gives a point
    // behind the camera.
    Vector3 hit = origin + forward * t;
    hit.y = 0;
    return hit;
}
