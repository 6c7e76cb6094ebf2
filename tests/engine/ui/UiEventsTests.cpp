/*
 * Drives the pointer over small scenes built for each test and checks who receives it, both as
 * direct raycast answers and as the events that arrive. The builder passed to the rig creates the
 * scene, then presses, moves and releases feed the input, and the probes append what their objects
 * receive to one shared log. Comparing the whole log also catches events that are out of order,
 * doubled or sent to the wrong object. Interface elements are tested first; the later tests put
 * click areas into the world under a camera. Pointers taken in a builder are valid only until
 * their object is destroyed or another scene is loaded.
 */
#include "engine/ui/UiEvents.h"

#include "engine/render/Camera.h"
#include "engine/ui/ClickArea2D.h"
#include "engine/ui/PointerListener.h"
#include "engine/text/Text.h"
#include "UiTestRig.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Kept outside the fixture because the probes live in the scene and have no access to the test
// object. It therefore survives from test to test and must be cleared before each one.
std::vector<std::string> events;

// Records the pointer events it receives as "<object>.<Event>".
class PointerProbe : public ComponentOf<PointerProbe>, public PointerListener {
public:
    void OnPointerEnter() override { Record("Enter"); }
    void OnPointerExit() override { Record("Exit"); }
    void OnPointerDown() override { Record("Down"); }
    void OnPointerUp() override { Record("Up"); }
    void OnPointerClick() override { Record("Click"); }

private:
    // The object's name goes in front, so one log can show the order of events across several
    // objects.
    void Record(const char* event) { events.push_back(gameObject().name + "." + event); }
};

// Records the world clicks its object receives.
class MouseProbe : public ComponentOf<MouseProbe> {
public:
    void OnMouseDown() override { events.push_back(gameObject().name + ".MouseDown"); }
    void OnMouseUp() override { events.push_back(gameObject().name + ".MouseUp"); }
};

// The image makes the rectangle visible to the raycast, and the probe makes it a receiver of
// pointer events.
GameObject& AddProbed(Scene& s, GameObject& parent, const std::string& name, Vector2 centre, Vector2 size)
{
    GameObject& box = UiTestRig::AddImage(s, parent, name, centre, size);
    box.AddComponent<PointerProbe>();
    return box;
}

class UiEventsTest : public ::testing::Test {
protected:
    // Also empties what an earlier test left behind, since the log outlives the fixture.
    void SetUp() override { events.clear(); }
    UiTestRig rig;
};

// The button covers x 540 to 740 and y 320 to 400. The click comes with the release, and moving on
// afterwards must not repeat it. The second click lands near the opposite corner, so the area is
// tested on both sides of its centre.
TEST_F(UiEventsTest, ClickOnButtonInvokesOnClickOncePerClick)
{
    int clicks = 0;
    rig.Load([&](Scene& s) { UiTestRig::AddButton(s, UiTestRig::AddCanvas(s), "ok", {640, 360}, {200, 80}, clicks); });
    rig.Press({700, 380});
    EXPECT_EQ(clicks, 0) << "a press alone is not a click";
    rig.Release({700, 380});
    EXPECT_EQ(clicks, 1);
    rig.MoveTo({710, 370});
    rig.Frame();
    EXPECT_EQ(clicks, 1);
    rig.Click({560, 330});
    EXPECT_EQ(clicks, 2);
}

// Press and release are written straight to Input, so both are waiting when the single frame runs.
// Code that looked only at whether the button is held at that moment would miss the tap.
TEST_F(UiEventsTest, ATapWithPressAndReleaseInOneFrameClicks)
{
    int clicks = 0;
    rig.Load([&](Scene& s) { UiTestRig::AddButton(s, UiTestRig::AddCanvas(s), "ok", {640, 360}, {200, 80}, clicks); });
    Input::MovePointer({640, 360});
    Input::PressButton(0);
    Input::ReleaseButton(0);
    rig.Frame();
    EXPECT_EQ(clicks, 1);
}

