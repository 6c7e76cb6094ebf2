#pragma once

#include "engine/math/Color.h"
#include "engine/core/Component.h"

#include <array>

// The four authored colours of the upgrade nodes' boxes; while the player has chosen the
// colour-blind-safe palette they hold its colours instead, and the authored ones come back when
// the choice is undone.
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
    // Follows the player's palette choice.
    void Update() override;
    void OnDestroy() override;

private:
    std::array<Color, 4> authored{};
    bool safeShown = false;
};
