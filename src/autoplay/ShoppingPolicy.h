#pragma once

#include <optional>
#include <string_view>

// How the built-in player spends (--autoplay-policy):
//  - standard ("default"): the most useful node by UpgradeChoice's weights;
//  - income: the nodes that bring gold and diamonds first (robots, mining, the diamond keep,
//    the diamond spawners, the wave interval), then as standard;
//  - none: buys nothing, neither with diamonds nor with gold;
//  - stay: shops as standard but never launches home, so every landing ends in a defeat.
enum class ShoppingPolicy { standard, income, none, stay };

// The policy a command-line word names; none for an unknown word.
std::optional<ShoppingPolicy> ShoppingPolicyNamed(std::string_view name);
