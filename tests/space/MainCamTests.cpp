/*
 * Checks how MainCam sizes, moves and shakes the view in a small scene built in code, with a game
 * manager, a tree root, a child ship and the camera. The fixture sets the shared options and the
 * screen first and then loads the scene, and the tests reach the camera through MainCam::instance.
 * A test changes an option, the screen or the game state, calls a camera method and runs frames
 * until the result is due; effects that must be immediate are read with no frame in between.
 * Options, platform and screen size are static state that outlives a test, so they have to be put
 * back afterwards.
 */
#include "space/MainCam.h"
#include "engine/app/WindowSettings.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "options/OptionsManager.h"
#include "space/ChildShip.h"
#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The game camera as the scene authors it, with a game manager and a tree root to scale.
class MainCamTest : public ::testing::Test {
protected:
    // The static options and the screen size are set before LoadScene, so that components already
    // find them when the scene is created.
    void SetUp() override
    {
        DataManager::ResetTest();
        OptionsManager::viewRangeValue = 1;
        OptionsManager::camShakeOn = true;
        Screen::SetSize(1280, 720);
        runtime.RegisterScene("Cam", [this](Scene& scene) {
            scene.CreateObject("GameManager").AddComponent<GameManager>().thisGameState = GameState::inSpace;
            GameObject& tree = scene.CreateObject("UpdateManagerRoot");
            GameObject& ship = scene.CreateObject("ChildShip");
            ship.transform().localPosition = {0, 38, shipZ};
            ship.AddComponent<ChildShip>();
            GameObject& object = scene.CreateObject("MainCam");
            object.transform().localPosition = MainCam::plantPos;
            // The camera stands at the battlefield position and looks at the world's origin, so
            // its rest rotation is tilted and not the identity.
            object.transform().localRotation =
                Quaternion::LookRotation(Vector3::zero() - MainCam::plantPos, Vector3::up());
            object.AddComponent<Camera>();
            MainCam& cam = object.AddComponent<MainCam>();
            // The camera scales this transform; treeScale() reads it back through the same
            // pointer.
            cam.updateManagerRoot = &tree.transform();
        });
        runtime.LoadScene("Cam");
    }
    // Puts the static state back for the next test in the process. The runtime is a member, so the
    // scene is still alive here and goes with the fixture afterwards.
    void TearDown() override
    {
        Application::SetPlatformIsAndroid(false);
        OptionsManager::viewRangeValue = 0;
        OptionsManager::camShakeOn = false;
        Screen::SetSize(1280, 720);
        DataManager::ResetTest();
    }

    MainCam& cam() { return *MainCam::instance; }
    Camera& camera() { return *cam().gameObject().GetComponent<Camera>(); }
    float treeScale() { return cam().updateManagerRoot->localScale.x; }
    // Rounds up and adds one frame, so a transition of this length has surely ended: 0.2 s gives
    // 12 + 1 = 13 frames.
    void Seconds(float seconds) { runtime.RunFrames(static_cast<int>(std::ceil(seconds * 60)) + 1, 1.0f / 60); }

    // The ship flies a little off the camera's plane, so the offset has a depth to measure.
    static constexpr float shipZ = 1.5f;
    // The fixed seed makes a run repeatable. GoogleTest builds a new fixture for each test, so no
    // scene is shared between tests.
    Runtime runtime{5};
};

// The sizes are the camera's own, asked of the camera.
static_assert(std::is_member_function_pointer_v<decltype(&MainCam::plantCamSize)>);
// The address of a static method is a plain function pointer, so the build fails if either size
// stops being a method of the camera object.
static_assert(std::is_member_function_pointer_v<decltype(&MainCam::motherShipCamSize)>);

// One platform with the orthographic sizes expected from plantCamSize() and motherShipCamSize().
struct SizeCase {
    std::string name;
    bool android;
    float battleField;
    float motherShip;
};

// View range 1.2, gun range level 0.
const std::vector<SizeCase> sizeCases = {
    {"desktop", false, 4.8f, 7.98f},
    {"android", true, 4.2f, 6.6f},
};

