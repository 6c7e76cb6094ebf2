#pragma once

#include "platform/Component.h"

// Stand-in for the space voyage: lands the child ship right after the scene has loaded by
// switching the base on (Base::SwitchOn), as the arrival from space will. Remove this component
// from the scene once the space scene drives the landings.
class LandingAutoStart : public ComponentOf<LandingAutoStart> {
public:
    // Seconds of game time between the scene load and the landing.
    float delay = 1;

    void Start() override;

private:
    void Land();
};
