#include "CommandOutput.h"
#include "LeakCheckerBreakdown.h"
#include "MaxLevelSave.h"
#include "core/UpgradeLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// How the executable starts on what it finds: its folders, another game, a file-size limit, a
// hostile save. Each test has a folder of its own, and games it starts in the background are
// killed when it ends.
class StartupExecutableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("motherlode-startup-" +
                                              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                              "-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        while (!background.empty())
            Kill(background.back());
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Runs the game with `arguments` after `prefix` (variables to set, a command that runs the
    // game as its last arguments) and collects what it prints.
    static RunResult Run(const std::string& arguments, const std::string& prefix = "")
    {
        const std::string command = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen " + prefix + " \"" +
                                    MOTHERLODE_BINARY + "\" " + arguments + " 2>&1";
        RunResult result = RunOnce(command);
        if (LeakCheckerBrokeDown(result.output)) {
            std::fprintf(stderr, "the leak checker broke down; running once more:\n%s\n", result.output.c_str());
            result = RunOnce(command);
        }
        return result;
    }

    // Starts a headless game on `data` that runs until it is killed.
    pid_t StartOn(const fs::path& data)
    {
        const pid_t game = fork();
        if (game == 0) {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            execl(MOTHERLODE_BINARY, MOTHERLODE_BINARY, "--headless", "--frames", "100000000", "--data-dir",
                  data.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        background.push_back(game);
        return game;
    }

    // Kills a game started here; true when it was still running until then.
    bool Kill(pid_t game)
    {
        std::erase(background, game);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    static bool WaitFor(const fs::path& file)
    {
        for (int i = 0; i < 1200; ++i) {
            if (fs::exists(file))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    static std::vector<std::string> Listing(const fs::path& where)
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(where))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

    fs::path folder;
    std::vector<pid_t> background;
};

// The whole output is the version's log line and the one line: nothing was loaded, played or
// saved first.
void ExpectOnlyTheLine(const RunResult& r, const std::string& line)
{
    const size_t end = r.output.find('\n');
    EXPECT_EQ(r.output.substr(0, r.output.find(", assets in ")), std::string("[motherlode] Motherlode ") + MOTHERLODE_VERSION)
        << r.output;
    EXPECT_EQ(end == std::string::npos ? r.output : r.output.substr(end + 1), "motherlode: " + line + "\n");
}

TEST_F(StartupExecutableTest, AFolderThatCannotHoldSavesStopsTheGameAtOnce)
{
    const fs::path file = folder / "file";
    std::fclose(std::fopen(file.c_str(), "w"));
    // 4,040 bytes in folders of 200: the folder could be made, but not the saves' hidden names.
    fs::path tooLong = folder;
    while (tooLong.native().size() < 4040)
        tooLong /= std::string(200, 'd');
    tooLong = tooLong.native().substr(0, 4040);
    const fs::path longName = folder / std::string(300, 'n');
    const std::string reserve = "at most " + std::to_string(4095 - 64) + ")";
    struct Case {
        std::string prefix;
        std::string arguments;
        std::string line;
    };
    const Case cases[] = {
        {"", "--data-dir " + Quoted(file),
         "the data folder \"" + file.string() + "\" (from --data-dir) cannot hold saves: it is a file, not a folder; "
                                               "name a folder with --data-dir"},
        {"", "--data-dir " + Quoted(file / "saves"),
         "the data folder \"" + (file / "saves").string() +
             "\" (from --data-dir) cannot hold saves: it cannot be created (Not a directory); name a folder with --data-dir"},
        {"", "--data-dir " + Quoted(longName),
         "the data folder \"" + longName.string() +
             "\" (from --data-dir) cannot hold saves: it cannot be created (File name too long); name a folder with "
             "--data-dir"},
        {"", "--data-dir " + Quoted(tooLong),
         "the data folder \"" + tooLong.string() +
             "\" (from --data-dir) cannot hold saves: its path is too long for the saves in it (4040 bytes; " + reserve +
             "; name a folder with --data-dir"},
        {"MOTHERLODE_DATA_DIR=" + Quoted(file), "",
         "the data folder \"" + file.string() +
             "\" (from MOTHERLODE_DATA_DIR) cannot hold saves: it is a file, not a folder; name a folder with --data-dir"},
        {"MOTHERLODE_DATA_DIR=" + Quoted(file), "--data-dir " + Quoted(file / "saves"),
         "the data folder \"" + (file / "saves").string() +
             "\" (from --data-dir) cannot hold saves: it cannot be created (Not a directory); name a folder with --data-dir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix + " " + c.arguments.substr(0, 200));
        RunResult r = Run("--headless --autoplay --frames 600 " + c.arguments, c.prefix);
        EXPECT_EQ(r.exitCode, 2) << r.output;
        ExpectOnlyTheLine(r, c.line);
    }
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"file"}) << "nothing is made on the way";
}

TEST_F(StartupExecutableTest, AReportThatCannotBeWrittenStopsTheGameAtOnce)
{
    const fs::path data = folder / "data";
    const fs::path missing = folder / "missing" / "report.json";
    // A pipe or a device would be replaced by the report's rename.
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {missing.string(), "cannot create a file in " + missing.parent_path().string() + ": No such file or directory"},
        {folder.string(), "it is a folder"},
        {pipe.string(), "it is not a regular file"},
    };
    for (const auto& [path, reason] : cases) {
        RunResult r = Run("--headless --autoplay --frames 600 --data-dir " + Quoted(data) + " --report " + Quoted(path));
        EXPECT_EQ(r.exitCode, 2) << path << "\n" << r.output;
        ExpectOnlyTheLine(r, "cannot write the report " + path + ": " + reason);
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_FALSE(fs::exists(missing.parent_path()));
}

// A second game on a folder in use leaves before it reads a save (a load of the missing
// "player.fun" would log a line), whatever the first one does; the lock goes with the process
// that held it, even when that one is killed.
TEST_F(StartupExecutableTest, ASecondGameOnTheSameFolderSaysSoAndLeaves)
{
    const fs::path shared = folder / "shared";
    const pid_t first = StartOn(shared);
    ASSERT_TRUE(WaitFor(shared / "options.fun")) << "the first game saves its options at start";

    RunResult second = Run("--headless --autoplay --frames 600 --data-dir " + Quoted(shared));
    EXPECT_EQ(second.exitCode, 1) << second.output;
    ExpectOnlyTheLine(second, "another Motherlode is using the data folder \"" + shared.string() +
                                  "\" (another process holds " + (shared / ".motherlode.lock").string() +
                                  "); close it first, or start this one with --data-dir and another folder");

    RunResult elsewhere = Run("--headless --frames 60 --data-dir " + Quoted(folder / "other"));
    EXPECT_EQ(elsewhere.exitCode, 0) << "another folder is free\n" << elsewhere.output;

    ASSERT_TRUE(Kill(first)) << "the first game was still running";
    RunResult after = Run("--headless --frames 60 --data-dir " + Quoted(shared));
    EXPECT_EQ(after.exitCode, 0) << after.output;
    EXPECT_EQ(after.output.find("another Motherlode"), std::string::npos) << after.output;
}

// Under a file-size limit a save too large for it fails like a full disk: the old file stays,
// a line names the cause, and the voyage goes on to its end.
TEST_F(StartupExecutableTest, AFileSizeLimitFailsTheSaveAndThePlayGoesOn)
{
    const fs::path data = folder / "data";
    // Room for the options and the story so far, not for "player.fun" (1.6 KB).
    RunResult r = Run("--headless --autoplay --autoplay-waves 1 --frames 3000 --data-dir " + Quoted(data),
                      "prlimit --fsize=1000");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("cannot save " + (data / "player.fun").string() + ": cannot write: File too large"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("end: launch"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("total: "), std::string::npos) << r.output;
    const std::vector<std::string> kept = {".motherlode.lock", "history.fun", "history.fun.bak", "options.fun"};
    EXPECT_EQ(Listing(data), kept) << "no half-written save and no temporary file";
}

// An edited save at the highest levels a save may hold, in the pickDiamond mode: the landing
// plays, and each count that would have asked for thousands says once that it is held.
TEST_F(StartupExecutableTest, ASaveAtTheHighestLevelsPlaysWithEveryCountHeld)
{
    const fs::path data = folder / "data";
    fs::create_directories(data);
    NrbfRecord save = MaxLevelRecord();
    save.AddInt("gameModeIndex", 1);
    ASSERT_TRUE(WriteGameData(data.string(), save));
    RunResult r = Run("--headless --autoplay --frames 1500 --data-dir " + Quoted(data));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const UpgradeLimit::Limit& limit : UpgradeLimit::limits) {
        const std::string start = "upgrade \"" + std::string(limit.key) + "\" asks for ";
        ASSERT_EQ(Count(r.output, start), 1u) << limit.key << "\n" << r.output;
        const size_t at = r.output.find(start);
        const std::string line = r.output.substr(at, r.output.find('\n', at) - at);
        EXPECT_TRUE(line.ends_with(" at a time; the game takes " + std::to_string(limit.most))) << line;
    }
    EXPECT_NE(r.output.find("gunCount 10001 is more than the ring holds; building 24"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("a life of 50010 is marked every 505 points"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("landing 1: "), std::string::npos) << r.output;
}

} // namespace
