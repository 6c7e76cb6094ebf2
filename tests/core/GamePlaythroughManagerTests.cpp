/*
 * Checks a play-through counter that lives in a static field and in gamePlaythrough.fun: which
 * stored records a load accepts, that counting stores the new value, and when a scene triggers the
 * load. A test plants a record or lets the manager store one, puts another number in the static,
 * then calls LoadData, so a correct result has to come from the file. The last two tests go
 * through a Runtime instead, where the load comes with the first frame and not with LoadScene.
 */
#include "core/GamePlaythroughManager.h"

#include "../persistence/SaveFolderFixture.h"
#include "economy/CoinsManager.h"
#include "persistence/SaveSystem.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using PlaythroughTest = SaveFolderTest;

NrbfRecord PlaythroughRecord(int32_t count)
{
    NrbfRecord record("GamePlaythroughData");
    record.AddInt("playThroughTime", count);
    return record;
}

TEST_F(PlaythroughTest, LoadReadsTheCountOrZeroWithoutAUsableRecord)
{
    struct Row {
        const char* what;
        std::function<void(const SaveFolderTest&)> plant;
        int32_t expected;
    };
    const Row rows[] = {
        {"saved count", [](const SaveFolderTest& t) { t.Plant("gamePlaythrough.fun", PlaythroughRecord(4)); }, 4},
        {"no file", [](const SaveFolderTest&) {}, 0},
        {"another record",
         [](const SaveFolderTest& t) {
             // The field name and the 4 match a good record, so the class name alone must make the
             // load turn it down.
             NrbfRecord other("HistroryData");
             other.AddInt("playThroughTime", 4);
             t.Plant("gamePlaythrough.fun", other);
         },
         0},
        {"damaged file", [](const SaveFolderTest& t) { t.Plant("gamePlaythrough.fun", Bytes{0, 1, 0, 0}); }, 0},
        {"negative count", [](const SaveFolderTest& t) { t.Plant("gamePlaythrough.fun", PlaythroughRecord(-2)); }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Without this, the "no file" row would still read the 4 planted by the row before it.
        Remove("gamePlaythrough.fun");
        row.plant(*this);
        // No row expects 9, so a load that leaves the static alone fails even in the rows that
        // expect 0.
        GamePlaythroughManager::playThroughTime = 9;
        testing::internal::CaptureStderr();
        GamePlaythroughManager::LoadData();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(GamePlaythroughManager::playThroughTime, row.expected);
    }
}

TEST_F(PlaythroughTest, CompletingAPlayThroughCountsAndSavesAtOnce)
{
    GamePlaythroughManager::AddGamePlayThroughTime();
    GamePlaythroughManager::AddGamePlayThroughTime();
    // Clears the count in memory. Nothing in this test asks for a save, so a 2 after loading shows
    // that the adds stored it themselves.
    GamePlaythroughManager::playThroughTime = 0;
    GamePlaythroughManager::LoadData();
    EXPECT_EQ(GamePlaythroughManager::playThroughTime, 2);

    GamePlaythroughManager::ResetData();
    // The 7 exists in memory only. Loading 0 over it shows that the reset reached the stored count
    // and not just the static.
    GamePlaythroughManager::playThroughTime = 7;
    GamePlaythroughManager::LoadData();
    EXPECT_EQ(GamePlaythroughManager::playThroughTime, 0);
}

// An edited save at the highest count: one more play-through keeps it there, instead of wrapping
// round to a negative count that the next start would read as 0.
TEST_F(PlaythroughTest, TheCountStopsAtTheHighestItCanHold)
{
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    Plant("gamePlaythrough.fun", PlaythroughRecord(highest));
    GamePlaythroughManager::LoadData();
    GamePlaythroughManager::AddGamePlayThroughTime();
    EXPECT_EQ(GamePlaythroughManager::playThroughTime, highest);
    // The static already holds the highest count, so it is cleared to see what the add stored.
    GamePlaythroughManager::playThroughTime = 0;
    GamePlaythroughManager::LoadData();
    EXPECT_EQ(GamePlaythroughManager::playThroughTime, highest);
}

TEST_F(PlaythroughTest, TheCountLoadsWhenTheManagerFirstBecomesActive)
{
    Plant("gamePlaythrough.fun", PlaythroughRecord(2));
    Runtime runtime(5);
    runtime.RegisterScene("Main", [](Scene& scene) {
        scene.CreateObject("GamePlaythrough").AddComponent<GamePlaythroughManager>();
    });
    runtime.LoadScene("Main");
    ASSERT_NE(GamePlaythroughManager::instance, nullptr);
    // The instance is set as soon as the scene is loaded, but the planted 2 is not read until a
    // frame runs.
    EXPECT_EQ(GamePlaythroughManager::playThroughTime, 0);
    runtime.Frame(0.02f);
    EXPECT_EQ(GamePlaythroughManager::playThroughTime, 2);
}

TEST_F(PlaythroughTest, ErasingAllProgressKeepsTheCount)
{
    Runtime runtime(5);
    runtime.RegisterScene("Main", [](Scene& scene) {
        scene.CreateObject("GamePlaythrough").AddComponent<GamePlaythroughManager>();
        scene.CreateObject("Coins").AddComponent<CoinsManager>();
    });
    runtime.LoadScene("Main");
    runtime.Frame(0.02f);
    GamePlaythroughManager::AddGamePlayThroughTime();
    DataManager::UpgradeLevel("gunDamage");
    DataManager::SaveData();

    CoinsManager::instance->ResetButtonClick();
    HistoryManager::ResetData();
    OptionsManager::ResetData();
    runtime.RequestLoadScene("Main");
    runtime.Frame(0.02f);

    EXPECT_EQ(GamePlaythroughManager::playThroughTime, 1);
    EXPECT_EQ(DataManager::gunDamageLevel, 0);
}

} // namespace
