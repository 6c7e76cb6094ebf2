#include "LeakCheckerBreakdown.h"

#include "../persistence/SaveFolderFixture.h"
#include "persistence/SaveSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The game executable with the built-in player, in the test's own data folder: the test fills it
// before the run and reads it after (never during one: a load tidies the folder). The run's
// output and report lie beside the saves.
class QuitExecutableTest : public SaveFolderTest {
protected:
    void SetUp() override
    {
        SaveFolderTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    void TearDown() override
    {
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        SaveFolderTest::TearDown();
    }

    std::string Output() const { return Text("out.txt"); }
    std::string Report() const { return Text("report.json"); }
    std::string Text(std::string_view name) const
    {
        const Bytes bytes = Read(name);
        return {bytes.begin(), bytes.end()};
    }

    // Starts the game with `arguments` (its output into out.txt); false if it could not start.
    // The values in memory go back to a fresh process's, as the game's own start from the files.
    bool Start(const std::vector<std::string>& arguments)
    {
        FreshProcessValues();
        std::vector<std::string> words = {MOTHERLODE_BINARY, "--data-dir", folder.string(), "--report",
                                          File("report.json").string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string out = File("out.txt").string();
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return failed == 0;
    }

    // Waits for the game to end; its exit code, or -1 when a signal ended it.
    int Finish()
    {
        int status = 0;
        waitpid(child, &status, 0);
        child = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t child = -1;
};

// Tells when a save file has been replaced in a folder.
class SaveWatch {
public:
    explicit SaveWatch(const std::filesystem::path& folder) : fd(inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        inotify_add_watch(fd, folder.c_str(), IN_MOVED_TO);
    }
    ~SaveWatch() { close(fd); }
    // True once `name` has been replaced, within `seconds`; false if it was not, or if the
    // process `running` ended first.
    bool WaitFor(const std::string& name, double seconds, pid_t running)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (Drain(name))
                return true;
            // Ended? Asked without reaping it, so that its exit code stays to be read.
            siginfo_t ended{};
            if (waitid(P_PID, static_cast<id_t>(running), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == running)
                return false;
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 100);
        }
        return false;
    }
    // Whether `name` has been replaced since the last look.
    bool Drain(const std::string& name)
    {
        bool seen = false;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && name == event->name)
                    seen = true;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return seen;
    }

private:
    int fd;
};

TEST_F(QuitExecutableTest, SIGTERMDuringTheFlightHomeQuitsWithEveryCarriedDiamondSaved)
{
    // The leak checker of the sanitizer build may break down at exit: then once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::filesystem::remove(File("player.fun"));
        // A later start whose only one-time tip left is the one at the first cleared wave: its
        // save says that the launch is near.
        HistoryManager::openingAnimationShowed = true;
        HistoryManager::tipUpgraedeWithDiamondShowed = true;
        HistoryManager::tipLunchShipShowed = true;
        HistoryManager::tipChangeGameSpeedShowed = true;
        HistoryManager::tipSkipAnimationShowed = true;
        ASSERT_TRUE(SaveSystem::SaveHistoryData());
        SaveSystem::Flush(); // on the disk before the watch starts: only the game's own saves count
        SaveWatch saves(folder);
        // In a window, so that the player's three seconds of watching the flight home are
        // seconds of real time; home after one cleared wave.
        ASSERT_TRUE(Start({"--autoplay", "--autoplay-waves", "1", "--width", "320", "--height", "180"}));
        if (!saves.WaitFor("history.fun", 120, child)) {
            kill(child, SIGTERM);
            Finish();
            FAIL() << "no cleared wave\n" << Output();
        }
        // The launch follows within half a second, the arrival three seconds after it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1750));
        const bool arrived = saves.Drain("player.fun");
        kill(child, SIGTERM);
        const int code = Finish();
        if (LeakCheckerBrokeDown(Output()) && attempt == 0) {
            std::fprintf(stderr, "the leak checker broke down; running once more:\n%s\n", Output().c_str());
            continue;
        }
        ASSERT_EQ(code, 0) << "the game quits as asked\n" << Output();
        EXPECT_FALSE(arrived) << "the signal was meant for the flight home";
        EXPECT_NE(Output().find("total: 1 landings"), std::string::npos) << Output();
        std::smatch landing;
        const std::string report = Report();
        ASSERT_TRUE(std::regex_search(report, landing, std::regex(R"("diamonds": (\d+), "cause": "launch")"))) << report;
        const int32_t carried = std::stoi(landing[1]);
        EXPECT_GT(carried, 0) << report;
        const std::optional<GameData> saved = SaveSystem::LoadGameData();
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->motherShipDiamondCount, carried);
        EXPECT_EQ(saved->diamondsInventoryCount, carried);
        return;
    }
}

TEST_F(QuitExecutableTest, APlaythroughEndedBeforeTheRunIsClosedButNotReportedAsCompleted)
{
    // The mother ship had set sail, and the game was killed before the count was saved.
    HistoryManager::openingAnimationShowed = true;
    ASSERT_TRUE(SaveSystem::SaveHistoryData());
    DataManager::baseSetSailLevel = 1;
    DataManager::motherShipDiamondCount = 37;
    ASSERT_TRUE(SaveSystem::SaveGameData());
    SaveSystem::Flush(); // the planted saves are on the disk before the game starts
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(Start({"--headless", "--autoplay", "--frames", "4000"}));
        const int code = Finish();
        if (LeakCheckerBrokeDown(Output()) && attempt == 0)
            continue;
        ASSERT_EQ(code, 0) << Output();
        break;
    }
    EXPECT_NE(Report().find("\"playThroughsCompleted\": 0,"), std::string::npos) << Report();
    EXPECT_NE(Report().find("\"baseSetSail\": 0,"), std::string::npos) << "the new play-through has begun\n" << Report();
    const std::optional<GamePlaythroughData> count = SaveSystem::LoadGamePlaythroughData();
    ASSERT_TRUE(count.has_value());
    EXPECT_EQ(count->playThroughTime, 1) << "the game counts it, once";
    const std::optional<GameData> progress = SaveSystem::LoadGameData();
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(progress->baseSetSailLevelPermanent, 0);
}

} // namespace
