#include "../economy/UpgradeTreeFixture.h"

#include "persistence/GameData.h"
#include "persistence/SaveSystem.h"
#include "engine/io/AtomicFile.h"
#include "engine/save/NrbfReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// The real scene at the mother ship, played through the upgrade tree with the player's clicks,
// and what of it reaches the save folder.
class SavedProgressTest : public UpgradeTreeTest {
protected:
    // A returning player with diamonds at the mother ship and their progress on the disk.
    void SaveProgress(int32_t diamonds, int32_t inventory)
    {
        SaveSystem::Flush();
        for (const char* name : {"player.fun", "player.fun.bak"})
            fs::remove(saveDir / name);
        DataManager::ResetTest();
        DataManager::weaponGunUnlocked = true;
        DataManager::motherShipDiamondCount = diamonds;
        DataManager::diamondsInventoryCount = inventory;
        DataManager::SaveData();
    }
    Bytes OnDisk(const std::string& name) const
    {
        SaveSystem::Flush();
        return AtomicFile::ReadAll(saveDir / name).value_or(Bytes{});
    }
    std::optional<GameData> SavedProgress() const
    {
        std::optional<NrbfRecord> record = NrbfReader::Read(OnDisk("player.fun"), GameData::className);
        return record ? std::optional<GameData>(GameData(*record)) : std::nullopt;
    }
    // Buys the node of `key` with a click, in the branch of `root` when given.
    void Buy(const char* root, const std::string& key)
    {
        if (root)
            Click(Root(root));
        Click(Node(key));
    }
};

TEST_F(SavedProgressTest, APermanentPurchaseReachesTheDiskAsOneWrite)
{
    const struct {
        const char* what;
        const char* root;
        const char* key;
    } purchases[] = {
        {"a level", nullptr, "gunDamage"},
        // The refund resets the catalogue (saving no diamonds) before it saves the refund.
        {"the refund of every diamond", "motherShip", "baseDiamondsReset"},
    };
    for (const auto& purchase : purchases) {
        SCOPED_TRACE(purchase.what);
        Restart();
        SaveProgress(50, 60);
        const Bytes before = OnDisk("player.fun");
        LoadInSpace();
        OpenTree();
        const int32_t diamondsBefore = Ledger().motherShipDiamondCount;

        Buy(purchase.root, purchase.key);

        ASSERT_NE(Ledger().motherShipDiamondCount, diamondsBefore) << "bought";
        EXPECT_EQ(OnDisk("player.fun.bak"), before)
            << "the file went from the state before the purchase to the one after it, with nothing between";
        const std::optional<GameData> saved = SavedProgress();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->motherShipDiamondCount, Ledger().motherShipDiamondCount);
        EXPECT_EQ(saved->diamondsInventoryCount, 60);
        EXPECT_EQ(saved->gunDamageLevelPermanent, DataManager::gunDamageLevel);
    }
}

} // namespace
