/*
 * Picks the node to buy in one pass: Buyable drops what cannot be bought now, Worth ranks the rest
 * by key and policy, and Price breaks ties. Nothing here buys or keeps state, so each call judges
 * the levels and prices as they stand.
 */
#include "autoplay/UpgradeChoice.h"

#include "core/DataManager.h"
#include "economy/ContainerBase.h"

#include <algorithm>
#include <string>

namespace {

bool EndsWith(std::string_view text, std::string_view end)
{
    // The size test must come first: with a longer `end` the unsigned subtraction would wrap
    // around and substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool SoldOut(const ContainerBase& node)
{
    if (node.upgradeTypeString == "weapon")
        return DataManager::getWeaponUnlockedStateByString(node.weaponRootUpdateValueName());
    if (node.updateDetail == "ignoreMonster")
        return DataManager::getWeaponUnlockedStateByString(node.updateValueName());
    return node.levelCurrent() >= node.levelMax;
}

bool IsWeaponGroup(std::string_view group)
{
    return group == "gun" || group == "lightning" || group == "missile" || group == "laser" || group == "teslaTower";
}

}

int UpgradeChoice::Usefulness(std::string_view key)
{
    if (key == "baseSetSail")
        return 100;
    if (key == "baseDiamondsReset")
        return 0;
    // rfind limited to position 0 can match only at the start, which makes it a prefix test.
    if (key.rfind("weapon", 0) == 0)
        return 8;
    // The group is the text before the first capital, so "gunDamage" gives "gun" and scores 6.
    // Without a capital the search returns npos and min takes the whole key.
    const size_t groupEnd = std::min(key.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), key.size());
    const std::string_view group = key.substr(0, groupEnd);
    if (IsWeaponGroup(group) && EndsWith(key, "Damage"))
        return 6;
    if ((IsWeaponGroup(group) && EndsWith(key, "Speed")) || key == "baseLifeMax")
        return 5;
    if (key == "baseLifeRestore" || key == "gunCount" || key == "missileCount" || key == "miningDiamondRobot")
        return 4;
    if (key == "baseDiamondKeepPercent" || key == "miningGoldRobot")
        return 3;
    return 2;
}

bool UpgradeChoice::IsIncome(std::string_view key)
{
    return key.rfind("mining", 0) == 0 || key.rfind("diamondAutoSpawner", 0) == 0 ||
           key == "baseDiamondKeepPercent" || key == "baseIntervalBetweenWaves";
}

int UpgradeChoice::Worth(std::string_view key, ShoppingPolicy policy)
{
    if (policy == ShoppingPolicy::none)
        return 0;
    const int worth = Usefulness(key);
    // Lifts "miningGoldRobot" from 3 to 50, still below the 100 of "baseSetSail". The worth > 0
    // test keeps a never-buy key at 0.
    return policy == ShoppingPolicy::income && worth > 0 && IsIncome(key) ? std::max(worth, incomeWorth) : worth;
}

int32_t UpgradeChoice::Price(const ContainerBase& node, bool permanent)
{
    return permanent ? node.currentDiamondPrice() : node.currentPrice();
}

bool UpgradeChoice::Buyable(const ContainerBase& node, const std::vector<const ContainerBase*>& offeredRoots,
                            int32_t purse, bool permanent)
{
    if (node.isRoot || !node.keyKnown() || SoldOut(node))
        return false;
    // A node directly under a root needs no earlier purchase; a deeper one needs its parent at
    // level 1 or more.
    const ContainerBase* parent = node.rootContainerBase.get();
    if (parent && !parent->isRoot && parent->levelCurrent() <= 0)
        return false;
    const ContainerBase* root = node.RootContainer();
    if (!root || std::find(offeredRoots.begin(), offeredRoots.end(), root) == offeredRoots.end())
        return false;
    if (root->showOnlyInSpace && !permanent)
        return false;
    const int32_t price = Price(node, permanent);
    // A price of zero or less counts as not for sale, so it is never taken as a free upgrade.
    return price > 0 && price <= purse;
}

ContainerBase* UpgradeChoice::Best(const std::vector<ContainerBase*>& nodes,
                                   const std::vector<const ContainerBase*>& offeredRoots, int32_t purse, bool permanent,
                                   ShoppingPolicy policy)
{
    ContainerBase* best = nullptr;
    int bestWorth = 0;
    int32_t bestPrice = 0;
    for (ContainerBase* node : nodes) {
        if (!node || !Buyable(*node, offeredRoots, purse, permanent))
            continue;
        const int worth = Worth(node->updateValueName(), policy);
        const int32_t price = Price(*node, permanent);
        // Of worth 6 at price 40, 6 at 30 and 5 at 10, the second wins. Both comparisons are
        // strict, so a full tie keeps the earlier node.
        if (worth > 0 && (worth > bestWorth || (worth == bestWorth && price < bestPrice))) {
            best = node;
            bestWorth = worth;
            bestPrice = price;
        }
    }
    return best;
}