// A click needs press and release on the same element. The right button is entered but gets
// neither down, up nor click, although the pointer is over it at the release.
TEST_F(UiEventsTest, PressOnOneElementAndReleaseOnAnotherClicksNeither)
{
    int leftClicks = 0, rightClicks = 0;
    rig.Load([&](Scene& s) {
        GameObject& canvas = UiTestRig::AddCanvas(s);
        UiTestRig::AddButton(s, canvas, "left", {300, 360}, {200, 80}, leftClicks).gameObject().AddComponent<PointerProbe>();
        UiTestRig::AddButton(s, canvas, "right", {900, 360}, {200, 80}, rightClicks).gameObject().AddComponent<PointerProbe>();
    });
    rig.Press({300, 360});
    rig.MoveTo({900, 360});
    rig.Release({900, 360});
    EXPECT_EQ(leftClicks, 0);
    EXPECT_EQ(rightClicks, 0);
    // The release belongs to the element that got the press.
    EXPECT_EQ(events, (std::vector<std::string>{"left.Enter", "left.Down", "left.Exit", "right.Enter", "left.Up"}));
}

// Leaving the button does not cancel the press: what counts is where the pointer is at the
// release, not the way it took.
TEST_F(UiEventsTest, LeavingAndComingBackBeforeReleaseStillClicks)
{
    int clicks = 0;
    rig.Load([&](Scene& s) { UiTestRig::AddButton(s, UiTestRig::AddCanvas(s), "ok", {640, 360}, {200, 80}, clicks); });
    rig.Press({640, 360});
    rig.MoveTo({100, 100});
    rig.MoveTo({650, 370});
    rig.Release({650, 370});
    EXPECT_EQ(clicks, 1);
}

