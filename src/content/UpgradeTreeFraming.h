#pragma once

#include "platform/Component.h"

// Keeps the upgrade tree's display root (a child of the camera) at the left edge of the view and
// at the same size on screen whatever the camera's size, by scaling it with size / 6.65.
// Stands in for the main camera's framing of the tree until the camera director exists; remove
// this file pair and its AddComponent line in BuildUpgradeTree then.
class UpgradeTreeFraming : public ComponentOf<UpgradeTreeFraming> {
public:
    // The camera size at which the tree is authored at scale 1.
    static constexpr float referenceSize = 6.65f;
    // The tree's middle hangs this far below the middle of the view, in the tree's own units.
    static constexpr float drop = 0.9f;
    // Distance in front of the camera.
    float depth = 2;

    void LateUpdate() override;
};
