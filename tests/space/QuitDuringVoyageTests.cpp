#include "VoyageFixture.h"
#include "persistence/SaveSystem.h"
#include "engine/app/App.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <functional>

namespace {

// The game is quit while the diamonds of a landing are on their way into the mother ship's
// store: during the flight home, or during the transfer after the arrival. Every way out of the
// game saves the store with all of them.
class QuitDuringVoyageTest : public VoyageFixture {
protected:
    static constexpr int32_t stored = 500;
    // 15 packs: the transfer runs for 1.5 s.
    static constexpr int32_t carried = 555;

    void TearDown() override
    {
        Application::ClearQuit();
        std::signal(SIGTERM, SIG_DFL);
        VoyageFixture::TearDown();
    }

    // A fresh start with `stored` diamonds saved, then a landing whose launch carries `carried`.
    void LaunchHome()
    {
        Restart();
        Application::ClearQuit();
        DataManager::ResetTest();
        DataManager::motherShipDiamondCount = stored;
        DataManager::diamondsInventoryCount = stored;
        DataManager::SaveData();
        LandAndLaunch(carried);
    }

    static GameData Saved()
    {
        std::optional<GameData> data = SaveSystem::LoadGameData();
        EXPECT_TRUE(data.has_value());
        return data.value_or(GameData());
    }

    // Runs the game as the desktop does until the way out has been taken.
    void RunApp(AppOptions options)
    {
        options.frames = 120;
        EXPECT_EQ(App::Run(*runtime, options), 0);
        EXPECT_TRUE(Application::IsQuitRequested());
    }
};

struct Case {
    const char* name;
    std::function<void()> run;
};

TEST_F(QuitDuringVoyageTest, EveryWayOutSavesEveryCarriedDiamondInTheStore)
{
    const Case waysOut[] = {
        {"the options' quit button",
         [this] {
             ASSERT_TRUE(Rig().ClickOn("OptionsButton"));
             ASSERT_TRUE(Rig().ClickOn("OptionsQuitButton"));
         }},
        {"closing the window",
         [this] {
             setenv("SDL_VIDEODRIVER", "offscreen", 0);
             setenv("SDL_AUDIODRIVER", "dummy", 0);
             AppOptions options;
             options.vsync = false;
             options.width = 640;
             options.height = 360;
             options.beforeFrame = [] {
                 SDL_Event close{};
                 close.type = SDL_WINDOWEVENT;
                 close.window.event = SDL_WINDOWEVENT_CLOSE;
                 SDL_PushEvent(&close);
             };
             RunApp(options);
         }},
        {"SIGTERM",
         [this] {
             Application::CatchQuitSignals();
             AppOptions options;
             options.headless = true;
             options.beforeFrame = [] {
                 if (!Application::IsQuitRequested())
                     std::raise(SIGTERM);
             };
             RunApp(options);
         }},
    };
    const Case moments[] = {
        {"flying home",
         [this] {
             RunSeconds(1);
             ASSERT_EQ(Ship().thisShipState, ShipState::backToMotherShip);
         }},
        {"during the transfer",
         [this] {
             SpaceRoot::instance->ChildShipClick();
             RunSeconds(0.3f);
             ASSERT_TRUE(CoinsManager::instance->TransferRunning());
             ASSERT_GT(CoinsManager::instance->diamondCount, 0);
         }},
    };
    for (const Case& way : waysOut) {
        for (const Case& moment : moments) {
            SCOPED_TRACE(std::string(way.name) + ", " + moment.name);
            LaunchHome();
            moment.run();
            way.run();
            ASSERT_TRUE(Application::IsQuitRequested());
            EXPECT_EQ(Saved().motherShipDiamondCount, stored + carried);
            EXPECT_EQ(Saved().diamondsInventoryCount, stored + carried);
            // Should the game run on, the arrival moves nothing twice.
            ASSERT_TRUE(RunUntil([this] { return GoButton().showing; }, 40));
            EXPECT_EQ(CoinsManager::instance->motherShipDiamondCount, stored + carried);
            EXPECT_EQ(CoinsManager::instance->diamondCount, 0);
            EXPECT_EQ(Saved().motherShipDiamondCount, stored + carried);
        }
    }
}

TEST_F(QuitDuringVoyageTest, DiamondsNotYetOnTheirWayHomeAreNotMovedByAQuit)
{
    // During a battle the carried diamonds are still at risk: only a launch sends them home.
    DataManager::motherShipDiamondCount = stored;
    DataManager::SaveData();
    Land();
    CoinsManager::instance->AddDiamond(carried);
    Application::Quit();
    EXPECT_EQ(Saved().motherShipDiamondCount, stored);
    EXPECT_EQ(CoinsManager::instance->motherShipDiamondCount, stored);
    EXPECT_EQ(CoinsManager::instance->diamondCount, carried);
}

} // namespace
