/*
 * Checks the mapping between world and screen, first on CameraView alone and then through the
 * Camera component in a running scene. Screen points are in pixels with y growing upwards, and
 * their z is the depth in front of the camera. The tests project points and bring them back,
 * compare some with values worked out by hand, and follow which camera counts as the main one as
 * objects are destroyed and scenes reloaded.
 */
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance, const std::string& what)
{
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// The euler angles are in degrees, and size is half the height of the view in world units.
struct Pose {
    std::string name;
    Vector3 position;
    Vector3 euler;
    float size;
};

const std::vector<Pose> poses = {
    {"straight down", {0, 20, 0}, {90, 0, 0}, 5},
    {"over the battlefield", {0, 9.5f, -15.4f}, {60, 0, 0}, 4.8f},
    {"turned and tilted", {3, 12, -6}, {70, 30, 0}, 7.98f},
    {"rolled", {-2, 15, 1}, {80, -20, 15}, 3},
};

TEST(CameraView, GroundPointsComeBackFromTheScreen)
{
    const std::vector<Vector3> ground = {{0, 0, 0}, {3, 0, -2}, {-4.5f, 0, 5}, {7, 0, 7}};
    for (const Pose& pose : poses) {
        CameraView view = CameraView::FromPose(pose.position, Quaternion::Euler(pose.euler), pose.size, 1280, 720);
        for (Vector3 p : ground) {
            Vector3 screen = view.WorldToScreen(p);
            // ScreenToGround knows only the pixel and meets the plane y = 0, while ScreenToWorld
            // uses the depth in screen.z. The points all lie on that plane, so both must return
            // the same one.
            ExpectNear(view.ScreenToGround({screen.x, screen.y}), p, 1e-3f, pose.name);
            ExpectNear(view.ScreenToWorld(screen), p, 1e-3f, pose.name);
        }
    }
}

TEST(CameraView, SizeIsHalfTheHeightAndWidthFollowsTheAspect)
{
    CameraView view = CameraView::FromPose({0, 20, 0}, Quaternion::Euler(90, 0, 0), 5, 1280, 720);
    // Looking down, world +z is screen up and world +x screen right.
    ExpectNear(view.WorldToScreen({0, 0, 0}), {640, 360, 20}, 1e-3f, "centre");
    ExpectNear(view.WorldToScreen({0, 0, 5}), {640, 720, 20}, 1e-3f, "top edge");
    // 5 * 16 / 9 is about 8.89 units, and at 72 pixels each that is 640 to the right of the
    // centre.
    ExpectNear(view.WorldToScreen({5 * 16.0f / 9, 0, 0}), {1280, 360, 20}, 1e-2f, "right edge");
    // 720 pixels show 2 * 5 units.
    EXPECT_FLOAT_EQ(view.PixelsPerUnit(), 72);

    // A tilted camera squeezes the ground along the screen's height only.
    CameraView tilted = CameraView::FromPose({0, 10, -10}, Quaternion::Euler(60, 0, 0), 5, 1280, 720);
    Vector3 a = tilted.WorldToScreen({0, 0, 0}), b = tilted.WorldToScreen({0, 0, 1}), c = tilted.WorldToScreen({1, 0, 0});
    // The ground is seen at 60 degrees, so one unit of it along z covers sin 60 = 0.866 of its
    // length on the screen, about 62 pixels. Along x it keeps its full 72.
    EXPECT_NEAR(b.y - a.y, 72 * 0.866f, 0.05f);
    EXPECT_NEAR(c.x - a.x, 72, 1e-3f);
    EXPECT_GT(b.z, a.z) << "ground farther up the screen is farther from the camera";
}

TEST(CameraView, ANonsenseSizeGivesATinyViewNotADivisionByZero)
{
    // NaN is listed because it fails every comparison, so a guard written as size <= 0 would let
    // it through.
    for (float size : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        CameraView view = CameraView::FromPose({0, 20, 0}, Quaternion::Euler(90, 0, 0), size, 1280, 720);
        Vector3 p = view.WorldToScreen({1, 0, 1});
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << size;
    }
}

TEST(Camera, TheMainCameraIsTheFirstOneStillAliveAndUsesTheScreen)
{
    Runtime runtime(1);
    Camera* first = nullptr;
    Camera* second = nullptr;
    // The function runs again at each LoadScene, so first and second then point to the new cameras
    // and not to those of the scene before.
    runtime.RegisterScene("Cameras", [&](Scene& scene) {
        GameObject& a = scene.CreateObject("A");
        a.transform().localPosition = {0, 20, 0};
        a.transform().localRotation = Quaternion::Euler(90, 0, 0);
        first = &a.AddComponent<Camera>();
        second = &scene.CreateObject("B").AddComponent<Camera>();
    });
    runtime.LoadScene("Cameras");
    EXPECT_EQ(Camera::main(), first);

    // With 400 pixels of height, the 40 pixels per unit expected below mean a half-height of 5,
    // which is the camera's size when none is set.
    Screen::SetSize(800, 400);
    Vector3 screen = first->WorldToScreenPoint({1, 0, 1});
    EXPECT_NEAR(screen.x, 400 + 40, 1e-3f);
    EXPECT_NEAR(screen.y, 200 + 40, 1e-3f);
    ExpectNear(first->ScreenToGround({440, 240}), {1, 0, 1}, 1e-3f, "ground under the pointer");
    ExpectNear(first->ScreenToWorldPoint(screen), {1, 0, 1}, 1e-3f, "world point");
    // The screen's size is shared by the whole process, so it is put back for later tests.
    Screen::SetSize(1280, 720);

    Destroy(first->gameObject());
    // The test lets a frame pass after Destroy before it asks again, so it doesn't settle what
    // main() returns in between.
    runtime.Frame(1.0f / 60);
    EXPECT_EQ(Camera::main(), second);
    runtime.LoadScene("Cameras");
    EXPECT_EQ(Camera::main(), first) << "a reloaded scene's camera is the main one again";
}

}