TEST_F(MainCamTest, SizesOfEachViewOnBothPlatformsAndTheTreeRootFollowsThem)
{
    // Both cases use the same camera, so the sizes have to follow the current platform and view
    // range and must not be fixed at creation.
    for (const SizeCase& c : sizeCases) {
        SCOPED_TRACE(c.name);
        Application::SetPlatformIsAndroid(c.android);
        OptionsManager::viewRangeValue = 1.2f;
        EXPECT_NEAR(cam().plantCamSize(), c.battleField, 1e-4f);
        EXPECT_NEAR(cam().motherShipCamSize(), c.motherShip, 1e-4f);

        cam().ShowBattleField();
        EXPECT_NEAR(treeScale(), c.battleField / MainCam::referenceSize, 1e-4f) << "the root scales at once";
        // The root has its new scale right after the call, but the camera's own size takes
        // sizeSeconds to get there.
        Seconds(MainCam::sizeSeconds);
        EXPECT_NEAR(camera().orthographicSize, c.battleField, 1e-4f);

        cam().TurnToShowMotherShipSize();
        EXPECT_NEAR(treeScale(), c.motherShip / MainCam::referenceSize, 1e-4f);
        Seconds(MainCam::sizeSeconds);
        EXPECT_NEAR(camera().orthographicSize, c.motherShip, 1e-4f);

        cam().UpdateManagerRootBackToNormalScale();
        EXPECT_FLOAT_EQ(treeScale(), 1);
    }
}

TEST_F(MainCamTest, AnUprightPhoneScreenShowsTheWholeCircleMonstersComeFrom)
{
    // The visible half width is the orthographic size times width / height, here 720 / 1280 =
    // 0.5625. A spawn distance of 6.825 would thus need a size of at least about 12.1.
    Screen::SetSize(720, 1280);
    for (bool android : {false, true}) {
        SCOPED_TRACE(android ? "android" : "desktop");
        Application::SetPlatformIsAndroid(android);
        cam().SkipToPlantPos();
        cam().TurnToBattleFieldViewFast();
        runtime.Frame(1.0f / 60);
        // Monsters appear up to 2.5 units (and 5 %) beyond the gun's range, to the left and right.
        const float spawn = (DataManager::gunRangeValueCurrent() + 2.5f) * 1.05f;
        for (float side : {-1.0f, 1.0f}) {
            const Vector3 screen = camera().WorldToScreenPoint({side * spawn, 0, 0});
            EXPECT_GT(screen.x, 0) << side;
            EXPECT_LT(screen.x, Screen::width()) << side;
        }
        // An upright screen may widen the view beyond the plain battlefield size but must not
        // narrow it.
        EXPECT_GE(camera().orthographicSize, cam().plantCamSize());
    }
}

TEST_F(MainCamTest, OnAnUprightScreenTheTreeLeavesTheTopCornersFree)
{
    Screen::SetSize(720, 1280);
    // A frame has to pass after the screen changes shape, before the narrow layout is checked.
    runtime.Frame(1.0f / 60);
    cam().TurnToShowMotherShipSize();
    EXPECT_NEAR(treeScale(), cam().motherShipViewSize() / MainCam::referenceSize * MainCam::narrowTreeShare, 1e-4f);
    cam().UpdateManagerRootBackToNormalScale();
    // On a narrow screen "normal" means 1 * narrowTreeShare, not 1.
    EXPECT_NEAR(treeScale(), MainCam::narrowTreeShare, 1e-4f);
    Screen::SetSize(1280, 720);
    // No camera method is called after this resize: the frame alone has to bring the scale back to
    // 1.
    runtime.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(treeScale(), 1) << "a wide screen again: the arrival's normal scale";
}

TEST_F(MainCamTest, TurningAWideWindowUprightReframesTheSameView)
{
    cam().TurnToBattleFieldViewFast();
    runtime.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(camera().orthographicSize, cam().plantCamSize());
    // The view is not requested again. The camera must notice the new shape itself and take the
    // wider size within one frame, without easing.
    Screen::SetSize(720, 1280);
    runtime.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(camera().orthographicSize, cam().battleFieldViewSize());
    EXPECT_GT(camera().orthographicSize, cam().plantCamSize());
}

TEST_F(MainCamTest, ViewRangeChangeFramesTheBattlefieldOnlyDuringALanding)
{
    const struct {
        GameState state;
        bool battleField;
    } cases[] = {{GameState::inSpace, false}, {GameState::playing, true}, {GameState::gameOver, false}};
    // The expected size alternates 7.98, 4.8, 7.98, so the second and third cases cannot pass on a
    // size left over from the case before.
    OptionsManager::viewRangeValue = 1.2f;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        GameManager::instance->thisGameState = c.state;
        cam().ChangeViewRange();
        Seconds(MainCam::sizeSeconds);
        EXPECT_NEAR(camera().orthographicSize, c.battleField ? 4.8f : 7.98f, 1e-4f);
    }
}

