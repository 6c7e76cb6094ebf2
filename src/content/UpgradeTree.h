#pragma once

#include <vector>

class GameObject;
class Scene;

// One authored node of the upgrade tree: its group and detail words, the index of its parent in
// the same table (-1: under the root) and its maximum level.
struct UpgradeTreeNode {
    const char* upgradeTypeString;
    const char* updateDetail;
    int parent;
    int levelMax;
};

// One authored root with its branch, in the order the branch is revealed.
struct UpgradeTreeRoot {
    const char* upgradeTypeString;
    const char* updateDetail;
    bool weapon;
    bool showOnlyInSpace;
    std::vector<UpgradeTreeNode> nodes;
};

// The authored tree: the non-weapon roots first, then the weapon roots (the gun first).
const std::vector<UpgradeTreeRoot>& UpgradeTreeContent();

// Builds the upgrade tree under the scene's camera (display root "UpdateManagerRoot", panel
// "UpdateManager" with the colour palette, every node and the close button) and hands the
// controller to the GameManager.
void BuildUpgradeTree(Scene& scene);

// The interface button that opens and closes the tree, at the lower left of the HUD canvas.
void BuildUpgradeButton(GameObject& canvas);