// Each case hides the button in another way, directly or through its parent, and a click must then
// reach the backdrop behind it. Zero on one axis is enough, as the rectangle then has no area.
TEST_F(UiEventsTest, HiddenOrSwitchedOffElementsAreNeitherHitNorClicked)
{
    struct Case {
        const char* name;
        std::function<void(GameObject& panel, GameObject& button)> hide;
    };
    const Case cases[] = {
        {"button at scale 0", [](GameObject&, GameObject& b) { b.transform().localScale = Vector3::zero(); }},
        {"button at x scale 0", [](GameObject&, GameObject& b) { b.transform().localScale = {0, 1, 1}; }},
        {"parent at scale 0", [](GameObject& p, GameObject&) { p.transform().localScale = Vector3::zero(); }},
        {"parent inactive", [](GameObject& p, GameObject&) { p.SetActive(false); }},
        {"button inactive", [](GameObject&, GameObject& b) { b.SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        GameObject *backdrop = nullptr, *panel = nullptr, *button = nullptr;
        rig.Load([&](Scene& s) {
            GameObject& canvas = UiTestRig::AddCanvas(s);
            backdrop = &AddProbed(s, canvas, "backdrop", {640, 360}, {1280, 720});
            panel = &UiTestRig::AddBox(s, canvas, "panel", {640, 360}, {400, 400});
            button = &UiTestRig::AddButton(s, *panel, "button", {200, 200}, {100, 100}, clicks).gameObject();
        });
        // Shows that the button is hit before it is hidden. Without this a wrongly placed button
        // would let every case pass.
        ASSERT_EQ(UiEvents::Raycast(rig.scene(), {640, 360}), button);
        c.hide(*panel, *button);
        // Drops whatever was logged while the scene was set up, so the list below holds only what
        // the click caused.
        events.clear();
        rig.Click({640, 360});
        EXPECT_EQ(UiEvents::Raycast(rig.scene(), {640, 360}), backdrop);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(events, (std::vector<std::string>{"backdrop.Enter", "backdrop.Down", "backdrop.Up", "backdrop.Click"}))
            << "the click goes to what is behind";
    }
}

// The three smaller elements lie in front of the back image at x 400, 640 and 880, so each point
// tests one of them. Some are then switched on as targets, to show that the setting and not the
// position decided.
TEST_F(UiEventsTest, ElementsThatAreNoRaycastTargetLetThePointerThrough)
{
    GameObject *back = nullptr, *plainImage = nullptr, *label = nullptr, *bare = nullptr;
    rig.Load([&](Scene& s) {
        GameObject& canvas = UiTestRig::AddCanvas(s);
        back = &UiTestRig::AddImage(s, canvas, "back", {640, 360}, {600, 200});
        plainImage = &UiTestRig::AddImage(s, canvas, "plain", {400, 360}, {100, 100});
        plainImage->GetComponent<Image>()->raycastTarget = false;
        label = &UiTestRig::AddBox(s, canvas, "label", {640, 360}, {100, 100});
        label->AddComponent<Text>().text = "gold";
        bare = &UiTestRig::AddBox(s, canvas, "bare", {880, 360}, {100, 100});
    });
    EXPECT_EQ(UiEvents::Raycast(rig.scene(), {400, 360}), back) << "image with raycastTarget off";
    EXPECT_EQ(UiEvents::Raycast(rig.scene(), {640, 360}), back) << "text is no target by default";
    EXPECT_EQ(UiEvents::Raycast(rig.scene(), {880, 360}), back) << "a bare rectangle";
    label->GetComponent<Text>()->raycastTarget = true;
    EXPECT_EQ(UiEvents::Raycast(rig.scene(), {640, 360}), label);
    bare->AddComponent<PointerProbe>();
    EXPECT_EQ(UiEvents::Raycast(rig.scene(), {880, 360}), bare) << "a listener makes its rectangle a target";
    back->GetComponent<Image>()->SetEnabled(false);
    // This point lies on the back image but outside the label and the bare rectangle, both of
    // which are targets by now, so nothing else can be hit.
    EXPECT_EQ(UiEvents::Raycast(rig.scene(), {700, 420}), nullptr) << "a disabled image is no target";
}

// Canvas order decides first, then the later canvas among equals, and within one canvas the later
// element and the child over its parent.
TEST_F(UiEventsTest, TopmostTargetWins)
{
    GameObject *first = nullptr, *second = nullptr, *parent = nullptr, *child = nullptr;
    GameObject *low = nullptr, *high = nullptr, *laterSameOrder = nullptr;
    rig.Load([&](Scene& s) {
        GameObject& canvas = UiTestRig::AddCanvas(s);
        first = &UiTestRig::AddImage(s, canvas, "first", {200, 200}, {100, 100});
        second = &UiTestRig::AddImage(s, canvas, "second", {250, 200}, {100, 100});
        parent = &UiTestRig::AddImage(s, canvas, "parent", {600, 200}, {200, 200});
        // Positions are measured from a corner of the parent, so (100, 100) in a parent of 200 x
        // 200 is its middle, at (600, 200) on the screen.
        child = &UiTestRig::AddImage(s, *parent, "child", {100, 100}, {50, 50});
        // The canvas created first has the higher order and so is on top.
        GameObject& front = UiTestRig::AddCanvas(s, 5);
        GameObject& back = UiTestRig::AddCanvas(s, -1);
        high = &UiTestRig::AddImage(s, front, "high", {1000, 500}, {100, 100});
        low = &UiTestRig::AddImage(s, back, "low", {1000, 500}, {300, 300});
        GameObject& sameOrder = UiTestRig::AddCanvas(s, 5);
        laterSameOrder = &UiTestRig::AddImage(s, sameOrder, "laterSameOrder", {1000, 300}, {100, 100});
        // Created after the element it overlaps but on the earlier canvas. It must lose, which
        // shows that the order of the canvases counts and not that of the elements.
        UiTestRig::AddImage(s, front, "earlierSameOrder", {1000, 300}, {100, 100});
    });
    struct Case {
        Vector2 point;
        GameObject** expected;
    };
    // At x 225 the first two images overlap and the later one wins, while 180 and 290 each lie on
    // one only. The low image is wider than the high one, so at x 1120 it is hit although its
    // canvas is further back.
    const Case cases[] = {
        {{180, 200}, &first},   {{225, 200}, &second}, {{290, 200}, &second},
        {{600, 200}, &child},   {{520, 200}, &parent}, {{1000, 500}, &high},
        {{1120, 500}, &low},    {{1000, 300}, &laterSameOrder},
    };
    for (const Case& c : cases) {
        GameObject* hit = UiEvents::Raycast(rig.scene(), c.point);
        EXPECT_EQ(hit, *c.expected) << "at (" << c.point.x << ", " << c.point.y << ") got "
                                    << (hit ? hit->name : "nothing");
    }
}

// A canvas under another keeps its own order. Here the nested one has -5 against 10, so its image
// loses to the outer image although it comes later in the hierarchy.
TEST_F(UiEventsTest, ANestedCanvasIsALayerOfItsOwn)
{
    GameObject *outerElement = nullptr, *nestedElement = nullptr;
    rig.Load([&](Scene& s) {
        GameObject& outer = UiTestRig::AddCanvas(s, 10);
        outerElement = &UiTestRig::AddImage(s, outer, "outer", {300, 300}, {100, 100});
        // Later in the hierarchy, but under a canvas drawn below the outer one.
        GameObject& nested = UiTestRig::AddCanvas(s, -5);
        nested.transform().SetParent(&outer.transform());
        nestedElement = &UiTestRig::AddImage(s, nested, "nested", {300, 300}, {100, 100});
        UiTestRig::AddImage(s, nested, "nestedOnly", {600, 300}, {100, 100});
    });
    EXPECT_EQ(UiEvents::Raycast(rig.scene(), {300, 300}), outerElement);
    GameObject* hit = UiEvents::Raycast(rig.scene(), {600, 300});
    ASSERT_NE(hit, nullptr);
    // Away from the outer image the nested canvas is hit as usual, so it was only covered before
    // and not skipped.
    EXPECT_EQ(hit->name, "nestedOnly");
    outerElement->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(UiEvents::Raycast(rig.scene(), {300, 300}), nestedElement);
}

// Enter and exit depend on the object that receives the events, not on the topmost element hit.
// Moves within the same receiver, and frames without a move, add nothing to the log.
TEST_F(UiEventsTest, EnterAndExitComeInPairsAndFollowTheReceiver)
{
    rig.Load([&](Scene& s) {
        GameObject& canvas = UiTestRig::AddCanvas(s);
        GameObject& a = AddProbed(s, canvas, "a", {200, 200}, {100, 100});
        // A label over the button passes everything to it: moving onto it changes nothing.
        GameObject& label = UiTestRig::AddBox(s, a, "label", {50, 50}, {40, 40});
        label.AddComponent<Text>().raycastTarget = true;
        AddProbed(s, canvas, "b", {400, 200}, {100, 100});
    });
    rig.MoveTo({160, 200});
    rig.MoveTo({170, 210});
    // This point is on the label, which covers 180 to 220. The label has no listener, so its
    // parent remains the receiver and gets no exit.
    rig.MoveTo({200, 200});
    rig.MoveTo({400, 200});
    rig.MoveTo({800, 600});
    rig.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"a.Enter", "a.Exit", "b.Enter", "b.Exit"}));
}

