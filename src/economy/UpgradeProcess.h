#pragma once

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>
#include <vector>

// The row of level dots of an upgrade node: a level still to buy, a level reached permanently,
// a level reached with gold during the landing, each in its own colour.
class UpgradeProcess : public ComponentOf<UpgradeProcess> {
public:
    Handle<SpriteRenderer> upgradePointPrefab;
    Handle<SpriteRenderer> bg;
    std::vector<Handle<SpriteRenderer>> levelPoints;
    Color pointDefaultColor = Color::White();
    Color pointUpgradePermanentColor = Color::White();
    Color pointUpgradeTemporaryColor = Color::White();
    bool hide = false;
    int32_t permanentLevel = 0;

    // Sets the drawing orders of the background (200) and the dots (201).
    void Awake() override;

    // Makes `count` dots spread evenly over 1.6 * radiusMultiplier, centred.
    void SetUpgradePoints(int32_t count, float radiusMultiplier);
    // The first `level` dots (at most every dot) show as permanent, the rest as still to buy.
    void SetPermanentUpgradePoints(int32_t level);
    // Dots past the permanent ones and below `achievedUpgradeLevel` show as bought with gold.
    void UpdateUpgradePoints(int32_t achievedUpgradeLevel);
    void Show();
    void Hide();

private:
    void Paint(size_t index, Color color);
};
