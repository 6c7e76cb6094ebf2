#pragma once

#include "engine/core/Component.h"

// Keeps the upgrade tree's display root (a child of the camera) at the left edge of the view,
// whatever the camera's size and the screen's shape. The main camera scales it.
class UpgradeTreeFraming : public ComponentOf<UpgradeTreeFraming> {
public:
    // The tree's middle hangs this far below the middle of the view, in the tree's own units.
    static constexpr float drop = 0.9f;
    // Distance in front of the camera.
    float depth = 2;

    void LateUpdate() override;
};