// The raycast reports the label, since it is the topmost target. It has nothing that takes a
// click, so the click goes up to the button it is a child of.
TEST_F(UiEventsTest, ALabelPassesItsClickToTheButtonBelow)
{
    int clicks = 0;
    rig.Load([&](Scene& s) {
        Button& button = UiTestRig::AddButton(s, UiTestRig::AddCanvas(s), "ok", {640, 360}, {200, 80}, clicks);
        GameObject& label = UiTestRig::AddBox(s, button.gameObject(), "label", {100, 40}, {150, 50});
        label.AddComponent<Text>().raycastTarget = true;
    });
    ASSERT_EQ(UiEvents::Raycast(rig.scene(), {640, 360})->name, "label");
    rig.Click({640, 360});
    EXPECT_EQ(clicks, 1);
}

// The listener destroys the panel that holds the very button whose click is being delivered, so
// delivery must cope with its own target going away. The second click then has to find nothing.
TEST_F(UiEventsTest, ListenersThatDestroyOrHideObjectsDuringTheClickAreSafe)
{
    int clicks = 0;
    Button* closeButton = nullptr;
    GameObject* panel = nullptr;
    rig.Load([&](Scene& s) {
        panel = &UiTestRig::AddImage(s, UiTestRig::AddCanvas(s), "panel", {640, 360}, {400, 400});
        closeButton = &UiTestRig::AddButton(s, *panel, "close", {200, 200}, {100, 100}, clicks);
    });
    // After this click closeButton points to a removed object and must not be used any more.
    closeButton->onClick.AddListener([&] { Destroy(panel); });
    rig.Click({640, 360});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rig.scene().Find("panel"), nullptr);
    rig.Click({640, 360});
    EXPECT_EQ(clicks, 1);
}