TEST_F(MainCamTest, HitShakesOnlyWithTheOptionOnAndEndsWhereItStarted)
{
    const Quaternion start = cam().transform().localRotation;
    OptionsManager::camShakeOn = false;
    cam().CamShake();
    // Six frames are 0.1 s, the same span in which the second half of the test expects a whole
    // shake to start and end.
    for (int i = 0; i < 6; ++i) {
        runtime.Frame(1.0f / 60);
        EXPECT_EQ(cam().transform().localRotation.eulerAngles(), start.eulerAngles()) << "frame " << i;
    }
    OptionsManager::camShakeOn = true;
    cam().CamShake();
    bool moved = false;
    for (int i = 0; i < 6; ++i) {
        runtime.Frame(1.0f / 60);
        // Collected over the frames, because the swing may pass through the rest position in a
        // single one.
        moved = moved || Quaternion::Angle(cam().transform().localRotation, start) > 0.01f;
    }
    EXPECT_TRUE(moved);
    EXPECT_LT(Quaternion::Angle(cam().transform().localRotation, start), 1e-3f);
}

// If a shake took the already swung rotation as its rest, the error would add up over 200 hits.
// The limit inside the loop catches such a drift, and the exact comparison at the end catches any
// remainder.
TEST_F(MainCamTest, HitsInQuickSuccessionShakeAboutTheRestAndLeaveTheCameraExactlyOnIt)
{
    const Quaternion rest = cam().transform().localRotation;
    // A hit every 2 frames: each shake starts while the one before still swings the camera.
    for (int i = 0; i < 200; ++i) {
        cam().CamShake();
        runtime.RunFrames(2, 1.0f / 60);
        ASSERT_LT(Quaternion::Angle(cam().transform().localRotation, rest), 0.5f) << "hit " << i;
    }
    Seconds(0.2f);
    EXPECT_EQ(cam().transform().localRotation, rest);
}

TEST_F(MainCamTest, FollowsTheShipFromAboveAndJumpsWhenAFlightIsSkipped)
{
    EXPECT_FLOAT_EQ(cam().transform().position().y, 40) << "created at the mother ship's height";
    cam().BeginFellowChildShip();
    EXPECT_EQ(cam().thisCamState, CamState::FellowChildShip);
    // The height above the ship is a set 9 units, not measured: the starting heights 40 and 38
    // differ by only 2. The depth is measured from the ship.
    EXPECT_FLOAT_EQ(cam().offset.y, 9);
    EXPECT_FLOAT_EQ(cam().offset.z, MainCam::plantPos.z - shipZ) << "the depth measured from the ship";
    Transform& ship = ChildShip::instance->transform();
    ship.SetPosition({2, 10, shipZ});
    const Vector3 target = ship.position() + cam().offset;
    const float before = Vector3::Distance(cam().transform().position(), target);
    // A frame as long as the fixed step gives one follow step, which closes followShare of the
    // distance: with a share of 0.1, a distance of 10 would shrink to 9.
    runtime.Frame(Time::fixedDeltaTime());
    EXPECT_NEAR(Vector3::Distance(cam().transform().position(), target), before * (1 - MainCam::followShare), 1e-3f);

    // The skips are checked without running a frame, so they must place the camera exactly and at
    // once.
    cam().SkipToMotherShipPos();
    EXPECT_EQ(cam().transform().position(), MainCam::motherShipPos);
    cam().SkipToPlantPos();
    EXPECT_EQ(cam().transform().position(), MainCam::plantPos);
}

TEST_F(MainCamTest, WithoutAChildShipFollowingLeavesTheCameraWhereItIs)
{
    Destroy(ChildShip::instance->gameObject());
    // Destroy takes effect during the frame, so one has to run before the instance reads as null.
    runtime.Frame(1.0f / 60);
    ASSERT_EQ(ChildShip::instance, nullptr);
    cam().BeginFellowChildShip();
    const Vector3 before = cam().transform().position();
    runtime.RunFrames(10, 1.0f / 60);
    // The state still changes without a ship; only the movement is left out.
    EXPECT_EQ(cam().thisCamState, CamState::FellowChildShip);
    EXPECT_EQ(cam().transform().position(), before);
}

} // namespace

TEST_F(MainCamTest, ReducedMotionStopsTheHitShakeEvenWithTheOptionOn)
{
    const Quaternion start = cam().transform().localRotation;
    OptionsManager::camShakeOn = true;
    WindowSettings::Current().reducedMotion = true;
    cam().CamShake();
    for (int i = 0; i < 6; ++i) {
        runtime.Frame(1.0f / 60);
        EXPECT_EQ(cam().transform().localRotation.eulerAngles(), start.eulerAngles()) << "frame " << i;
    }
    // TearDown does not reset this setting, so the test does. The checks above are EXPECTs, which
    // let the test run on to this line even when one fails.
    WindowSettings::Current().reducedMotion = false;
}
