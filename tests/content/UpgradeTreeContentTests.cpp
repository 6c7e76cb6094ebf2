/*
 * Checks the content of the upgrade tree against the catalogue's keys and against the limits of
 * the display that reveals it. The tests walk the roots in order; a root holds its nodes in a flat
 * list where a node names its parent by index, and a negative index means it hangs directly under
 * the root. Key turns a node back into its catalogue key, which ties both sides together.
 */
#include "../core/CatalogueKeys.h"
#include "content/UpgradeTree.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

namespace {

// Joins the type and the detail with a capital in between: "gun" and "damage" give "gunDamage".
// The cast to unsigned char is needed because toupper is undefined for negative char values.
std::string Key(const UpgradeTreeNode& node)
{
    std::string detail = node.updateDetail;
    detail[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(detail[0])));
    return node.upgradeTypeString + detail;
}

// What only diamonds may buy.
const std::set<std::string> permanentOnly = {"baseDiamondsReset", "baseSetSail",    "weaponGun",       "weaponMissile",
                                             "weaponLaser",       "weaponLightning", "weaponTeslaTower"};

TEST(UpgradeTreeContentTest, TheTreeSellsEveryCatalogueEntryExactlyOnce)
{
    std::map<std::string, int> sold;
    for (const UpgradeTreeRoot& root : UpgradeTreeContent()) {
        for (const UpgradeTreeNode& node : root.nodes)
            ++sold[Key(node)];
    }
    // Reading sold[key] adds a missing key with count 0, which fails the check for that key. After
    // this loop the map holds the whole catalogue, so the size comparison that follows can differ
    // only through extra keys.
    for (const std::string& key : CatalogueKeys())
        EXPECT_EQ(sold[key], 1) << key;
    EXPECT_EQ(sold.size(), CatalogueKeys().size()) << "a node sells a key the catalogue does not have";
}

TEST(UpgradeTreeContentTest, WhatOnlyDiamondsBuyHangsOnlyUnderRootsShownInSpace)
{
    for (const UpgradeTreeRoot& root : UpgradeTreeContent()) {
        for (const UpgradeTreeNode& node : root.nodes) {
            if (permanentOnly.count(Key(node))) {
                EXPECT_TRUE(root.showOnlyInSpace) << Key(node) << " under " << root.upgradeTypeString;
            }
        }
    }
}

TEST(UpgradeTreeContentTest, BranchesOpenStepByStepAndFitTheScreen)
{
    for (const UpgradeTreeRoot& root : UpgradeTreeContent()) {
        // The reveal shows four generations and the screen holds seven rows.
        EXPECT_LE(root.nodes.size(), 7u) << root.upgradeTypeString;
        for (size_t i = 0; i < root.nodes.size(); ++i) {
            const UpgradeTreeNode& node = root.nodes[i];
            // Because a parent's index is lower than the node's own, the walk up the parents below
            // moves towards the front of the list and must end.
            EXPECT_LT(node.parent, static_cast<int>(i)) << Key(node) << ": the parent comes first";
            EXPECT_GE(node.levelMax, 1) << Key(node);
            int generation = 1;
            // Counts the node itself as generation 1 and adds one for each ancestor, so a node
            // with three ancestors is at 4, the deepest allowed.
            for (int p = node.parent; p >= 0; p = root.nodes[static_cast<size_t>(p)].parent) {
                ++generation;
                // A node under an unlock entry could never open: such a parent has no level.
                EXPECT_STRNE(root.nodes[static_cast<size_t>(p)].upgradeTypeString, "weapon") << Key(node);
            }
            EXPECT_LE(generation, 4) << Key(node);
        }
    }
}

TEST(UpgradeTreeContentTest, NoLevelKeepsMoreDiamondsThanWereCarried)
{
    for (const UpgradeTreeRoot& root : UpgradeTreeContent()) {
        for (const UpgradeTreeNode& node : root.nodes) {
            if (Key(node) == "baseDiamondKeepPercent") {
                // Level 0 keeps half and each level adds a tenth, so five levels reach exactly
                // 1.0. The small margin absorbs float rounding.
                EXPECT_LE(0.5f + 0.1f * static_cast<float>(node.levelMax), 1.0f + 1e-6f);
            }
        }
    }
}

TEST(UpgradeTreeContentTest, EachModeKeepsThreeOtherRootsSoTheGunIsSelectedAtALanding)
{
    // Each pass leaves out one root that is not a weapon and counts the others of that kind. The
    // first weapon depends on the order of the list, so moving another weapon ahead of the gun
    // fails here.
    for (const char* leftOut : {"diamondAutoSpawner", "mining"}) {
        int kept = 0;
        std::string firstWeapon;
        for (const UpgradeTreeRoot& root : UpgradeTreeContent()) {
            if (!root.weapon && std::string(root.upgradeTypeString) != leftOut)
                ++kept;
            if (root.weapon && firstWeapon.empty())
                firstWeapon = root.upgradeTypeString;
        }
        EXPECT_EQ(kept, 3) << "without " << leftOut;
        EXPECT_EQ(firstWeapon, "gun");
    }
}

} // namespace
