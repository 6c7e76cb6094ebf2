#pragma once

#include <cstdint>

// Where the child ship is on its voyage between the mother ship and the planet.
enum class ShipState : int32_t {
    withMotherShip = 0,   // docked under the mother ship; nothing moves
    toPlant = 1,          // flying down towards the base
    landing = 2,          // within 5 units of the base: braking and settling
    landed = 3,           // on the base, following it
    backToMotherShip = 4, // flying back up to the docking place
};
