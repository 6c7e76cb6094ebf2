#include "UpgradeTreeFixture.h"

#include "autoplay/AutoPointer.h"
#include "economy/ShipUpgradeButton.h"
#include "economy/UpdateRootShowHideButton.h"
#include "economy/UpgradePanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "panels/DialoguePanel.h"
#include "panels/SettleMentPanel.h"
#include "space/ChildShip.h"
#include "space/LunchButton.h"
#include "space/ShipGoButton.h"
#include "space/SpaceRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The four ways a player opens the tree.
enum class Route { hudButton, shipButton, spaceKey, rightButton };

std::string RouteName(const ::testing::TestParamInfo<Route>& info)
{
    static const char* const names[] = {"HudButton", "ShipButton", "SpaceKey", "RightButton"};
    return names[static_cast<int>(info.param)];
}

class UpgradeTreeOpeningTest : public UpgradeTreeTest {
protected:
    // Taps where a click on the interface element or the world object would go; false when it
    // cannot be reached.
    bool TapOn(const GameObject& target)
    {
        Scene& scene = runtime->scene();
        Vector2 at;
        const bool reached = target.GetComponent<RectTransform>() ? AutoPointer::InterfacePoint(scene, target, at)
                                                                  : AutoPointer::WorldPoint(scene, target, at);
        if (reached)
            Tap(at);
        return reached;
    }
    void RightClick()
    {
        Input::PressButton(1);
        Frame();
        Input::ReleaseButton(1);
        Frame();
    }
    // Works the route once and lets the panel's tweens end; false when its button cannot be
    // reached now (hidden, covered or out of view), so nothing was pressed.
    bool Use(Route route)
    {
        bool reached = true;
        switch (route) {
        case Route::hudButton:
            reached = TapOn(UpgradePanel::instance->upgradeButton->gameObject());
            break;
        case Route::shipButton:
            reached = TapOn(SpaceRoot::instance->shipUpgradeButton->gameObject());
            break;
        case Route::spaceKey:
            Key(KeyCode::Space);
            break;
        case Route::rightButton:
            RightClick();
            break;
        }
        Frames(30);
        return reached;
    }
    static bool Open() { return Tree().thisUpdateManagerEnum == UpdateManagerEnum::Show; }
    void Close()
    {
        Key(KeyCode::Space);
        Frames(30);
        ASSERT_FALSE(Open());
    }
    static ShipState Ship() { return ChildShip::instance->thisShipState; }
};

class UpgradeTreeRouteTest : public UpgradeTreeOpeningTest, public ::testing::WithParamInterface<Route> {};

// Every route opens the tree with the ship docked and during the battle; none opens it on the
// way down (the diamond tree would sell "setSail" to a ship about to land), on the way home (gold
// would buy in space) or once the mother ship has set sail. The mother ship's button is out of
// reach while space is hidden or covered by the settlement.
TEST_P(UpgradeTreeRouteTest, TheTreeOpensDockedAndInTheBattleButNeverInFlight)
{
    const Route route = GetParam();
    const bool throughSpace = route == Route::shipButton;
    LoadInSpace();
    Frames(10);
    ASSERT_TRUE(Use(route));
    EXPECT_TRUE(Open()) << "docked";
    Close();

    ASSERT_TRUE(TapOn(SpaceRoot::instance->shipGoButton->gameObject()));
    Frames(60);
    ASSERT_EQ(Ship(), ShipState::toPlant);
    ASSERT_TRUE(Use(route));
    EXPECT_FALSE(Open()) << "on the way down";
    EXPECT_EQ(Tree().transform().localScale, Vector3::zero());

    ASSERT_TRUE(RunUntil([] { return GameManager::instance->thisGameState == GameState::playing; },
                         ChildShip::flightTimeLimit));
    Frames(10);
    ASSERT_TRUE(Use(route) || throughSpace);
    EXPECT_EQ(Open(), !throughSpace) << "in the battle";
    if (Open())
        Close();

    LunchButton::instance->ShowButton();
    Frames(30);
    ASSERT_TRUE(TapOn(LunchButton::instance->gameObject()));
    ASSERT_EQ(Ship(), ShipState::backToMotherShip);
    Frames(60);
    ASSERT_TRUE(Use(route) || throughSpace);
    EXPECT_FALSE(Open()) << "on the way home";
    EXPECT_EQ(Tree().transform().localScale, Vector3::zero());

    ASSERT_TRUE(RunUntil([] { return SpaceRoot::instance->shipGoButton->showing; }, ChildShip::flightTimeLimit));
    // The player reads the arrival's lines and closes the settlement.
    for (int i = 0; i < 50 && DialoguePanel::instance->thisDialogueState == DialogueState::talking; ++i)
        Tap({640, 360});
    ASSERT_NE(DialoguePanel::instance->thisDialogueState, DialogueState::talking);
    const Transform* closeSettlement = SettleMentPanel::instance->transform().Find("CloseButton");
    ASSERT_NE(closeSettlement, nullptr);
    ASSERT_TRUE(TapOn(closeSettlement->gameObject()));
    Frames(30);
    ASSERT_TRUE(Use(route));
    EXPECT_TRUE(Open()) << "docked again";
    Close();

    GameManager::instance->MotherShipSetSail();
    Frames(10);
    ASSERT_TRUE(Use(route) || throughSpace);
    EXPECT_FALSE(Open()) << "once the mother ship has set sail";
}

