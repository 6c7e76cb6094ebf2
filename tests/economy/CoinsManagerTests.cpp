/*
 * Checks the ledger of gold and diamonds: its counters and texts, the transfer of carried diamonds
 * to the mother ship, and what reaches the save file. A transfer moves diamondCount step by step
 * into motherShipDiamondCount, which purchases lower, and into diamondsInventoryCount, which keeps
 * what was ever brought home and is the basis of a refund. The ledger copies DataManager's static
 * values when it starts, so a test sets them before StartScene. Saved results are checked by
 * reading the file back or by clearing the statics and loading again.
 */
#include "economy/CoinsManager.h"

#include "../persistence/SaveFolderFixture.h"
#include "persistence/SaveSystem.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A scene with the ledger and its two counter texts, started for one frame.
class LedgerTest : public SaveFolderTest {
protected:
    // Kept out of SetUp so that a test can first set the saved values which the ledger copies at
    // its start. The texts are attached before the first frame because that frame already fills
    // them.
    void StartScene()
    {
        runtime.RegisterScene("Main", [](Scene& scene) {
            CoinsManager& coins = scene.CreateObject("CoinsManager").AddComponent<CoinsManager>();
            coins.goldCountText = &scene.CreateObject("GoldCount").AddComponent<Text>();
            coins.diamondCountText = &scene.CreateObject("DiamondCount").AddComponent<Text>();
        });
        runtime.LoadScene("Main");
        runtime.Frame(frame);
        ledger = CoinsManager::instance;
        ASSERT_NE(ledger, nullptr);
    }

    std::string GoldText() const { return ledger->goldCountText->text; }
    std::string DiamondText() const { return ledger->diamondCountText->text; }

    // Runs frames until the transfer has had time to finish, noting every step it makes.
    std::vector<int32_t> TransferSteps()
    {
        std::vector<int32_t> steps;
        int32_t last = ledger->motherShipDiamondCount;
        // Records the change since the last look and skips frames without one, so the list holds
        // the step sizes in order. Counting starts from the value on entry, so a step made before
        // this call is not in the list.
        auto note = [&] {
            if (ledger->motherShipDiamondCount != last)
                steps.push_back(ledger->motherShipDiamondCount - last);
            last = ledger->motherShipDiamondCount;
        };
        note();
        // 300 frames of 0.01 s are 3 s, room for about 30 steps at 0.1 s each. Moving 234 diamonds
        // takes 9.
        for (int i = 0; i < 300; ++i) {
            runtime.Frame(frame);
            note();
        }
        return steps;
    }

    static constexpr float frame = 0.01f;
    Runtime runtime{11};
    CoinsManager* ledger = nullptr;
};

TEST_F(LedgerTest, StartCopiesTheSavedDiamondsAndShowsBothCounters)
{
    DataManager::motherShipDiamondCount = 340;
    DataManager::diamondsInventoryCount = 500;
    StartScene();
    EXPECT_EQ(ledger->motherShipDiamondCount, 340);
    EXPECT_EQ(ledger->diamondsInventoryCount, 500);
    EXPECT_EQ(GoldText(), "0");
    EXPECT_EQ(DiamondText(), "0(340)");
    ledger->AddDiamond(12);
    EXPECT_EQ(DiamondText(), "12(340)");
}

TEST_F(LedgerTest, GoldIsEarnedSpentAndLost)
{
    StartScene();
    ledger->AddMoney(5);
    ledger->AddMoney(1);
    EXPECT_EQ(GoldText(), "6");
    ledger->SpentMoney(4);
    EXPECT_EQ(ledger->coinCount, 2);
    EXPECT_EQ(GoldText(), "2");
    ledger->LoseAllCoins();
    EXPECT_EQ(ledger->coinCount, 0);
    EXPECT_EQ(GoldText(), "0");
}

