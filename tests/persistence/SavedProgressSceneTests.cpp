/*
 * Plays the mother ship scene through clicks and checks which progress reaches the disk, both when
 * saves work and when they fail. A test seeds a known state with SaveProgress, loads the scene,
 * buys nodes, and compares the values in memory with the file as read back by OnDisk and
 * SavedProgress. The lasting failures are set up in a child process, which reports through its
 * exit code and log, while the parent seeds the folder and checks afterwards that the file is
 * unchanged.
 */
#include "../economy/UpgradeTreeFixture.h"
#include "ChildProcess.h"

#include "options/OptionsManager.h"
#include "panels/SaveNoticePanel.h"
#include "persistence/GameData.h"
#include "persistence/SaveSystem.h"
#include "engine/io/AtomicFile.h"
#include "engine/save/NrbfReader.h"
#include "engine/text/Text.h"
#include "space/ShipGoButton.h"
#include "space/SpaceRoot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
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
        // A queued write could otherwise bring the files back after their removal. With both gone,
        // the save below has nothing to back up, so a backup found later comes from a save made
        // after this one.
        SaveSystem::Flush();
        for (const char* name : {"player.fun", "player.fun.bak"})
            fs::remove(saveDir / name);
        DataManager::ResetTest();
        DataManager::weaponGunUnlocked = true;
        DataManager::motherShipDiamondCount = diamonds;
        DataManager::diamondsInventoryCount = inventory;
        // The write may still be waiting on return; OnDisk waits for it.
        DataManager::SaveData();
    }
    Bytes OnDisk(const std::string& name) const
    {
        SaveSystem::Flush();
        // A file that can't be read becomes empty bytes, which SavedProgress then reports as no
        // progress.
        return AtomicFile::ReadAll(saveDir / name).value_or(Bytes{});
    }
    std::optional<GameData> SavedProgress() const
    {
        // Reads the file itself and not through SaveSystem's load, which can give back what the
        // game tried to save even when it never reached the disk.
        std::optional<NrbfRecord> record = NrbfReader::Read(OnDisk("player.fun"), GameData::className);
        return record ? std::optional<GameData>(GameData(*record)) : std::nullopt;
    }
    // Buys the node of `key` with a click, in the branch of `root` when given.
    void Buy(const char* root, const std::string& key)
    {
        // A null root skips this click, for a node that can be clicked in the tree as it opens.
        if (root)
            Click(Root(root));
        Click(Node(key));
    }
    // Lands, launches home with `diamonds` and skips the flight; returns once the transfer is
    // over and the ship can leave again.
    bool ReturnToTheMotherShipWith(int32_t diamonds)
    {
        Depart();
        Frames(2);
        // Added after leaving and before the launch home, so there is something for the transfer
        // to bring back.
        Ledger().AddDiamond(diamonds);
        SpaceRoot::instance->ShipLunch();
        Frame();
        SpaceRoot::instance->ChildShipClick();
        // The wait is bounded at 600 frames, so a transfer that never ends shows up as a failed
        // check and not as a hang.
        return Rig().FramesUntil([] { return SpaceRoot::instance->shipGoButton->showing; }, 600);
    }
    // The notice's text when it is shown, else "".
    std::string Notice() const
    {
        const SaveNoticePanel* notice = runtime->scene().FindObjectOfType<SaveNoticePanel>();
        const GameObject* card = notice ? notice->card.get() : nullptr;
        // A missing panel, a missing card and a card hidden by itself or by a parent all give "".
        // A test that expects "" should therefore check separately that the panel exists.
        if (!card || !card->activeInHierarchy())
            return {};
        return notice->noticeText->text;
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
        // The seeded state with 50 diamonds. A single write moves exactly these bytes into the
        // backup; had the refund's reset been written on its own, the backup would hold that
        // in-between state.
        const Bytes before = OnDisk("player.fun");
        LoadInSpace();
        OpenTree();
        const int32_t diamondsBefore = Ledger().motherShipDiamondCount;

        Buy(purchase.root, purchase.key);

        // Only a change is asked for, since one case spends diamonds and the other gives them
        // back.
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

TEST_F(SavedProgressTest, TheNoticeComesWithTheFirstSaveThatFailsAndSpeaksTheChosenLanguage)
{
    LoadInSpace();
    Frame();
    ASSERT_NE(runtime->scene().FindObjectOfType<SaveNoticePanel>(), nullptr);
    EXPECT_EQ(Notice(), "") << "hidden while the saves reach the disk";

    // Something that is no save stands where the progress goes: the file is never written over.
    SaveSystem::Flush();
    // A directory under the save's name can be neither read nor replaced as a file, so the next
    // purchase runs into a failing save.
    fs::remove(saveDir / "player.fun");
    fs::create_directory(saveDir / "player.fun");
    OpenTree();
    Ledger().AddTestDiamondPermanent(10);
    Click(Node("gunDamage"));
    ASSERT_EQ(DataManager::gunDamageLevel, 1);
    EXPECT_EQ(Notice(), LanguageManager::GetTextOrEmpty("save_failed") + " " + (saveDir / "player.fun").string()
        + " could not be read");

    // The notice is already on screen here, so its text has to follow the new language. rfind with
    // position 0 tries only the start of the string, which makes the check below a "starts with".
    runtime->scene().FindObjectOfType<OptionsManager>()->LanguageButtonClick(0);
    Frame();
    EXPECT_EQ(Notice().rfind("Progress can't be saved: ", 0), 0u) << Notice();
}

// A line on the child's log for what does not hold; the log comes back with the child's code.
bool Holds(bool held, const std::string& what)
{
    if (!held)
        std::fprintf(stderr, "does not hold: %s\n", what.c_str());
    // Handed back unchanged so that a caller can combine it with earlier results.
    return held;
}

TEST_F(SavedProgressTest, WhileSavesFailPurchasesSurviveTheReturnToTheMotherShipAndANoticeSaysWhy)
{
    const fs::path folder = saveDir;
    const struct {
        const char* what;
        std::function<void()> restrict;
        const char* reason;
    } troubles[] = {
        {"read-only folder",
         [folder] {
             // The rights are taken away before the change of user, because only the owner or root
             // may change them. The change is needed as well, since root is not held back by
             // permission bits.
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                     | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
             BecomeNobody();
         },
         "takes no new files"},
        {"no room from the start", FilesUpTo(0, 0), "takes no new files"},
        // Room for the folder's write probe, none for a save.
        {"the disk fills up during the game", FilesUpTo(16, 16), "File too large"},
    };
    for (const auto& trouble : troubles) {
        SCOPED_TRACE(trouble.what);
        // The seeding below needs a writable folder. Group and others keep read and search rights
        // so that a child running as another user can still reach the progress.
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                | fs::perms::others_read | fs::perms::others_exec);
        Restart();
        SaveProgress(50, 50);
        SaveSystem::Flush();
        // Opens the files to other users for reading too; otherwise the child could fail to load
        // the progress instead of failing to save it.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                    | fs::perms::others_read);
        const Bytes before = OnDisk("player.fun");

        const ChildRun run = InChild(trouble.restrict, [&] {
            // Set again inside the child, where the restriction applies, and before the scene
            // loads.
            Application::SetPersistentDataPath(folder.string());
            LoadInSpace();
            OpenTree();
            Click(Node("gunDamage"));
            Click(Node("gunDamage"));
            const int32_t paid = 50 - Ledger().motherShipDiamondCount;
            bool held = Holds(DataManager::gunDamageLevel == 2 && paid > 0, "two levels bought");
            // Holds stands to the left of && so that it runs, and logs, even when an earlier check
            // has already failed.
            held = Holds(ReturnToTheMotherShipWith(5), "the transfer ends") && held;
            held = Holds(DataManager::gunDamageLevel == 2, "the levels stay after the reload at the return") && held;
            // If the two levels cost 3 diamonds together, 50 - 3 + 5 = 52 must remain. Falling
            // back to the file on disk would undo the payment and give 55. The scene's ledger and
            // the static value must both agree.
            held = Holds(Ledger().motherShipDiamondCount == 50 - paid + 5
                           && DataManager::motherShipDiamondCount == 50 - paid + 5,
                       "the diamonds paid stay paid and the ones brought home are there") && held;
            const std::string notice = Notice();
            held = Holds(notice.find(LanguageManager::GetTextOrEmpty("save_failed")) == 0
                           && notice.find(trouble.reason) != std::string::npos,
                       "the notice says why: \"" + notice + "\"") && held;
            // Assertion failures raised inside the child are folded into the exit code, as that
            // code and the log are what the parent checks.
            return held && !testing::Test::HasFailure() ? 0 : 1;
        });

        // Gives the owner full rights again, which later rounds and the removal of the folder
        // need.
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(run.code, 0) << run.log;
        EXPECT_EQ(OnDisk("player.fun"), before) << "nothing reached the disk";
    }
}

} // namespace
