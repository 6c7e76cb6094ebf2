#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Handle.h"

#include <vector>

class GameObject;

// The interface panel holding the button that opens and closes the upgrade tree.
class UpgradePanel : public ComponentOf<UpgradePanel> {
public:
    static inline UpgradePanel* instance = nullptr;

    Handle<Button> upgradeButton;
    // HUD buttons on the tree's side of the screen: they step aside while the tree is open.
    std::vector<Handle<GameObject>> treeSideButtons;

    // Registers and finds the button among its children.
    void Awake() override;
    void OnDestroy() override;

    // Toggles the tree and shakes the button.
    void UpgradeButtonClick();
    // Dims and shrinks the button and hides the tree-side buttons while the tree is open.
    // Unscaled time, so it also works paused.
    void UpdateButtonState();
    void ShowButton();
    void HideButton();
};