// The frame between press and release removes the button, so the element remembered from the press
// no longer exists when the release arrives.
TEST_F(UiEventsTest, AnElementDestroyedBetweenPressAndReleaseGetsNothing)
{
    int clicks = 0;
    GameObject* button = nullptr;
    rig.Load([&](Scene& s) {
        button = &UiTestRig::AddButton(s, UiTestRig::AddCanvas(s), "ok", {640, 360}, {200, 80}, clicks).gameObject();
        button->AddComponent<PointerProbe>();
    });
    rig.Press({640, 360});
    Destroy(button);
    rig.Frame();
    rig.Release({640, 360});
    EXPECT_EQ(clicks, 0);
    // Marked for removal it is no longer drawn, so the pointer leaves it; once removed it gets
    // neither the release nor a click.
    EXPECT_EQ(events, (std::vector<std::string>{"ok.Enter", "ok.Down", "ok.Exit"}));
}

// The button is 100 units wide and sits 10 units from the top right corner. The three points test
// just inside its left edge, just beyond it, and the gap between button and screen corner.
TEST_F(UiEventsTest, ElementAnchoredAtTheTopRightIsHitThereOnEveryScreen)
{
    struct Case {
        int width, height;
        float pixelsPerUnit; // the canvas scale for a 1920 x 1080 reference, half width, half height
    };
    // At 1280 x 720 both ratios to the reference are 2/3. At 2400 x 1080 they are 1.25 and 1, and
    // weighting both equally on a logarithmic scale gives sqrt(1.25), about 1.118.
    const Case cases[] = {{1280, 720, 2.0f / 3}, {2400, 1080, 1.1180340f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Set before loading, so the scene is built for this size.
        Screen::SetSize(c.width, c.height);
        int clicks = 0;
        rig.Load([&](Scene& s) {
            GameObject& canvas = UiTestRig::AddCanvas(s);
            canvas.GetComponent<Canvas>()->referenceResolution = {1920, 1080};
            Button& button = UiTestRig::AddButton(s, canvas, "options", {0, 0}, {100, 100}, clicks);
            button.GetComponent<RectTransform>()->SetAnchor({1, 1});
            button.GetComponent<RectTransform>()->SetAnchoredPosition({-10, -10});
        });
        float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        float margin = 10 * c.pixelsPerUnit, side = 100 * c.pixelsPerUnit;
        // At 1280 x 720 the margin is 6.67 and the side 66.67 pixels, which puts this point at
        // about (1213.3, 706.7) and the next one at x 1200, left of the button's edge at 1206.7.
        Vector2 inside{w - margin - 0.9f * side, h - margin - 0.1f * side};
        Vector2 beyondLeft{w - margin - 1.1f * side, h - margin - 0.5f * side};
        Vector2 inMargin{w - 0.5f * margin, h - 0.5f * margin};
        EXPECT_NE(UiEvents::Raycast(rig.scene(), inside), nullptr);
        EXPECT_EQ(UiEvents::Raycast(rig.scene(), beyondLeft), nullptr);
        EXPECT_EQ(UiEvents::Raycast(rig.scene(), inMargin), nullptr);
        rig.Click(inside);
        EXPECT_EQ(clicks, 1);
    }
}

// World click areas seen by a camera high above the battlefield, looking straight down.
class WorldClickTest : public UiEventsTest {
protected:
    // Tests of world clicks load through this so that a camera exists before build adds the areas.
    void LoadWorld(std::function<void(Scene&)> build)
    {
        rig.Load([this, build](Scene& s) {
            GameObject& eye = s.CreateObject("camera");
            eye.transform().localPosition = {0, 20, 0};
            // The view runs straight down, parallel to the world's up axis, so z is given as the
            // up direction; the usual one would leave the roll undefined.
            eye.transform().LookAt({0, 0, 0}, {0, 0, 1});
            // Replaced on each load, because the camera of the earlier scene is gone with it.
            camera = &eye.AddComponent<Camera>();
            build(s);
        });
    }
    // An area lying on the ground (its local plane turned into the xz plane).
    static ClickArea2D& AddArea(Scene& s, const std::string& name, Vector3 position)
    {
        GameObject& o = s.CreateObject(name);
        o.transform().localPosition = position;
        // After this quarter turn the area's local y runs along world z, so sizes and offsets
        // given in local x and y lie on the ground.
        o.transform().SetLocalEulerAngles({90, 0, 0});
        // On the same object as the area, so the log shows what that area received.
        o.AddComponent<MouseProbe>();
        return o.AddComponent<ClickArea2D>();
    }
    Vector2 ScreenOf(Vector3 world) const
    {
        // The third component is the depth and has no place in a pointer position.
        Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    Camera* camera = nullptr;
};

// The box reaches 1 unit along x and 0.5 along z from its centre, so each pair of cases lies just
// inside and just outside one edge. The offset moves the whole shape: the new place is hit and the
// old centre no longer is.
TEST_F(WorldClickTest, AreasAreHitInsideTheirShapeOnly)
{
    struct Case {
        const char* name;
        ClickArea2D::Shape shape;
        Vector2 offset;
        Vector3 pointer; // ground point under the pointer, relative to the area at (3, 0, 2)
        bool hit;
    };
    // A 2 x 1 box (or radius 0.5 circle) lying on the ground; its local y runs along world z.
    const Case cases[] = {
        {"box centre", ClickArea2D::Shape::Box, {}, {0, 0, 0}, true},
        {"box inside x", ClickArea2D::Shape::Box, {}, {0.9f, 0, 0}, true},
        {"box outside x", ClickArea2D::Shape::Box, {}, {1.1f, 0, 0}, false},
        {"box inside z", ClickArea2D::Shape::Box, {}, {0, 0, 0.4f}, true},
        {"box outside z", ClickArea2D::Shape::Box, {}, {0, 0, 0.6f}, false},
        {"box moved by offset", ClickArea2D::Shape::Box, {0, 3}, {0, 0, 3}, true},
        {"box centre left by offset", ClickArea2D::Shape::Box, {0, 3}, {0, 0, 0}, false},
        {"circle inside", ClickArea2D::Shape::Circle, {}, {0.3f, 0, 0.3f}, true},
        {"circle outside near corner", ClickArea2D::Shape::Circle, {}, {0.4f, 0, 0.4f}, false},
    };
    // The circle cases use distances of 0.42 and 0.57 against a radius of 0.5. The second point
    // would still be inside the box, so it fails if the shape is ignored.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        LoadWorld([&](Scene& s) {
            ClickArea2D& area = AddArea(s, "area", {3, 0, 2});
            area.shape = c.shape;
            area.size = {2, 1};
            area.offset = c.offset;
        });
        rig.Click(ScreenOf(Vector3{3, 0, 2} + c.pointer));
        const std::vector<std::string> clicked{"area.MouseDown", "area.MouseUp"};
        EXPECT_EQ(events, c.hit ? clicked : std::vector<std::string>{});
    }
}

