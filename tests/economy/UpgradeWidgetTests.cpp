/*
 * Opens and closes the upgrade tree in two ways, through a ShipUpgradeButton in a bare scene and
 * through the interface button in the fixture's scene. Each test runs 30 frames after each step
 * before it reads the state of the tree and the scale of the button.
 */
#include "../engine/ui/UiTestRig.h"
#include "UpgradeTreeFixture.h"

#include "economy/ShipUpgradeButton.h"
#include "economy/UpgradePanel.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

TEST(ShipUpgradeButtonTest, TheButtonComesBackOnceTheTreeItOpenedIsClosed)
{
    UiTestRig rig;
    ShipUpgradeButton* button = nullptr;
    rig.Load([&](Scene& scene) {
        scene.CreateObject("UpdateManager").AddComponent<UpdateManager>();
        button = &scene.CreateObject("ShipUpgradeButton").AddComponent<ShipUpgradeButton>();
    });
    rig.Frame();
    button->OnMouseDown();
    for (int i = 0; i < 30; ++i)
        rig.Frame();
    EXPECT_EQ(UpdateManager::instance->thisUpdateManagerEnum, UpdateManagerEnum::Show);
    EXPECT_FALSE(button->showing);
    EXPECT_EQ(button->transform().localScale, Vector3::zero());

    // The tree is closed through the manager and the button is not touched, so it has to come back
    // by itself.
    UpdateManager::instance->ShowOrHideButtonClick();
    for (int i = 0; i < 30; ++i)
        rig.Frame();
    EXPECT_TRUE(button->showing);
    EXPECT_GT(button->transform().localScale.x, 0.8f) << "pulsing about 1 again";
}

// The HUD button's middle on a 1280 x 720 screen: 118 canvas units in from the lower right
// corner of the 1920 x 1080 canvas.
constexpr Vector2 upgradeButtonAt{1280 - 118 * 2.0f / 3, 118 * 2.0f / 3};

TEST_F(UpgradeTreeTest, TheInterfaceButtonOpensAndClosesTheTreeAndDimsWhileItIsOpen)
{
    Land();
    // 118 canvas units are 78.67 pixels at a scale of 2/3, so the ray goes through about (1201.33,
    // 78.67).
    GameObject* hit = UiEvents::Raycast(runtime->scene(), upgradeButtonAt);
    ASSERT_NE(hit, nullptr);
    ASSERT_EQ(hit->name, "UpgradeButton");
    Button& button = *hit->GetComponent<Button>();

    Input::MovePointer(upgradeButtonAt);
    Input::PressButton(0);
    Frame();
    Input::ReleaseButton(0);
    Frames(30);
    EXPECT_EQ(Tree().thisUpdateManagerEnum, UpdateManagerEnum::Show);
    EXPECT_EQ(Tree().transform().localScale, Vector3::one());
    EXPECT_FLOAT_EQ(button.transform().localScale.x, 0.75f);
    EXPECT_FLOAT_EQ(button.targetGraphic->color.a, 0.35f);

    // The pointer has not moved, so this press also shows that the open tree does not cover the
    // button.
    Input::PressButton(0);
    Frame();
    Input::ReleaseButton(0);
    Frames(30);
    EXPECT_EQ(Tree().thisUpdateManagerEnum, UpdateManagerEnum::Hide);
    EXPECT_FLOAT_EQ(button.transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(button.targetGraphic->color.a, 1);
}

} // namespace