// Edited saves can hold counts near the 32-bit limit: every counter stops there instead of wrapping
// round to a negative count that would then be carried home.
TEST_F(LedgerTest, EveryCounterStopsAtTheThirtyTwoBitLimit)
{
    StartScene();
    ledger->coinCount = INT32_MAX - 1;
    ledger->AddMoney(5);
    EXPECT_EQ(ledger->coinCount, INT32_MAX);
    ledger->diamondCount = INT32_MAX - 1;
    ledger->AddDiamond(5);
    EXPECT_EQ(ledger->diamondCount, INT32_MAX);
    ledger->MoveAdditionalDiamondsToMotherShip(1000);
    // The transfer is already running when the store is placed 50 below the limit. Its next step
    // would move 100, so it has to stop at the limit, and the carried count must not run out.
    ledger->motherShipDiamondCount = INT32_MAX - 50;
    ledger->diamondsInventoryCount = INT32_MAX - 50;
    for (int i = 0; i < 30; ++i)
        runtime.Frame(frame);
    EXPECT_EQ(ledger->motherShipDiamondCount, INT32_MAX) << "the transfer fills the store up to the limit";
    EXPECT_EQ(ledger->diamondsInventoryCount, INT32_MAX);
    EXPECT_GT(ledger->diamondCount, 0);
    ledger->coinCount = INT32_MIN + 5;
    // The floor is 5 below the count and 10 are spent, so a wrapping subtraction would turn a debt
    // into a fortune close to INT32_MAX.
    ledger->SpentMoney(10);
    EXPECT_EQ(ledger->coinCount, INT32_MIN) << "spending past the floor stops at it";
}

TEST_F(LedgerTest, DefeatKeepsTheShareOfCarriedDiamondsSetByTheSavedLevel)
{
    struct Row {
        int32_t carried;
        int32_t keepLevel;
        int32_t kept;
    };
    // The rows follow a share of 0.5 plus 0.1 for each level, cut to a whole number. 7 at level 0
    // gives 3.5 and keeps 3, and 999 at level 4 gives 899.1 and keeps 899. From level 5 on nothing
    // is lost, and level 6 turns 10 into 11, so the name LoseHalfDiamonds fits level 0 only.
    const Row rows[] = {
        {7, 0, 3}, {10, 0, 5}, {10, 2, 7}, {9, 5, 9}, {10, 6, 11}, {0, 3, 0}, {1, 0, 0}, {999, 4, 899},
        {INT32_MAX, 6, INT32_MAX}, // a share above 1 stops at the largest count
    };
    StartScene();
    for (const Row& row : rows) {
        ledger->diamondCount = row.carried;
        DataManager::baseDiamondKeepPercentLevel = row.keepLevel;
        ledger->LoseHalfDiamonds();
        EXPECT_EQ(ledger->diamondCount, row.kept) << row.carried << " carried at level " << row.keepLevel;
        EXPECT_EQ(DiamondText(), std::to_string(row.kept) + "(0)");
    }
}

TEST_F(LedgerTest, ATransferMovesHundredsThenTensThenUnitsOneStepAtATime)
{
    struct Row {
        int32_t carried;
        std::vector<int32_t> steps;
    };
    // Each step takes the largest of 100, 10 and 1 that the carried rest still holds. 234 goes to
    // 134 and 34 by hundreds, to 4 by tens, and to 0 by units.
    const Row rows[] = {
        {0, {}},
        {5, {1, 1, 1, 1, 1}},
        {100, {100}},
        {234, {100, 100, 10, 10, 10, 1, 1, 1, 1}},
    };
    StartScene();
    int32_t home = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.carried);
        ledger->diamondCount = row.carried;
        ledger->MoveDiamondsToMotherShip();
        EXPECT_EQ(ledger->motherShipDiamondCount - home, row.steps.empty() ? 0 : row.steps.front())
            << "the first step moves at once";
        std::vector<int32_t> steps = TransferSteps();
        // The first step was made inside MoveDiamondsToMotherShip, before TransferSteps began to
        // watch, so it is put in front here.
        if (!row.steps.empty())
            steps.insert(steps.begin(), row.steps.front());
        EXPECT_EQ(steps, row.steps);
        // The ledger is not cleared between rows, so the expected store grows with each one: 0, 5,
        // 105, 339.
        home += row.carried;
        EXPECT_EQ(ledger->diamondCount, 0);
        EXPECT_EQ(ledger->motherShipDiamondCount, home);
        EXPECT_EQ(ledger->diamondsInventoryCount, home);
        EXPECT_EQ(DiamondText(), "0(" + std::to_string(home) + ")");
    }
}

TEST_F(LedgerTest, TransferStepsAreATenthOfASecondApart)
{
    StartScene();
    ledger->diamondCount = 3;
    ledger->MoveDiamondsToMotherShip();
    // The checks fall between the multiples of 0.1 s, at 0.08, 0.12 and 0.22, so rounding in the
    // summed frame times cannot decide the result.
    runtime.RunFrames(8, frame); // 0.08 s: still only the first step
    EXPECT_EQ(ledger->motherShipDiamondCount, 1);
    runtime.RunFrames(4, frame); // 0.12 s
    EXPECT_EQ(ledger->motherShipDiamondCount, 2);
    runtime.RunFrames(10, frame); // 0.22 s
    EXPECT_EQ(ledger->motherShipDiamondCount, 3);
}

