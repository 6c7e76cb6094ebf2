#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class Transform;

// A diamond of the transfer flying from the child ship into the mother ship's vault: it sets
// off downwards at a slant, steers towards the vault and vanishes there.
class DiamondInSpace : public ComponentOf<DiamondInSpace> {
public:
    static constexpr float flySpeed = 4;
    static constexpr float arrivalDistance = 0.3f;
    static constexpr float steerShare = 0.01f;
    // A diamond that has not arrived by then goes anyway.
    static constexpr float lifetimeLimit = 10;

    Handle<Transform> motherShipLibrary;
    Vector3 dir;

    // Picks the slant and a random turn of the gem.
    void Start() override;
    void Update() override;

private:
    float age = 0;
};
