#pragma once

#include "engine/ui/Button.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

class GameObject;

// The interface panel holding the button that opens and closes the upgrade tree.
class UpgradePanel : public ComponentOf<UpgradePanel> {
public:
    static inline UpgradePanel* instance = nullptr;

    Handle<Button> upgradeButton;
    // A HUD widget on the tree's side of the screen and the scale it is shown at.
    struct TreeSideWidget {
        Handle<GameObject> widget;
        float shownScale = 1;
    };
    // They step aside (scale 0) while the tree is open.
    std::vector<TreeSideWidget> treeSideWidgets;

    // Registers and finds the button among its children.
    void Awake() override;
    void OnDestroy() override;

    // Toggles the tree and shakes the button.
    void UpgradeButtonClick();
    // Takes `widget` among the tree-side widgets, shown at its present scale.
    void AddTreeSideWidget(GameObject& widget);
    // Dims and shrinks the button and hides the tree-side widgets while the tree is open.
    // Unscaled time, so it also works paused.
    void UpdateButtonState();
    void ShowButton();
    void HideButton();
};
