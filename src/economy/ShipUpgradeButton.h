#pragma once

#include "engine/core/Component.h"

// The pulsing button on the mother ship that opens the upgrade tree in space. A press opens the
// tree and shrinks the button away; once the tree is closed again the button grows back.
class ShipUpgradeButton : public ComponentOf<ShipUpgradeButton> {
public:
    bool showing = true;

    void OnMouseDown() override;
    // Pulses while shown; brings the button back once the tree it opened has closed.
    void Update() override;
    void Show();
    void Hide();

private:
    bool treeOpened = false;
};
