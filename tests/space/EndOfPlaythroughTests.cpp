#include "VoyageFixture.h"
#include "economy/ShipUpgradeButton.h"
#include "panels/GameEndPanel.h"
#include "panels/GameModeChoosePanel.h"
#include "persistence/SaveSystem.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"

#include <optional>

namespace {

// The game stopped during the end of a play-through: "baseSetSail" is saved as bought, and the
// erase of a new play-through, which alone closes it, never came. The player quit on the
// game-end panel (the count saved), or the game was killed between the purchase's save and the
// count's.
class EndOfPlaythroughTest : public VoyageFixture {
protected:
    // The files a stopped end leaves; `count` is the saved play-through count, none when its
    // file was never written. The values in memory are those of a fresh process.
    void PlantStoppedEnd(std::optional<int32_t> count)
    {
        Restart();
        DataManager::ResetTest();
        DataManager::baseSetSailLevel = 1;
        DataManager::motherShipDiamondCount = 37;
        DataManager::SaveData();
        DataManager::ResetTest();
        std::filesystem::remove(SaveSystem::PathOf(SaveSystem::gamePlaythroughDataFile));
        if (count) {
            GamePlaythroughManager::playThroughTime = *count;
            SaveSystem::SaveGameThroughData();
        }
        GamePlaythroughManager::playThroughTime = 0;
    }
    static int32_t SavedCount()
    {
        const std::optional<GamePlaythroughData> data = SaveSystem::LoadGamePlaythroughData();
        return data ? data->playThroughTime : -1;
    }
    // Presses through the dialogue now talking, in the middle of the screen.
    void ReadThrough()
    {
        const Vector2 middle{Screen::width() / 2.0f, Screen::height() / 2.0f};
        for (int i = 0; i < 50 && !Talking().empty(); ++i)
            Rig().Click(middle);
        ASSERT_EQ(Talking(), "");
    }
};

TEST_F(EndOfPlaythroughTest, AStartAfterAStoppedEndSetsSailAgainAndCountsThePlaythroughOnce)
{
    const struct {
        const char* what;
        std::optional<int32_t> saved;
        int32_t counted;
    } cases[] = {
        {"killed before the count was saved", std::nullopt, 1},
        {"quit on the game-end panel", 1, 1},
        {"quit on the game-end panel, earlier play-throughs", 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlantStoppedEnd(c.saved);
        // Stopped again before the end was through: the next start does the same, counts nothing more.
        for (int start = 0; start < 2; ++start) {
            Restart();
            Load();
            EXPECT_EQ(GamePlaythroughManager::playThroughTime, c.counted);
            EXPECT_EQ(SavedCount(), c.counted);
            EXPECT_EQ(StarsRoot::instance->thisStarState, starsState::setSail);
            EXPECT_FALSE(GoButton().gameObject().activeSelf()) << "no departure from a mother ship that has left";
            EXPECT_FALSE(SpaceRoot::instance->shipUpgradeButton->gameObject().activeSelf());
            ASSERT_TRUE(RunUntil([] { return Talking() == "gameEnd"; }, 6));
            EXPECT_EQ(runtime->scene().FindObjectOfType<GameModeChoosePanel>(), nullptr);
        }
        EXPECT_EQ(DataManager::getLevelByString("baseSetSail"), 1) << "only the new play-through's erase closes it";
    }
}

TEST_F(EndOfPlaythroughTest, AKillBeforeTheCountWasSavedStillEndsInANewRoundWithTheSecondModeOpen)
{
    PlantStoppedEnd(std::nullopt);
    Load();
    ASSERT_TRUE(RunUntil([] { return Talking() == "gameEnd"; }, 6));
    ReadThrough();
    GameEndPanel* end = runtime->scene().FindObjectOfType<GameEndPanel>();
    ASSERT_NE(end, nullptr) << "the game-end panel follows the end dialogue";
    ASSERT_TRUE(RunUntil([end] { return end->thisGameEndState == GameEndStateEnum::Settlement; }, 4));
    Rig().Click({Screen::width() / 2.0f, Screen::height() / 2.0f});
    RunSeconds(GameEndPanel::slideSeconds + 0.1f);
    ASSERT_TRUE(Rig().ClickOn("NewRoundButton"));
    ASSERT_TRUE(Rig().ClickOn("EmptyDataButton"));
    runtime->Frame(frame);

    // The new play-through: the opening again, then the choice with the second mode open.
    EXPECT_EQ(DataManager::getLevelByString("baseSetSail"), 0);
    EXPECT_EQ(SavedCount(), 1);
    ASSERT_TRUE(RunUntil([] { return Talking() == "gameOpen"; }, 7));
    ReadThrough();
    ASSERT_NE(runtime->scene().FindObjectOfType<GameModeChoosePanel>(), nullptr);
    RunSeconds(0.5f);
    ASSERT_TRUE(Rig().ClickOn("PickDiamondButton"));
    EXPECT_EQ(DataManager::gameModeIndex, 1);
    EXPECT_EQ(runtime->scene().FindObjectOfType<GameModeChoosePanel>(), nullptr);
    EXPECT_EQ(GamePlaythroughManager::playThroughTime, 1);
}

} // namespace