TEST_F(LedgerTest, ATransferSavesAtItsStartWithoutTheLevelsBoughtWithGold)
{
    DataManager::UpgradeLevel("gunDamage");
    DataManager::SaveData();
    StartScene();
    // The first gunDamage level was saved before the scene began. This second one and the laser
    // exist in memory only, as levels bought with gold do, so the transfer must keep them out of
    // the file and also take gunDamage back to 1 in memory.
    DataManager::UpgradeLevel("gunDamage");
    DataManager::UpgradeLevel("weaponLaser");
    ledger->diamondCount = 234;

    ledger->MoveDiamondsToMotherShip();

    std::optional<GameData> saved = SaveSystem::LoadGameData();
    ASSERT_TRUE(saved);
    // Only the first step of 100 is in the file at this point; the other 134 are still being
    // carried.
    EXPECT_EQ(saved->motherShipDiamondCount, 100);
    EXPECT_EQ(saved->diamondsInventoryCount, 100);
    EXPECT_EQ(saved->gunDamageLevelPermanent, 1);
    EXPECT_FALSE(saved->weaponLaserUnlocked);
    EXPECT_EQ(DataManager::gunDamageLevel, 1);
    TransferSteps();
    // The end of the transfer saves the rest: quitting after an arrival loses nothing.
    saved = SaveSystem::LoadGameData();
    EXPECT_EQ(saved->motherShipDiamondCount, 234);
    EXPECT_EQ(saved->diamondsInventoryCount, 234);
    EXPECT_EQ(saved->gunDamageLevelPermanent, 1);
    EXPECT_FALSE(saved->weaponLaserUnlocked);
    ledger->SpentDiamondPermanent(34);
    EXPECT_EQ(SaveSystem::LoadGameData()->motherShipDiamondCount, 200);
}

TEST_F(LedgerTest, ATransferNeverSavesGoldLevelsWhenTheProgressFileCannotBeRead)
{
    const std::pair<const char*, std::function<void(const LedgerTest&)>> troubles[] = {
        {"file gone", [](const LedgerTest& t) { std::filesystem::remove(t.File("player.fun")); }},
        {"file damaged", [](const LedgerTest& t) { t.Plant("player.fun", Bytes{0x00, 0x01}); }},
        {"link to nothing",
         [](const LedgerTest& t) {
             std::filesystem::remove(t.File("player.fun"));
             std::filesystem::create_symlink("nowhere.fun", t.File("player.fun"));
         }},
    };
    for (const auto& [what, trouble] : troubles) {
        SCOPED_TRACE(what);
        // A save still waiting to be written could put a file back after the folder has been
        // emptied. The flush before the trouble is planted has the same purpose: a late save would
        // replace the damaged file or the link.
        SaveSystem::Flush();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove(entry.path());
        // The levels are static and would carry over from the previous round, so each kind of
        // trouble starts from the same values.
        FreshProcessValues();
        DataManager::UpgradeLevel("gunDamage");
        DataManager::SaveData();
        StartScene();
        DataManager::UpgradeLevel("gunDamage");
        DataManager::UpgradeLevel("weaponLaser");
        SaveSystem::Flush();
        trouble(*this);

        testing::internal::CaptureStderr();
        ledger->MoveDiamondsToMotherShip();
        testing::internal::GetCapturedStderr();

        // The file cannot supply the permanent levels here, so the last saved level has to be
        // known without it. Falling back on the current levels would give 2 and keep the laser.
        EXPECT_EQ(DataManager::gunDamageLevel, 1);
        EXPECT_FALSE(DataManager::weaponLaserUnlocked);
        // If the dangling link is still in place there is no file behind it to read, and the
        // levels in memory are the whole check. Otherwise the transfer must have written a
        // readable file holding the saved level.
        if (!std::filesystem::is_symlink(File("player.fun"))) {
            std::optional<GameData> saved = SaveSystem::LoadGameData();
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->gunDamageLevelPermanent, 1);
            EXPECT_FALSE(saved->weaponLaserUnlocked);
        }
    }
}

TEST_F(LedgerTest, ABonusDuringATransferMovesEveryDiamondExactlyOnce)
{
    StartScene();
    ledger->diamondCount = 234;
    ledger->MoveDiamondsToMotherShip();
    runtime.RunFrames(25, frame); // three steps done: 100, 100, 10
    ASSERT_EQ(ledger->motherShipDiamondCount, 210);

    // 24 diamonds are still carried, and the bonus makes that 74. With the 210 already moved, the
    // store must end at 284, so the running transfer and the new call may neither move a diamond
    // twice nor leave one behind.
    ledger->MoveAdditionalDiamondsToMotherShip(50);
    TransferSteps();

    EXPECT_EQ(ledger->diamondCount, 0);
    EXPECT_EQ(ledger->motherShipDiamondCount, 284);
    EXPECT_EQ(ledger->diamondsInventoryCount, 284);
}

