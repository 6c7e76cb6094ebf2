/*
 * Keeps one shared list of cameras, filled by Awake and trimmed by OnDestroy, from which main()
 * takes the oldest live entry. The coordinate conversions build a new CameraView on each call, so
 * they follow the current pose and screen size.
 */
#include "engine/render/Camera.h"

#include "engine/render/CameraView.h"

#include <algorithm>
#include <vector>

namespace {
// Cameras in the order they were created; handles read as null once a camera's object is gone.
std::vector<Handle<Camera>>& Cameras()
{
    static std::vector<Handle<Camera>> cameras;
    return cameras;
}
}

void Camera::Awake()
{
    Cameras().emplace_back(this);
}

void Camera::OnDestroy()
{
    std::erase_if(Cameras(), [this](const Handle<Camera>& h) { return !h || h.get() == this; });
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return CameraView::Of(*this).WorldToScreen(world);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return CameraView::Of(*this).ScreenToWorld(screen);
}

Vector3 Camera::ScreenToGround(Vector2 screen) const
{
    return CameraView::Of(*this).ScreenToGround(screen);
}

Camera* Camera::main()
{
    auto& cameras = Cameras();
    // Dead handles go first, so front() is a live camera; whether it is enabled is not checked.
    std::erase_if(cameras, [](const Handle<Camera>& h) { return !h; });
    return cameras.empty() ? nullptr : cameras.front().get();
}
