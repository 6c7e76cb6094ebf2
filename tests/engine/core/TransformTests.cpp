/*
 * Checks transform hierarchies and quaternion maths against results worked out by hand. The
 * fixture's Runtime owns the scene in which the objects are made, and tests set local values, then
 * read world values back through the parent chain, or the other way round. Rotations are compared
 * by what they do to axes, since two quaternions of opposite sign describe the same turn. The
 * expectations fix the conventions too: forward is +z, up is +y, and Euler angles are in degrees.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation: both turn the forward and up axes alike (sign of the quaternion does not matter).
void ExpectSameRotation(Quaternion actual, Quaternion expected, float tolerance = 1e-4f)
{
    // One axis alone would leave the roll around it unchecked; two axes settle the whole rotation.
    ExpectNear(actual * Vector3::forward(), expected * Vector3::forward(), tolerance);
    ExpectNear(actual * Vector3::up(), expected * Vector3::up(), tolerance);
}

class TransformTest : public ::testing::Test {
protected:
    Runtime runtime{1};
    // Without a parent the object becomes a root of the scene, so its local values are also its
    // world values.
    GameObject& Make(const char* name, Transform* parent = nullptr) { return runtime.scene().CreateObject(name, parent); }
};

TEST_F(TransformTest, WorldPlacementGoesThroughParentsRotationAndScale)
{
    Transform& base = Make("base").transform();
    base.localPosition = {10, 0, 0};
    base.localRotation = Quaternion::Euler(0, 90, 0); // forward (+z) turns to +x, so +x turns to -z
    base.localScale = {2, 2, 2};
    Transform& arm = Make("arm", &base).transform();
    arm.localPosition = {1, 0, 0};
    arm.localRotation = Quaternion::Euler(0, -90, 0);
    Transform& tip = Make("tip", &arm).transform();
    tip.localPosition = {0, 0, 1};

    // The arm's offset (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and added to (10, 0,
    // 0). The two yaws cancel, so the tip's (0, 0, 1) is only scaled to (0, 0, 2), which leads to
    // (10, 0, 0).
    ExpectNear(arm.position(), {10, 0, -2});
    ExpectNear(tip.position(), {10, 0, 0});
    ExpectSameRotation(tip.rotation(), Quaternion::identity());
    ExpectNear(tip.lossyScale(), {2, 2, 2});
    ExpectNear(arm.forward(), {0, 0, 1});

    tip.SetPosition({12, 3, 4});
    // The reverse path: the target lies (2, 3, 6) from the arm, whose world rotation is identity,
    // and dividing by the scale of 2 gives (1, 1.5, 3).
    ExpectNear(tip.localPosition, {1, 1.5f, 3});
    ExpectNear(tip.position(), {12, 3, 4});
    ExpectNear(base.InverseTransformPoint(base.TransformPoint({0.5f, -1, 3})), {0.5f, -1, 3});

    tip.SetRotation(Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(tip.rotation(), Quaternion::Euler(0, 45, 0));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementUnlessAskedNotTo)
{
    // Both passes share one runtime, so the second adds another holder and item beside the first
    // pair.
    for (bool stays : {true, false}) {
        SCOPED_TRACE(stays ? "world position stays" : "local values kept");
        Transform& holder = Make("holder").transform();
        holder.localPosition = {1, 1, 1};
        holder.localRotation = Quaternion::Euler(0, 90, 0);
        holder.localScale = {2, 2, 2};
        Transform& item = Make("item").transform();
        item.localPosition = {3, 4, 5};
        item.localRotation = Quaternion::Euler(0, 30, 0);

        item.SetParent(&holder, stays);
        EXPECT_EQ(item.parent(), &holder);
        EXPECT_EQ(holder.GetChild(0), &item);
        if (stays) {
            ExpectNear(item.position(), {3, 4, 5});
            ExpectSameRotation(item.rotation(), Quaternion::Euler(0, 30, 0));
            // The holder doubles its children, so the item's local scale has to be halved for its
            // world scale to stay 1.
            ExpectNear(item.lossyScale(), {1, 1, 1});
        } else {
            ExpectNear(item.localPosition, {3, 4, 5});
            ExpectNear(item.position(), holder.TransformPoint({3, 4, 5}));
        }
        Vector3 before = item.position();
        // The second argument is left out here, and the default keeps the world placement even in
        // the pass that attached the item with its local values.
        item.SetParent(nullptr);
        EXPECT_EQ(item.parent(), nullptr);
        EXPECT_EQ(holder.childCount(), 0);
        ExpectNear(item.position(), before);

        // A transform cannot become its own descendant.
        item.SetParent(&holder);
        // The item is already below the holder, so accepting this would close a loop and a walk up
        // the parents would not end. The call is refused and the holder stays a root.
        holder.SetParent(&item);
        EXPECT_EQ(holder.parent(), nullptr);
    }
}

struct EulerCase {
    Vector3 in;
    Vector3 out; // each angle in [0, 360)
};

TEST(EulerAngles, RoundTripThroughQuaternionsInDegrees)
{
    // Negative angles come back with 360 added, so -30 reads as 330, and full turns drop out, so
    // 450 reads as 90.
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},         {{30, 0, 0}, {30, 0, 0}},        {{0, 45, 0}, {0, 45, 0}},
        {{0, 0, 60}, {0, 0, 60}},       {{10, 20, 30}, {10, 20, 30}},    {{45, 135, 270}, {45, 135, 270}},
        {{80, 350, 10}, {80, 350, 10}}, {{-30, -60, -90}, {330, 300, 270}}, {{0, 360, 0}, {0, 0, 0}},
        {{0, 450, 0}, {0, 90, 0}},      {{-89, 10, 0}, {271, 10, 0}},    {{0, 180, 180}, {0, 180, 180}},
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Euler(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        ExpectNear(e, c.out, 0.02f);
        ExpectSameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in));
    }
    // Straight up or down the angles are ambiguous; the rotation still comes back.
    for (Vector3 gimbal : {Vector3{90, 30, 0}, Vector3{-90, 0, 45}, Vector3{90, 10, 20}}) {
        // With x at 90 or -90 degrees, the y and z turns share one axis and only their combination
        // can be recovered. So the angles themselves are not compared, and the tolerance is wider.
        Vector3 e = Quaternion::Euler(gimbal).eulerAngles();
        ExpectSameRotation(Quaternion::Euler(e), Quaternion::Euler(gimbal), 2e-3f);
    }
}

TEST(EulerAngles, AxesTurnTheWayTheBattlefieldExpects)
{
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), {1, 0, 0});
    // A sprite lying on the ground: its local up points up the screen (+z), its face looks down.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::up(), {0, 0, 1});
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), {0, -1, 0});
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), {0, 1, 0});
    // z first, then x, then y.
    Quaternion q = Quaternion::Euler(30, 40, 50);
    // A product applies its rightmost factor first, so the z turn stands last.
    Quaternion composed = Quaternion::AngleAxis(40, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                          Quaternion::AngleAxis(50, Vector3::forward());
    ExpectSameRotation(q, composed);
}

TEST(LookRotation, FacesTheDirectionWithUpKeptUp)
{
    // Includes vectors that are not of unit length, and straight up and down, where the direction
    // is parallel to the up axis.
    const Vector3 directions[] = {{0, 0, 1}, {1, 0, 0}, {-3, 0, -3}, {0, 0, -1}, {1, 2, 3}, {0, 1, 0}, {0, -5, 0}};
    for (Vector3 d : directions) {
        SCOPED_TRACE(::testing::Message() << "towards (" << d.x << ", " << d.y << ", " << d.z << ")");
        Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(q * Vector3::forward(), d.normalized());
        Vector3 up = q * Vector3::up();
        EXPECT_NEAR(Vector3::Dot(up, d.normalized()), 0, 1e-4f);
        EXPECT_NEAR(up.magnitude(), 1, 1e-4f);
        // For a nearly vertical direction the rotated up axis is almost horizontal, so the sign of
        // its y says nothing.
        if (std::fabs(d.normalized().y) < 0.99f) {
            EXPECT_GT(up.y, 0);
        }
    }
    // A zero vector has no direction to normalise; identity is the agreed answer.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsAWorldPoint)
{
    Transform& gun = Make("gun").transform();
    gun.localPosition = {1, 0, 1};
    gun.LookAt({1, 0, 5});
    ExpectNear(gun.forward(), {0, 0, 1});
    gun.LookAt({-3, 0, 1});
    ExpectNear(gun.forward(), {-1, 0, 0});
    // A yaw of 90 faces +x, so facing -x is 270, not -90, in the range that eulerAngles reports.
    EXPECT_NEAR(gun.eulerAngles().y, 270, 0.01f);
    Quaternion before = gun.rotation();
    gun.LookAt(gun.position()); // no direction: unchanged
    // Compared exactly, because the rotation must be left untouched rather than computed again.
    EXPECT_EQ(gun.rotation(), before);
}

TEST_F(TransformTest, FindWalksAPathOfChildNames)
{
    Transform& canvas = Make("Canvas").transform();
    Transform& panel = Make("Panel", &canvas).transform();
    Transform& title = Make("Title", &panel).transform();
    // Shares its name with the title inside the panel, so a lookup that went deeper than direct
    // children would reach the wrong one first.
    Transform& second = Make("Title", &canvas).transform();

    EXPECT_EQ(canvas.Find("Panel"), &panel);
    EXPECT_EQ(canvas.Find("Panel/Title"), &title);
    EXPECT_EQ(canvas.Find("Title"), &second);
    EXPECT_EQ(canvas.Find("Panel/Missing"), nullptr);
    EXPECT_EQ(canvas.Find("Missing/Title"), nullptr);
    EXPECT_EQ(canvas.Find(""), nullptr);
    EXPECT_EQ(panel.Find("Panel"), nullptr) << "Find looks only below";
    EXPECT_TRUE(title.IsChildOf(canvas));
    EXPECT_FALSE(canvas.IsChildOf(title));

    // Panel was attached first and has index 0.
    EXPECT_EQ(second.GetSiblingIndex(), 1);
    second.SetAsFirstSibling();
    EXPECT_EQ(canvas.GetChild(0), &second);
    EXPECT_EQ(canvas.Find("Title"), &second);
    second.SetAsLastSibling();
    EXPECT_EQ(canvas.GetChild(1), &second);
    // With two children, index 2 is one past the end and gives null.
    EXPECT_EQ(canvas.GetChild(2), nullptr);
}

}

TEST(QuaternionAngle, EqualRotationsAreZeroDegreesApart)
{
    for (Vector3 e : {Vector3{0, 0, 0}, Vector3{30, 40, 50}, Vector3{90, 0, 0}, Vector3{10, 200, 300}}) {
        Quaternion q = Quaternion::Euler(e);
        // Exact zero is demanded because an arc cosine near 1 turns a tiny rounding error into a
        // visible angle.
        EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
        // The extra turn is about the local up axis, yet the angle between the two is 20 degrees
        // whatever q is.
        EXPECT_NEAR(Quaternion::Angle(q, q * Quaternion::AngleAxis(20, Vector3::up())), 20.0f, 0.01f);
    }
}