TEST_F(LedgerTest, DiamondsResetRefundsEverythingEverBroughtHome)
{
    StartScene();
    ledger->diamondCount = 100;
    ledger->MoveDiamondsToMotherShip();
    TransferSteps();
    ledger->SpentDiamondPermanent(50);
    DataManager::UpgradeLevel("gunSpeed");
    DataManager::UpgradeLevel("weaponMissile");
    DataManager::SaveData();
    ledger->SpentDiamondPermanent(9);
    DataManager::UpgradeLevel("baseDiamondsReset"); // the purchase itself costs the last diamond
    ledger->SpentDiamondPermanent(1);

    // The store has gone from 100 to 50, 41 and 40 through the purchases. The reset takes it back
    // to 100, the amount brought home, and removes levels that were already saved, while the gun
    // stays unlocked.
    ledger->DiamondsReset();

    EXPECT_EQ(ledger->motherShipDiamondCount, 100);
    EXPECT_EQ(ledger->diamondsInventoryCount, 100);
    EXPECT_EQ(DataManager::gunSpeedLevel, 0);
    EXPECT_FALSE(DataManager::weaponMissileUnlocked);
    EXPECT_TRUE(DataManager::weaponGunUnlocked);
    // This is the price paid above, so the reset has cleared its own level too and does not grow
    // dearer with use.
    EXPECT_EQ(DataManager::getPriceByString("baseDiamondsReset"), 1);
    EXPECT_EQ(DiamondText(), "0(100)");
    // The refund is in the file at once.
    std::optional<GameData> saved = SaveSystem::LoadGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->motherShipDiamondCount, 100);
    EXPECT_EQ(saved->diamondsInventoryCount, 100);
    EXPECT_EQ(saved->gunSpeedLevelPermanent, 0);
    EXPECT_EQ(saved->baseDiamondsResetLevelPermanent, 0);
}

TEST_F(LedgerTest, ErasingAllProgressEmptiesTheMotherShipAndTheFile)
{
    DataManager::motherShipDiamondCount = 70;
    DataManager::diamondsInventoryCount = 90;
    // The game mode is a choice and not progress, so it must still be 1 in the file after the
    // erase.
    DataManager::gameModeIndex = 1;
    DataManager::UpgradeLevel("laserCount");
    DataManager::SaveData();
    StartScene();
    ledger->AddMoney(8);
    ledger->AddDiamond(6);

    ledger->ResetButtonClick();

    EXPECT_EQ(ledger->motherShipDiamondCount, 0);
    EXPECT_EQ(ledger->diamondsInventoryCount, 0);
    // Gold and carried diamonds belong to the running scene, and the erase leaves them alone. It
    // empties the store and the saved levels.
    EXPECT_EQ(ledger->coinCount, 8);
    EXPECT_EQ(ledger->diamondCount, 6);
    EXPECT_EQ(DiamondText(), "6(0)");
    std::optional<GameData> saved = SaveSystem::LoadGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->motherShipDiamondCount, 0);
    EXPECT_EQ(saved->diamondsInventoryCount, 0);
    EXPECT_EQ(saved->laserCountLevelPermanent, 0);
    EXPECT_EQ(saved->gameModeIndex, 1);
}

TEST_F(LedgerTest, APermanentPurchaseSavesTheCountersWithTheCurrentLevels)
{
    DataManager::motherShipDiamondCount = 50;
    StartScene();
    ledger->SpentDiamondPermanent(DataManager::getPriceByString("baseLifeMax")); // 3 at level 0
    DataManager::UpgradeLevel("baseLifeMax");
    // The level was raised after the purchase had been paid, so this second change of the counters
    // is what takes it into the file. The store goes from 50 to 47 and then to 52.
    ledger->AddTestDiamondPermanent(5);
    EXPECT_EQ(DiamondText(), "0(52)");
    // Wipes the values in memory so that the 52 and the level 1 must come from the file.
    DataManager::motherShipDiamondCount = 0;
    DataManager::baseLifeMaxLevel = 0;
    DataManager::LoadData();
    EXPECT_EQ(DataManager::motherShipDiamondCount, 52);
    EXPECT_EQ(DataManager::baseLifeMaxLevel, 1);
}

} // namespace
