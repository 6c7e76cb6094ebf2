#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The built-in player's relic rule: of the cards dealt, the relic that comes first in a fixed
// order of usefulness (what kills monsters sooner first, then the relic weapons, the base's
// protection, and gold and diamonds last; the reasons are in docs/architecture.md); the
// earlier card on a tie.
class RelicChoice {
public:
    static const std::array<std::string_view, 14> preference;

    // Place of a relic in the preference, 0 the most useful; preference.size() for a name that
    // is not a relic.
    static size_t Rank(std::string_view relicName);
    // Index of the card to press among the relic names dealt; -1 when none names a relic.
    static int Best(const std::vector<std::string>& dealt);
};