// Disables the component, scales the object to zero and deactivates it, undoing each step before
// the next so that only one is at work at a time. The final click shows that the area works again
// and that the silence before was not a missed aim.
TEST_F(WorldClickTest, DisabledAndHiddenAreasAreIgnored)
{
    ClickArea2D* area = nullptr;
    LoadWorld([&](Scene& s) { area = &AddArea(s, "area", {0, 0, 0}); });
    Vector2 centre = ScreenOf({0, 0, 0});
    area->SetEnabled(false);
    rig.Click(centre);
    EXPECT_TRUE(events.empty());
    area->SetEnabled(true);
    area->transform().localScale = Vector3::zero();
    rig.Click(centre);
    EXPECT_TRUE(events.empty());
    area->transform().localScale = Vector3::one();
    area->gameObject().SetActive(false);
    rig.Click(centre);
    EXPECT_TRUE(events.empty());
    area->gameObject().SetActive(true);
    rig.Click(centre);
    EXPECT_EQ(events, (std::vector<std::string>{"area.MouseDown", "area.MouseUp"}));
}

// All three areas lie on one line through the camera, so the same pixel points at each of them.
// The one nearest in front of the camera wins, and the one behind it must not count, however large
// it is.
TEST_F(WorldClickTest, TheAreaNearestToTheCameraWins)
{
    LoadWorld([&](Scene& s) {
        AddArea(s, "raised", {0, 1, 0});
        AddArea(s, "ground", {0, 0, 0});
        AddArea(s, "aboveTheCamera", {0, 30, 0}).size = {10, 10};
    });
    // Makes sure of the premise: the raised area really has the smaller depth, 19 against 20
    // units.
    ASSERT_LT(camera->WorldToScreenPoint({0, 1, 0}).z, camera->WorldToScreenPoint({0, 0, 0}).z);
    rig.Click(ScreenOf({0, 0, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"raised.MouseDown", "raised.MouseUp"}));
}

