#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// A gold coin dropped by a killed monster: it sets off outwards and upwards, curves into the base
// at the world origin and pays one gold into the ledger when it gets there. Coins always arrive.
class Coin : public ComponentOf<Coin> {
public:
    // Speed factor of the flight.
    float moveSpeed = 5;
    // Current flight direction, not normalised.
    Vector3 dir;

    // Distance from the base at which the coin counts as arrived.
    static constexpr float arriveDistance = 0.25f;
    // Share of the way the direction turns towards the base on each fixed step.
    static constexpr float steering = 0.075f;

    // Picks the starting direction and turns the picture by a random whole angle.
    void Start() override;
    // Steers towards the base, moves, and pays on arrival.
    void FixedUpdate() override;
};
