#pragma once

#include <cstdint>

// What the star field behind the mother ship is doing.
enum class starsState : int32_t {
    moving = 0,   // drifting at the current speed; the opening starts from here
    slowDown = 1, // drifting and decelerating to a stop
    stop = 2,     // nothing moves
    setSail = 3,  // the mother ship leaves: flame on, stars accelerate
    sailAway = 4, // drifting at the reached speed until the scene ends
};
