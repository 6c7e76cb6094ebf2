#pragma once

#include "engine/core/Component.h"

// A diamond released by a spawner: it flies straight into the base and pays one diamond load
// there (worth the base's mineral value, like a robot's load).
class DiamondFromMine : public ComponentOf<DiamondFromMine> {
public:
    static constexpr float flySpeed = 2;
    static constexpr float arrivalDistance = 0.5f;

    void Update() override;

    // Pays its load and goes, at most once (also for a diamond paid before it arrives).
    void Arrive();
    bool arrived() const { return paid; }

private:
    bool paid = false;
};
