#pragma once

#include "engine/math/Color.h"

#include <array>

// The colours a colour-blind player must tell apart: the upgrade nodes' four states and the
// monsters' life bars by size. The safe set stays apart under red, green and blue blindness
// alike (blue and orange over light and dark greys, Okabe and Ito's hues for the bars).
struct ColorManagerPalette {
    // Unlocked not affordable, affordable, locked, sold out.
    static constexpr std::array<Color, 4> safeTree{Color::Hex(0xB0B0B0), Color::Hex(0x56B4E9), Color::Hex(0x3C3C3C),
                                                   Color::Hex(0xE69F00)};
    // The life bar's colour from the smallest monsters to the largest.
    static constexpr std::array<Color, 5> safeLife{Color::Hex(0x56B4E9), Color::Hex(0xF0E442), Color::Hex(0xD55E00),
                                                   Color::Hex(0xB0B0B0), Color::Hex(0x0050A0)};

    // Whether the player chose the safe colours.
    static bool SafeChosen();
};
