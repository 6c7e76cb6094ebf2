/*
 * Steps tweens through a Runtime and checks what they have written into transforms, components and
 * callbacks after an exact number of frames. A test starts its tweens first and then runs frames
 * of 0.02 s, so the elapsed time is the frame count times 0.02 and the expected values can be
 * worked out by hand. End values are compared exactly, because a tween that only comes close would
 * leave objects slightly off. Easing curves and the rich text helpers are called directly, without
 * a runtime. Many callbacks and readers capture test locals by reference, so those locals must
 * outlive the frames that use them.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"
#include "engine/core/Time.h"
#include "engine/timing/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float frame = 0.02f; // 25 frames make the 0.5 s of the tweens below

// Each test gets its own fixture object and with it a new runtime and scene, so a tween still
// running at the end of one test cannot touch the objects of the next.
class TweenTest : public ::testing::Test {
protected:
    // A frame of zero length takes the runtime through one update before the test creates
    // anything, without adding to the time the tests count.
    void SetUp() override { runtime.Frame(0); }
    GameObject& Make(const char* name, Transform* parent = nullptr) { return runtime.scene().CreateObject(name, parent); }
    Runtime runtime{5};
};

// One tween of each kind: how to start it, how to read what it drives, and where it must end.
struct Kind {
    // Goes into the failure message, since the checks run in a loop and would otherwise not tell
    // which kind failed.
    std::string name;
    // Called after frame 24 and again after frame 25, so it must read the live object and not a
    // value copied at the start.
    std::function<std::vector<float>()> read;
    // Must have the length and order of what read returns, as the two vectors are compared whole.
    std::vector<float> end;
};

// These overloads flatten each type to plain floats so that one comparison serves every kind.
// Comparing the vectors compares float by float with no tolerance.
std::vector<float> Floats(Vector3 v)
{
    return {v.x, v.y, v.z};
}

std::vector<float> Floats(Color c)
{
    return {c.r, c.g, c.b, c.a};
}

std::vector<float> Floats(Quaternion q)
{
    return {q.x, q.y, q.z, q.w};
}

// All tweens last 0.5 s and run side by side. After 24 frames (0.48 s) no kind may have reached
// its end, and frame 25 must put each one exactly on it. The first check matters because a tween
// that jumped to its end at once would pass the second.
TEST_F(TweenTest, EveryKindLandsExactlyOnItsEndValueAtTheEnd)
{
    std::vector<Kind> kinds;
    // Sets the start position before the caller creates its tween, so the tween has a known place
    // to start from.
    auto transformOf = [&](const char* name, Vector3 position, Transform* parent = nullptr) -> Transform& {
        Transform& t = Make(name, parent).transform();
        t.localPosition = position;
        return t;
    };
    // The holder is both moved and turned, so local and world values of its children differ. A
    // local tween that wrote world values, or the reverse, would miss its end.
    Transform& holder = transformOf("holder", {5, 0, 0});
    holder.localRotation = Quaternion::Euler(0, 30, 0);

    Transform& mover = transformOf("mover", {0, 0, 0});
    Tweens::Move(mover, {1, 2, 3}, 0.5f);
    kinds.push_back({"Move", [&] { return Floats(mover.position()); }, {1, 2, 3}});
    Transform& localMover = transformOf("localMover", {0, 0, 0}, &holder);
    Tweens::LocalMove(localMover, {1, -1, 2}, 0.5f);
    kinds.push_back({"LocalMove", [&] { return Floats(localMover.localPosition); }, {1, -1, 2}});

    using AxisTween = TweenRef (*)(Transform&, float, float);
    struct Axis {
        const char* name;
        AxisTween tween;
        bool local;
        Vector3 end;
    };
    // Every row starts at (1, 2, 3) and drives one axis to 7. The other two numbers in the end
    // value are the start values, so a tween that disturbs a neighbouring axis fails.
    const Axis axes[] = {
        {"MoveX", &Tweens::MoveX, false, {7, 2, 3}},           {"MoveY", &Tweens::MoveY, false, {1, 7, 3}},
        {"MoveZ", &Tweens::MoveZ, false, {1, 2, 7}},           {"LocalMoveX", &Tweens::LocalMoveX, true, {7, 2, 3}},
        {"LocalMoveY", &Tweens::LocalMoveY, true, {1, 7, 3}}, {"LocalMoveZ", &Tweens::LocalMoveZ, true, {1, 2, 7}},
    };
    for (const Axis& a : axes) {
        Transform& t = transformOf(a.name, {1, 2, 3}, a.local ? &holder : nullptr);
        a.tween(t, 7, 0.5f);
        // Copied into the lambda by value because this local is gone after the loop pass, while
        // the lambda runs later. The reference t is fine to capture, as its transform belongs to
        // the scene.
        bool local = a.local;
        kinds.push_back({a.name, [&t, local] { return Floats(local ? t.localPosition : t.position()); }, Floats(a.end)});
    }

    Transform& grower = transformOf("grower", {});
    Tweens::Scale(grower, {2, 3, 4}, 0.5f);
    kinds.push_back({"Scale", [&] { return Floats(grower.localScale); }, {2, 3, 4}});
    Transform& hider = transformOf("hider", {});
    // The overload with a single number must drive all three axes, hence three zeros in the end
    // value.
    Tweens::Scale(hider, 0.0f, 0.5f);
    kinds.push_back({"Scale uniform", [&] { return Floats(hider.localScale); }, {0, 0, 0}});
    Transform& turner = transformOf("turner", {});
    // A start tilt about z, which the end rotation does not have, shows that the tween goes to the
    // given rotation instead of adding to the current one.
    turner.localRotation = Quaternion::Euler(0, 0, 20);
    Tweens::Rotate(turner, {0, 90, 0}, 0.5f);
    kinds.push_back({"Rotate", [&] { return Floats(turner.localRotation); }, Floats(Quaternion::Euler(0, 90, 0))});
    Transform& localTurner = transformOf("localTurner", {}, &holder);
    Tweens::LocalRotate(localTurner, {90, 0, 0}, 0.5f);
    kinds.push_back({"LocalRotate", [&] { return Floats(localTurner.localRotation); }, Floats(Quaternion::Euler(90, 0, 0))});

    // The alpha of 0.5 makes sure the colour tweens drive alpha too, not just red, green and blue.
    const Color red{1, 0, 0, 0.5f};
    const Color tint{0.2f, 0.4f, 0.6f, 1};
    auto& sprite = Make("sprite").AddComponent<SpriteRenderer>();
    auto& spriteFade = Make("spriteFade").AddComponent<SpriteRenderer>();
    auto& image = Make("image").AddComponent<Image>();
    auto& imageFade = Make("imageFade").AddComponent<Image>();
    auto& text = Make("text").AddComponent<Text>();
    auto& textFade = Make("textFade").AddComponent<Text>();
    auto& label = Make("label").AddComponent<TextMesh>();
    auto& labelFade = Make("labelFade").AddComponent<TextMesh>();
    // The fade targets get a colour with three different channels, so the check against the tint
    // at alpha 0 notices a fade that alters anything but alpha.
    spriteFade.color = imageFade.color = textFade.color = labelFade.color = tint;
    Tweens::Color(sprite, red, 0.5f);
    Tweens::Color(image, red, 0.5f);
    Tweens::Color(text, red, 0.5f);
    Tweens::Color(label, red, 0.5f);
    Tweens::Fade(spriteFade, 0, 0.5f);
    Tweens::Fade(imageFade, 0, 0.5f);
    Tweens::Fade(textFade, 0, 0.5f);
    Tweens::Fade(labelFade, 0, 0.5f);
    kinds.push_back({"Color sprite", [&] { return Floats(sprite.color); }, Floats(red)});
    kinds.push_back({"Color image", [&] { return Floats(image.color); }, Floats(red)});
    kinds.push_back({"Color text", [&] { return Floats(text.color); }, Floats(red)});
    kinds.push_back({"Color text mesh", [&] { return Floats(label.color); }, Floats(red)});
    kinds.push_back({"Fade sprite", [&] { return Floats(spriteFade.color); }, Floats(tint.WithAlpha(0))});
    kinds.push_back({"Fade image", [&] { return Floats(imageFade.color); }, Floats(tint.WithAlpha(0))});
    kinds.push_back({"Fade text", [&] { return Floats(textFade.color); }, Floats(tint.WithAlpha(0))});
    kinds.push_back({"Fade text mesh", [&] { return Floats(labelFade.color); }, Floats(tint.WithAlpha(0))});

    auto& line = Make("line").AddComponent<LineRenderer>();
    Tweens::LineColor(line, red, Color::Clear(), 0.5f);
    // Both line ends are read into one list of eight floats, start colour first, because one tween
    // drives the two together.
    kinds.push_back({"LineColor", [&] {
                         std::vector<float> v = Floats(line.startColor);
                         for (float f : Floats(line.endColor))
                             v.push_back(f);
                         return v;
                     },
                     {1, 0, 0, 0.5f, 0, 0, 0, 0}});
    auto& camera = Make("camera").AddComponent<Camera>();
    camera.orthographicSize = 5;
    // Neither 8.3 nor the 0.2, 0.3 and 10.7 below is exact in a float. Interpolating as start plus
    // difference can then round to a neighbouring value, which the exact comparison would catch.
    Tweens::OrthoSize(camera, 8.3f, 0.5f);
    kinds.push_back({"OrthoSize", [&] { return std::vector<float>{camera.orthographicSize}; }, {8.3f}});
    auto& music = Make("music").AddComponent<AudioSource>();
    Tweens::Volume(music, 0.2f, 0.5f);
    kinds.push_back({"Volume", [&] { return std::vector<float>{music.volume}; }, {0.2f}});
    float value = 0;
    // The sprite serves as the owner the tween is tied to; the number itself goes only to the
    // callback. The sprite already has a colour tween, so one component carries two at once.
    Tweens::Value(sprite, 0.3f, 10.7f, 0.5f, [&](float v) { value = v; });
    kinds.push_back({"Value", [&] { return std::vector<float>{value}; }, {10.7f}});

    runtime.RunFrames(24, frame);
    for (const Kind& k : kinds)
        EXPECT_NE(k.read(), k.end) << k.name << " got there before its time";
    runtime.Frame(frame);
    for (const Kind& k : kinds)
        EXPECT_EQ(k.read(), k.end) << k.name;
}

// After 12 of 25 frames the progress is 0.24 / 0.5 = 0.48. Ease-out quad gives 1 - (1 - 0.48)^2 =
// 0.7296, so the tween with no ease set must read 7.296 and the linear one 4.8.
TEST_F(TweenTest, DefaultEasingIsEaseOutQuadOnScaledTime)
{
    GameObject& owner = Make("owner");
    Component& c = owner.AddComponent<SpriteRenderer>();
    float eased = 0, linear = 0;
    Tweens::Value(c, 0, 10, 0.5f, [&](float v) { eased = v; });
    Tweens::Value(c, 0, 10, 0.5f, [&](float v) { linear = v; }).SetEase(Ease::Linear);
    runtime.RunFrames(12, frame); // t = 0.48
    EXPECT_NEAR(eased, 10 * (1 - 0.52f * 0.52f), 1e-3f);
    EXPECT_NEAR(linear, 4.8f, 1e-3f);
    // The 30 paused frames add up to 0.6 s, more than the 0.26 s still to run, so a tween that
    // ignored the time scale would have finished at 10.
    Time::SetTimeScale(0);
    runtime.RunFrames(30, frame);
    EXPECT_NEAR(linear, 4.8f, 1e-3f) << "scaled tweens wait while the game is paused";
}

// Two tweens of equal length run under time scale 0 and then 4, one on unscaled and one on scaled
// time, so each acts as the control for the other.
TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused)
{
    Transform& panel = Make("panel").transform();
    Transform& monster = Make("monster").transform();
    Time::SetTimeScale(0);
    Tweens::Scale(panel, 2.0f, 0.5f).SetUpdate(true);
    Tweens::Move(monster, {5, 0, 0}, 0.5f);
    runtime.RunFrames(25, frame);
    EXPECT_EQ(panel.localScale, (Vector3{2, 2, 2}));
    EXPECT_EQ(monster.position(), Vector3::zero());
    // The monster still has its whole 0.5 s to go. At scale 4 a frame is worth 0.08 s, so it
    // arrives on the seventh frame, while the panel's new tween still needs all 25.
    Time::SetTimeScale(4);
    Tweens::Scale(panel, 1.0f, 0.5f).SetUpdate(true);
    runtime.RunFrames(24, frame);
    EXPECT_NE(panel.localScale, Vector3::one()) << "unscaled tweens ignore a fast game too";
    EXPECT_EQ(monster.position(), (Vector3{5, 0, 0})) << "the scaled one ran four times as fast";
    runtime.Frame(frame);
    EXPECT_EQ(panel.localScale, Vector3::one());
}

// The delay of 0.2 s takes 10 frames and the move another 25, so the end falls on frame 35 and not
// on frame 25.
TEST_F(TweenTest, DelayWaitsOnTheTweensOwnClock)
{
    Transform& t = Make("coin").transform();
    int done = 0;
    Tweens::MoveY(t, 1, 0.5f).SetDelay(0.2f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    runtime.RunFrames(10, frame);
    EXPECT_EQ(t.position().y, 0);
    runtime.RunFrames(5, frame);
    // Five frames after the delay the progress is 0.1 / 0.5 = 0.2. A tween that counted the delay
    // as progress would already stand at 0.6.
    EXPECT_NEAR(t.position().y, 0.2f, 1e-4f);
    // Brings the total to 34 frames or 0.68 s, one frame short of the 0.7 s that delay and
    // duration make together.
    runtime.RunFrames(19, frame);
    EXPECT_EQ(done, 0);
    runtime.Frame(frame);
    EXPECT_EQ(t.position().y, 1);
    EXPECT_EQ(done, 1);
}

// The tween ends after 5 frames but 50 are run, so a callback that fired on every frame after the
// end would be counted many times.
TEST_F(TweenTest, CompletionRunsOnceAndEndsTheTween)
{
    Transform& t = Make("node").transform();
    int done = 0;
    TweenRef ref = Tweens::Scale(t, 3.0f, 0.1f).OnComplete([&] { ++done; });
    EXPECT_TRUE(ref.IsActive());
    runtime.RunFrames(50, frame);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ref.IsActive());
    // The handle outlives its tween, and the calls made through it must do nothing. Were the new
    // callback accepted, the completing kill would raise done from 1 to 11.
    ref.SetEase(Ease::OutBack).OnComplete([&] { done += 10; }).Kill(true);
    EXPECT_EQ(done, 1) << "a finished tween ignores everything";

    Tweens::Scale(t, 1.0f, 0).OnComplete([&] { ++done; });
    runtime.Frame(frame);
    EXPECT_EQ(t.localScale, Vector3::one()) << "a zero duration ends at the first step";
    EXPECT_EQ(done, 2);
}

// Covers a tween on the transform, one on a component and one that only calls a function, all on
// the same object. Destroying that object must end them without running their completion
// callbacks.
TEST_F(TweenTest, TweensDieSilentlyWithTheirTarget)
{
    GameObject& bullet = Make("bullet");
    GameObject& other = Make("other");
    int done = 0, calls = 0;
    TweenRef move = Tweens::Move(bullet.transform(), {0, 0, 10}, 0.5f).OnComplete([&] { ++done; });
    auto& sprite = bullet.AddComponent<SpriteRenderer>();
    TweenRef fade = Tweens::Fade(sprite, 0, 0.5f).OnComplete([&] { ++done; });
    Tweens::Value(sprite, 0, 1, 0.5f, [&](float) { ++calls; });
    // A tween on another object shows that only those of the destroyed target are dropped.
    TweenRef survivor = Tweens::MoveX(other.transform(), 3, 0.5f);
    runtime.RunFrames(5, frame);
    Destroy(bullet);
    runtime.Frame(frame);
    // Taken after the frame that removes the bullet, so the test leaves open whether the callback
    // still runs in that frame. From here on the count must not change.
    int callsAtRemoval = calls;
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(survivor.IsActive());
    runtime.RunFrames(30, frame);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(calls, callsAtRemoval);
    EXPECT_EQ(other.transform().position().x, 3);
}

// A plain kill leaves the object where it is and skips the completion callback. A completing kill
// moves it to the end value and runs the callback before Kill returns, as no frame passes before
// the checks.
TEST_F(TweenTest, KillStopsWhereItIsOrCompletes)
{
    GameObject& a = Make("a");
    GameObject& b = Make("b");
    int doneA = 0, doneB = 0;
    Tweens::MoveX(a.transform(), 10, 0.5f).OnComplete([&] { ++doneA; });
    Tweens::Scale(a.transform(), 2.0f, 0.5f);
    Tweens::MoveX(b.transform(), 10, 0.5f).OnComplete([&] { ++doneB; });
    runtime.RunFrames(5, frame);
    float xa = a.transform().position().x;
    // The result is the number of tweens ended on any part of the object: a has two, a move and a
    // scale, while b has one.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_EQ(Tweens::Kill(b, true), 1);
    EXPECT_EQ(b.transform().position().x, 10);
    EXPECT_EQ(doneB, 1);
    runtime.RunFrames(30, frame);
    EXPECT_EQ(a.transform().position().x, xa);
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(doneB, 1);
    // Killed tweens are no longer counted, so a second kill finds nothing.
    EXPECT_EQ(Tweens::Kill(a), 0);
}

// Callbacks run while the tweens are being stepped, and here they both end and add tweens at that
// moment. Each move starts the next one from its own completion, so the order list shows that none
// was lost or run twice.
TEST_F(TweenTest, CompletionCallbacksMayStartAndKillTweens)
{
    Transform& coin = Make("coin").transform();
    Transform& other = Make("other").transform();
    std::vector<std::string> order;
    TweenRef spin = Tweens::Rotate(other, {0, 90, 0}, 2.0f);
    Tweens::MoveX(coin, 1, 0.1f).OnComplete([&] {
        order.push_back("first");
        spin.Kill();
        // Has to come before the next move is started, because it ends whatever runs on the coin
        // and would take the new tween with it.
        Tweens::Kill(coin.gameObject()); // its own tween is already over: harmless
        Tweens::MoveX(coin, 2, 0.1f).OnComplete([&] {
            order.push_back("second");
            Tweens::MoveX(coin, 3, 0.1f).OnComplete([&] { order.push_back("third"); });
        });
    });
    // Three moves of 0.1 s need 15 frames; the rest is slack for a tween that starts stepping one
    // frame after its creation.
    runtime.RunFrames(30, frame);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(coin.position().x, 3);
    EXPECT_FALSE(spin.IsActive());
    EXPECT_GT(other.eulerAngles().y, 0);
    // The turn was killed about 0.1 s into its 2 s. Eased progress is then 1 - 0.95^2 = 0.0975, or
    // about 8.8 degrees of 90. Left running for all 30 frames it would be near 46 degrees.
    EXPECT_LT(other.eulerAngles().y, 20) << "stopped where it was when the first move ended";
}

// Compares a tween of two passes, the second one backwards, with one that repeats without end.
// Both are linear, so they mirror each other during the second pass.
TEST_F(TweenTest, LoopsRepeatAndYoyoComesBack)
{
    Component& owner = Make("owner").AddComponent<SpriteRenderer>();
    // Neither tween produces -1, so a callback that never ran cannot be mistaken for a value of 0.
    float yoyo = -1, repeat = -1;
    int yoyoDone = 0;
    Tweens::Value(owner, 0, 10, 0.5f, [&](float v) { yoyo = v; }).SetEase(Ease::Linear).SetLoops(2, true).OnComplete([&] {
        ++yoyoDone;
    });
    TweenRef forever = Tweens::Value(owner, 0, 10, 0.5f, [&](float v) { repeat = v; }).SetEase(Ease::Linear).SetLoops(-1);
    runtime.RunFrames(25, frame);
    EXPECT_NEAR(yoyo, 10, 1e-3f);
    // Frame 37 is 12 frames into the second pass, a progress of 0.48. The returning tween reads 10
    // - 4.8 = 5.2 and the repeating one 4.8.
    runtime.RunFrames(12, frame);
    EXPECT_NEAR(yoyo, 5.2f, 1e-3f) << "going back";
    EXPECT_NEAR(repeat, 4.8f, 1e-3f) << "starting over";
    // Frame 50 ends the second pass. The value must be exactly 0, the start, and the completion
    // callback must have run once for the whole tween, not once per pass.
    runtime.RunFrames(13, frame);
    EXPECT_EQ(yoyo, 0);
    EXPECT_EQ(yoyoDone, 1);
    // Another 10 s or 20 passes: a loop count of -1 never completes by itself, so only the kill
    // below ends it.
    runtime.RunFrames(500, frame);
    EXPECT_TRUE(forever.IsActive());
    forever.Kill();
    EXPECT_FALSE(forever.IsActive());
}

// Tweens are stepped even if their object is inactive, so a panel hidden halfway still ends at its
// final scale.
TEST_F(TweenTest, TweensOnAHiddenObjectKeepRunning)
{
    GameObject& panel = Make("panel");
    Tweens::Scale(panel.transform(), 0.0f, 0.5f);
    panel.SetActive(false);
    runtime.RunFrames(25, frame);
    EXPECT_EQ(panel.transform().localScale, Vector3::zero());
}

// The load asked for here is carried out by the next frame, which removes the old scene with its
// objects. After that t must not be used, but the handle may still be asked and answers that its
// tween is over.
TEST_F(TweenTest, SceneReloadDropsEveryTween)
{
    runtime.RegisterScene("Main", [](Scene& s) { s.CreateObject("fresh"); });
    Transform& t = Make("old").transform();
    TweenRef ref = Tweens::MoveX(t, 5, 1);
    runtime.RequestLoadScene("Main");
    runtime.Frame(frame);
    EXPECT_FALSE(ref.IsActive());
    EXPECT_EQ(runtime.scene().tweens().ActiveCount(), 0u);
}

// Records how far the rotation is from its start in each of the first 24 frames, then expects
// frame 25 to restore the start exactly.
TEST_F(TweenTest, RotationShakeSwingsFadesAndReturnsToTheStart)
{
    Transform& control = Make("speedControl").transform();
    const Quaternion start = Quaternion::Euler(0, 0, 10);
    control.localRotation = start;
    Tweens::ShakeRotation(control, 0.5f, {0, 0, 60}, 20, 60, true);
    std::vector<float> angles;
    for (int i = 0; i < 24; ++i) {
        runtime.Frame(frame);
        angles.push_back(Quaternion::Angle(control.localRotation, start));
        // The turn away from the start is applied to the x axis. A turn about z keeps that vector
        // in the xy plane, so any z part would mean the shake leaked into another axis.
        Vector3 axis = (control.localRotation * start.Inverse()) * Vector3::right();
        EXPECT_NEAR(axis.z, 0, 1e-3f) << "a shake about z stays about z";
    }
    runtime.Frame(frame);
    EXPECT_EQ(control.localRotation, start);
    // The widest swing of the first ten frames is set against the widest of the last five. Single
    // frames would not do, since a swing also passes through zero.
    float early = *std::max_element(angles.begin(), angles.begin() + 10);
    float late = *std::max_element(angles.end() - 5, angles.end());
    EXPECT_GT(early, 15);
    EXPECT_LE(early, 60.5f);
    EXPECT_LT(late, early / 2) << "the swings fade out";
}

// Passing the rest rotation explicitly is what this checks. If each shake took the current, tilted
// rotation as its rest, the errors would add up over 200 shakes and the camera would not come
// back.
TEST_F(TweenTest, ShakesAboutARestStartedWhileOthersSwingAllEndExactlyOnIt)
{
    // A shake every 2 frames, each lasting 5 frames: every one but the first starts tilted.
    Transform& camera = Make("camera").transform();
    const Quaternion rest = Quaternion::Euler(30, 0, 0);
    camera.localRotation = rest;
    float widest = 0;
    for (int i = 0; i < 200; ++i) {
        Tweens::ShakeRotation(camera, rest, 0.1f, Vector3::one() * 5, 40, 25, true);
        runtime.RunFrames(2, frame);
        widest = std::max(widest, Quaternion::Angle(camera.localRotation, rest));
    }
    EXPECT_GT(widest, 1);
    // Three axes at full strength at once give a length of 5 * sqrt(3), about 8.66 degrees.
    // Overlapping shakes must stay within that too, so their swings may not add up.
    EXPECT_LE(widest, 5 * std::sqrt(3.0f) + 0.01f) << "no swing goes beyond the strength on any axis";
    // The last shake has run 2 of its 5 frames, so these frames are enough to finish it.
    runtime.RunFrames(5, frame);
    EXPECT_EQ(camera.localRotation, rest);
}

struct EaseCase {
    Ease ease;
    float t;
    float value;
};

// The ends are checked exactly, for inputs outside 0 to 1 as well, which must be held at the
// nearer end. Points in between are checked with a tolerance, for example InOutCubic at 0.25 is 4
// * 0.25^3 = 0.0625.
TEST(EaseValue, CurvesStartAtZeroEndAtOneAndPassTheirKnownPoints)
{
    const Ease all[] = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                        Ease::OutCubic,  Ease::InOutCubic, Ease::InSine, Ease::OutSine,   Ease::InOutSine,
                        Ease::InBack,    Ease::OutBack,   Ease::InOutBack, Ease::OutElastic, Ease::OutBounce};
    for (Ease e : all) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(EaseValue(e, 0), 0);
        EXPECT_EQ(EaseValue(e, 1), 1);
        EXPECT_EQ(EaseValue(e, -0.5f), 0);
        EXPECT_EQ(EaseValue(e, 1.5f), 1);
    }
    const EaseCase points[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const EaseCase& p : points)
        EXPECT_NEAR(EaseValue(p.ease, p.t), p.value, 1e-5f) << static_cast<int>(p.ease) << " at " << p.t;
    // The back and elastic curves leave the range 0 to 1 on their way, so code that uses an eased
    // value must not rely on it staying inside.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0) << "InBack pulls back first";
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1) << "OutBack overshoots";
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.15f), 1) << "OutElastic overshoots";
}

struct RevealCase {
    // The text is UTF-8 and may hold tags; visible counts shown characters, not bytes, and tags
    // count as none.
    const char* text;
    int visible;
    const char* shown;
};

// The cut text must close each tag it has opened, innermost first, and leave out a tag that opens
// right after the cut: one character of a<color=#ff0000>bc gives just a. Something that is no
// known tag, such as <x> or a lone <, is ordinary text and counts by character. A closing tag
// without an opening one is dropped.
TEST(Typewriter, RevealsCharactersWithoutCuttingTags)
{
    const RevealCase cases[] = {
        {"hello", 0, ""},
        {"hello", 3, "hel"},
        {"hello", 9, "hello"},
        {"a<color=#ff0000>bc</color>d", 1, "a"},
        {"a<color=#ff0000>bc</color>d", 2, "a<color=#ff0000>b</color>"},
        {"a<color=#ff0000>bc</color>d", 3, "a<color=#ff0000>bc</color>"},
        {"a<color=#ff0000>bc</color>d", 4, "a<color=#ff0000>bc</color>d"},
        {"<b>x<color=#00ff00>yz</color></b>!", 2, "<b>x<color=#00ff00>y</color></b>"},
        {"<b>x<color=#00ff00>yz</color></b>!", 1, "<b>x</b>"},
        {"击败<color=#ff0000>怪物</color>获得金币", 2, "击败"},
        {"击败<color=#ff0000>怪物</color>获得金币", 3, "击败<color=#ff0000>怪</color>"},
        {"击败<color=#ff0000>怪物</color>获得金币", 5, "击败<color=#ff0000>怪物</color>获"},
        {"<size=40>大</size>字", 1, "<size=40>大</size>"},
        {"3 < 5 <b>ok</b>", 3, "3 <"},
        {"3 < 5 <b>ok</b>", 7, "3 < 5 <b>o</b>"},
        {"<x>y", 2, "<x"},
        {"a</b>b", 2, "ab"},
        {"<color=#ff0000>未闭合", 1, "<color=#ff0000>未</color>"},
    };
    for (const RevealCase& c : cases)
        EXPECT_EQ(Tweens::RevealRichText(c.text, c.visible), c.shown) << c.text << " with " << c.visible;
    EXPECT_EQ(Tweens::VisibleLength("击败<color=#ff0000>怪物</color>获得金币"), 8);
    EXPECT_EQ(Tweens::VisibleLength("3 < 5 <b>ok</b>"), 8);
    EXPECT_EQ(Tweens::VisibleLength("<x>y"), 4);
    // The lead byte E5 announces three bytes but only two are there. The count must not read past
    // the end, nor come out as 0.
    EXPECT_EQ(Tweens::VisibleLength(std::string("\xE5\x87", 2)), 1) << "a cut-off character still counts once";
}

// Every opened tag is closed again, in order, and no UTF-8 character is cut.
bool WellFormed(const std::string& s)
{
    // A stack of the tags still open. A closing tag has to match the top one, so crossed tags
    // fail, and anything left at the end means a tag was not closed.
    std::vector<std::string> open;
    for (size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0xC0) {
            // The lead byte tells how many bytes follow: 3 from F0 up, 2 from E0, otherwise 1.
            // Each of them must exist and have 10 as its top bits.
            size_t n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
            for (size_t k = 1; k <= n; ++k) {
                if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                    return false;
            }
        }
        if (s.compare(i, 2, "</") == 0) {
            size_t end = s.find('>', i);
            if (open.empty() || s.substr(i + 2, end - i - 2) != open.back())
                return false;
            // Both comparisons stop at the end of the string, so they are valid near its last
            // byte.
            open.pop_back();
        } else if (s.compare(i, 3, "<b>") == 0 || s.compare(i, 7, "<color=") == 0) {
            open.push_back(s[i + 1] == 'b' ? "b" : "color");
        }
    }
    return open.empty();
}

// The text has ten visible characters, spread over 50 frames. On every frame before the last it
// must be well formed and not shorter than before; equal is allowed, since a new character comes
// only about every fifth frame.
TEST_F(TweenTest, TypewriterShowsAGrowingBalancedTextAndEndsOnTheFullText)
{
    Text& bubble = Make("bubble").AddComponent<Text>();
    bubble.text = "old text";
    const std::string full = "<b>指挥官</b>，<color=#ffd700>金币</color>已到账！";
    Tweens::Typewriter(bubble, full, 1.0f).SetUpdate(true);
    // The old text has to go in the call itself, before any frame runs, or it would be visible for
    // one more frame.
    EXPECT_EQ(bubble.text, "");
    Time::SetTimeScale(0);
    int shown = 0;
    for (int i = 0; i < 49; ++i) {
        runtime.Frame(frame);
        EXPECT_TRUE(WellFormed(bubble.text)) << bubble.text;
        int now = Tweens::VisibleLength(bubble.text);
        EXPECT_GE(now, shown);
        shown = now;
    }
    EXPECT_LT(shown, Tweens::VisibleLength(full));
    // Together with the check above this leaves exactly 9 of 10 characters after 49 frames.
    EXPECT_GT(shown, 8);
    runtime.Frame(frame);
    EXPECT_EQ(bubble.text, full);
}

// The share is the part of the text visible from the start, and only the remainder is spread over
// the duration. Shares below 0 and NaN act as 0, those above 1 as 1.
TEST_F(TweenTest, ATypewriterWithAShownShareStartsThereAndRevealsTheRestOverItsDuration)
{
    struct Case {
        float share;
        int shownAtOnce; // of the ten characters
        int shownLater;  // after 64 % of the duration
    };
    // After 16 of 25 frames the progress is 0.64. With a share of 0.25, 2.5 characters round down
    // to 2 at once, and 0.25 + 0.75 * 0.64 = 0.73 gives 7 later.
    const Case cases[] = {{0, 0, 6},  {0.25f, 2, 7}, {0.5f, 5, 8},           {1, 10, 10},
                          {-3, 0, 6}, {7, 10, 10},   {std::nanf(""), 0, 6}};
    const std::string full = "<b>abcde</b>fghij";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        Text& bubble = Make("bubble").AddComponent<Text>();
        bubble.text = "old text";
        Tweens::Typewriter(bubble, full, 0.5f, c.share).SetUpdate(true);
        EXPECT_EQ(bubble.text, c.shownAtOnce == 10 ? full : Tweens::RevealRichText(full, c.shownAtOnce));
        if (c.shownAtOnce == 0) {
            EXPECT_EQ(bubble.text, "");
        }
        runtime.RunFrames(16, frame);
        EXPECT_EQ(Tweens::VisibleLength(bubble.text), c.shownLater);
        // Makes 26 frames in all, one more than the duration needs.
        runtime.RunFrames(10, frame);
        EXPECT_EQ(bubble.text, full);
    }
}

}
