#pragma once

#include "engine/math/Color.h"
#include "engine/core/Component.h"

// The four authored colours of the upgrade nodes' boxes.
class ColorManagerObject : public ComponentOf<ColorManagerObject> {
public:
    static inline ColorManagerObject* instance = nullptr;

    // Unlocked, not affordable.
    Color upgradeContainerDefaultColor = Color::White();
    // Unlocked and affordable.
    Color upgradeMoneyEnoughColor = Color::White();
    Color upgradeLockedColor = Color::White();
    Color upgradeSoldOutColor = Color::White();

    // Registers as instance.
    void Awake() override;
    void OnDestroy() override;
};