INSTANTIATE_TEST_SUITE_P(Routes, UpgradeTreeRouteTest,
                         ::testing::Values(Route::hudButton, Route::shipButton, Route::spaceKey, Route::rightButton),
                         RouteName);

struct ReleaseCase {
    const char* name;
    bool onTheCloseButton; // else on a node the gold covers
    bool closedWithTheRightButton; // else with Space
};

class UpgradeTreeReleaseTest : public UpgradeTreeOpeningTest, public ::testing::WithParamInterface<ReleaseCase> {};

// A press on the tree, the tree closed while the pointer is held, then the release: nothing is
// bought out of sight and the close button does not open the tree again.
TEST_P(UpgradeTreeReleaseTest, AReleaseAfterTheTreeHasClosedDoesNothing)
{
    Land();
    OpenTree();
    Ledger().AddMoney(1000);
    const GameObject& pressed = GetParam().onTheCloseButton
                                    ? runtime->scene().FindObjectOfType<UpdateRootShowHideButton>()->gameObject()
                                    : Node("gunDamage").gameObject();
    Vector2 at;
    ASSERT_TRUE(AutoPointer::WorldPoint(runtime->scene(), pressed, at));
    Input::MovePointer(at);
    Input::PressButton(0);
    Frame();
    if (GetParam().closedWithTheRightButton) {
        RightClick();
    } else {
        Key(KeyCode::Space);
    }
    ASSERT_FALSE(Open());
    Input::ReleaseButton(0);
    Frames(30);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Tree().transform().localScale, Vector3::zero());
    EXPECT_EQ(DataManager::gunDamageLevel, 0);
    EXPECT_FALSE(Sounding("upgradeCompleted"));
}

INSTANTIATE_TEST_SUITE_P(Releases, UpgradeTreeReleaseTest,
                         ::testing::Values(ReleaseCase{"NodeThenRightButton", false, true},
                                           ReleaseCase{"NodeThenSpace", false, false},
                                           ReleaseCase{"CloseButtonThenRightButton", true, true},
                                           ReleaseCase{"CloseButtonThenSpace", true, false}),
                         [](const ::testing::TestParamInfo<ReleaseCase>& info) { return info.param.name; });

// A root's turn about the view axis, in degrees from -180 to 180.
float Turn(const ContainerBase& root)
{
    const float z = root.transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

TEST_F(UpgradeTreeOpeningTest, ARootThatLosesTheSelectionGoesBackToItsRestAngle)
{
    Land();
    OpenTree();
    ContainerBase& gun = Root("gun");
    ASSERT_EQ(Tree().currentRootContainerBase.get(), &gun);
    // The selected root wobbles; the other root is chosen while the gun stands well turned.
    for (int i = 0; i < 120 && std::abs(Turn(gun)) < 5; ++i)
        Frame();
    ASSERT_GE(std::abs(Turn(gun)), 5);
    ContainerBase& base = Root("base");
    Click(base);
    ASSERT_EQ(Tree().currentRootContainerBase.get(), &base);
    EXPECT_NEAR(Turn(gun), 0, 1e-3f);
    float gunWidest = 0;
    float baseWidest = 0;
    for (int i = 0; i < 60; ++i) {
        Frame();
        gunWidest = std::max(gunWidest, std::abs(Turn(gun)));
        baseWidest = std::max(baseWidest, std::abs(Turn(base)));
    }
    EXPECT_LT(gunWidest, 1e-3f) << "the gun stays at rest";
    EXPECT_GT(baseWidest, 5) << "the new selection wobbles";
}

} // namespace
