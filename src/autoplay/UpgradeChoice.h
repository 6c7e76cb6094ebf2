#pragma once

#include "autoplay/ShoppingPolicy.h"

#include <cstdint>
#include <string_view>
#include <vector>

class ContainerBase;

// The built-in player's shopping rule, one simple policy for gold and for diamonds:
//  - only a node the tree would sell now: an upgrade node (not a root) whose key names a
//    catalogue entry, whose parent node has been bought at least once, that is not sold out,
//    that belongs to a root offered in this mode, and whose price the purse covers;
//  - of those the most useful by a fixed weight of its key (Usefulness), and at equal weight the
//    cheapest; at equal price the first in the tree's order;
//  - never "baseDiamondsReset" (it trades the upgrades back for their diamonds);
//  - the income policy puts the income nodes (IsIncome) above everything but "baseSetSail",
//    the none policy buys nothing.
class UpgradeChoice {
public:
    // The node to buy, or null when nothing useful is affordable. `purse` is the gold during a
    // landing (temporary) and the mother-ship diamonds otherwise (permanent); `offeredRoots` are
    // the roots the tree shows in this mode.
    static ContainerBase* Best(const std::vector<ContainerBase*>& nodes, const std::vector<const ContainerBase*>& offeredRoots,
                               int32_t purse, bool permanent,
                               ShoppingPolicy policy = ShoppingPolicy::standard);
    // Whether the tree would sell the node for `purse` now.
    static bool Buyable(const ContainerBase& node, const std::vector<const ContainerBase*>& offeredRoots, int32_t purse,
                        bool permanent);
    // What a catalogue key is worth to the player (0: never buy it):
    // 100 "baseSetSail" (the end of the play-through), 8 a weapon unlock, 6 a weapon's damage,
    // 5 a weapon's rate of fire and "baseLifeMax", 4 "baseLifeRestore", a count of guns or
    // missiles, and "miningDiamondRobot", 3 "baseDiamondKeepPercent" and the gold robots,
    // 2 anything else.
    static int Usefulness(std::string_view key);
    // The worth of a key under a policy: Usefulness, or incomeWorth for an income node under the
    // income policy; 0 for every key under the none policy.
    static int Worth(std::string_view key, ShoppingPolicy policy);
    // The nodes that bring gold and diamonds: the robots and the rest of mining, the diamond
    // keep, the diamond spawners and the interval between waves.
    static bool IsIncome(std::string_view key);
    static constexpr int incomeWorth = 50;
    // The price in the purse's currency.
    static int32_t Price(const ContainerBase& node, bool permanent);
};