// The press decides who gets the release. The pointer is far away in the screen corner by then,
// and the area still has to hear of it or it would stay pressed.
TEST_F(WorldClickTest, ReleaseGoesToThePressedObjectWhereverThePointerIs)
{
    LoadWorld([&](Scene& s) { AddArea(s, "area", {0, 0, 0}); });
    rig.Press(ScreenOf({0, 0, 0}));
    rig.MoveTo({5, 5});
    rig.Release({5, 5});
    EXPECT_EQ(events, (std::vector<std::string>{"area.MouseDown", "area.MouseUp"}));
}

// The object that was pressed is remembered until the release, so its removal in between has to be
// noticed instead of calling into an object that is gone.
TEST_F(WorldClickTest, AnAreaDestroyedBeforeTheReleaseGetsNoRelease)
{
    ClickArea2D* area = nullptr;
    LoadWorld([&](Scene& s) { area = &AddArea(s, "area", {0, 0, 0}); });
    rig.Press(ScreenOf({0, 0, 0}));
    Destroy(area->gameObject());
    rig.Frame();
    rig.Release(ScreenOf({0, 0, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"area.MouseDown"}));
}

// The area fills the ground behind the button, so both lie under the first click and only the
// button may receive it. The second click misses the button and reaches the area, so the canvas
// itself does not block the world.
TEST_F(WorldClickTest, APressOverTheInterfaceDoesNotReachTheWorldBehindIt)
{
    int clicks = 0;
    LoadWorld([&](Scene& s) {
        AddArea(s, "area", {0, 0, 0}).size = {100, 100};
        UiTestRig::AddButton(s, UiTestRig::AddCanvas(s), "ok", {640, 360}, {200, 80}, clicks);
    });
    rig.Click({640, 360});
    EXPECT_EQ(clicks, 1);
    // Still answers for the last click, so it can be asked after the frame that handled the
    // pointer.
    EXPECT_TRUE(UiEvents::PointerOverInterface());
    EXPECT_TRUE(events.empty());
    rig.Click({640, 600});
    EXPECT_FALSE(UiEvents::PointerOverInterface());
    EXPECT_EQ(events, (std::vector<std::string>{"area.MouseDown", "area.MouseUp"}));
}

// Loads through the rig directly, so no camera is created. Without one there is no ray from the
// screen into the world, and even an area of this size must not be hit.
TEST_F(WorldClickTest, WithoutACameraWorldPressesGoNowhere)
{
    rig.Load([&](Scene& s) { AddArea(s, "area", {0, 0, 0}).size = {1000, 1000}; });
    rig.Click({640, 360});
    EXPECT_EQ(UiEvents::WorldRaycast(rig.scene(), {640, 360}), nullptr);
    EXPECT_TRUE(events.empty());
}

}
