/*
 * Starts the real game executable through the shell and judges it by its exit code, its output and
 * the files it leaves. RunGame builds the command line, and an optional wrapper changes the
 * surroundings the game runs in: a private mount namespace or a stripped environment. The codes
 * expected here are 0 for success, 2 for wrong arguments and 1 for a screenshot that could not be
 * written. Error output is merged into standard output, so the tests search one string for both.
 */
#include "CommandOutput.h"
#include "LeakCheckerBreakdown.h"
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <unistd.h>

namespace {

// Runs the game executable with a private data folder and collects what it prints. `wrapper`
// is a command that runs the game as its last arguments.
RunResult RunGame(const std::string& arguments, const std::string& wrapper = "")
{
    // Static, so the runs of one test process share this folder, while the process id keeps it
    // apart from that of a test process running at the same time.
    static const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / ("motherlode-exe-tests-" + std::to_string(getpid()));
    std::filesystem::create_directories(dataDir);
    // The SDL variables stand before the wrapper, so the wrapper inherits them and can still
    // remove them again before it starts the game. The arguments pass through the shell, which is
    // why a test writes \"\" to hand over an empty one.
    std::string command = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen " + wrapper + " \"" + MOTHERLODE_BINARY +
                          "\" --data-dir \"" + dataDir.string() + "\" " + arguments + " 2>&1";
    RunResult result = RunOnce(command);
    if (LeakCheckerBrokeDown(result.output)) {
        std::fprintf(stderr, "the leak checker broke down; running once more:\n%s\n", result.output.c_str());
        // Tried once more at most: a second breakdown is returned as it is and fails the calling
        // test.
        result = RunOnce(command);
    }
    return result;
}

TEST(ExecutableTest, WrongFlagsPrintUsageAndExitWithTwo)
{
    const std::pair<const char*, const char*> cases[] = {
        {"--bogus", "unknown option \"--bogus\""},
        {"--frames abc", "--frames needs"},
        {"--frames", "--frames needs"},
        {"--seed -3", "--seed needs"},
        {"--screenshot \"\" --frames 1", "--screenshot needs"},
        {"--data-dir \"\" --headless --frames 1", "--data-dir needs"},
    };
    for (const auto& [args, message] : cases) {
        RunResult r = RunGame(args);
        EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.output;
        EXPECT_NE(r.output.find(std::string("motherlode: ") + message), std::string::npos) << args << "\n" << r.output;
        EXPECT_NE(r.output.find("usage: motherlode"), std::string::npos) << args;
    }
}

TEST(ExecutableTest, VersionPrintsTheProjectsVersionAndTheLogStartsWithIt)
{
    const std::string version = MOTHERLODE_VERSION;
    ASSERT_TRUE(std::regex_match(version, std::regex("[0-9]+\\.[0-9]+\\.[0-9]+"))) << version;
    RunResult r = RunGame("--version");
    EXPECT_EQ(r.exitCode, 0);
    // Compared whole, so a single extra line, such as a log message, would fail the test.
    EXPECT_EQ(r.output, "Motherlode " + version + "\n");
    EXPECT_NE(CommandLine::Usage().find("--version"), std::string::npos);

    r = RunGame("--headless --frames 1");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the output begins with the text.
    EXPECT_EQ(r.output.rfind("[motherlode] Motherlode " + version + ", assets in ", 0), 0u) << r.output;
}

// A folder of its own for each test, removed at the end.
class ScreenshotExecutableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name and the process id together keep tests that run in parallel processes
        // out of each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("motherlode-exe-shots-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(getpid()));
        // Process ids are reused, so a folder left by an earlier run that was cut short may be in
        // the way.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        // With an error code the removal does not throw, so a failed cleanup does not fail the
        // test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // A command prefix that runs the game in a private mount namespace after `setup` (a shell
    // line in which $0 is the test's folder), then runs `after` and exits with the game's code.
    std::string InPrivateMount(const std::string& setup, const std::string& after = "true") const
    {
        // The folder becomes $0 and the game's command line, appended by RunGame, becomes "$@".
        // `setup` and `after` sit inside single quotes and so must not contain any. If `setup`
        // fails, the game is not started and the failure's code is returned. The code is saved
        // before `after` runs, because `after` would overwrite $?.
        return "unshare -rm sh -c '" + setup + " && \"$@\"; code=$?; " + after + "; exit $code' \"" + folder.string() +
               "\"";
    }
    // Some systems forbid unprivileged namespaces, so the tests that need one probe with a
    // harmless command and skip themselves when it fails.
    static bool PrivateMountsWork() { return std::system("unshare -rm true 2>/dev/null") == 0; }

    std::filesystem::path folder;
};

TEST_F(ScreenshotExecutableTest, APathThatCannotTakeTheFileFailsBeforeDrawing)
{
    const std::string missing = (folder / "no such folder" / "shot.png").string();
    const std::pair<std::string, std::string> cases[] = {
        {missing, "cannot create a file in " + (folder / "no such folder").string() + ": No such file or directory"},
        {folder.string(), "it is a folder"},
    };
    for (const auto& [path, reason] : cases) {
        RunResult r = RunGame("--screenshot \"" + path + "\" --frames 5");
        EXPECT_EQ(r.exitCode, 1) << path << "\n" << r.output;
        EXPECT_NE(r.output.find("screenshot: cannot write " + path + ": " + reason), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("screenshot: drawing"), std::string::npos) << "no frame is drawn\n" << r.output;
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(ScreenshotExecutableTest, AReadOnlyFolderFailsBeforeDrawingAndLeavesNothing)
{
    if (!PrivateMountsWork())
        GTEST_SKIP() << "no private mount namespace on this machine";
    const std::string shot = (folder / "shot.png").string();
    // Binds the folder onto itself as read-only. The mount exists just inside the namespace, so
    // this process can still list the folder and remove it afterwards.
    RunResult r = RunGame("--screenshot \"" + shot + "\" --frames 5", InPrivateMount("mount --bind -o ro \"$0\" \"$0\""));
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("screenshot: cannot write " + shot + ": cannot create a file in " + folder.string() +
                            ": Read-only file system"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("screenshot: drawing"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(ScreenshotExecutableTest, AFullDiskFailsAndKeepsTheOldPictureWhole)
{
    if (!PrivateMountsWork())
        GTEST_SKIP() << "no private mount namespace on this machine";
    // 64 KiB hold the old picture but not a frame of the game.
    const std::string shot = (folder / "shot.png").string();
    // The small file system disappears together with the namespace, so the folder has to be
    // inspected by the `after` command and reported through the output. ls -A also lists hidden
    // files, which would reveal a leftover temporary one.
    RunResult r = RunGame("--screenshot \"" + shot + "\" --frames 2",
                          InPrivateMount("mount -t tmpfs -o size=64k none \"$0\" && printf old > \"$0/shot.png\"",
                                         "echo \"left: $(ls -A \"$0\" | tr \"\\n\" \" \")\"; echo \"kept: $(cat \"$0/shot.png\")\""));
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("cannot save " + shot + ": cannot write: No space left on device"), std::string::npos)
        << r.output;
    // tr turns the newline after each name into a space, so one file gives "shot.png " and a
    // second name would break the match.
    EXPECT_NE(r.output.find("left: shot.png \n"), std::string::npos) << "no temporary file stays\n" << r.output;
    EXPECT_NE(r.output.find("kept: old\n"), std::string::npos) << r.output;
}

TEST_F(ScreenshotExecutableTest, ADeviceThatRefusesTheBytesFails)
{
    // On Linux every write to /dev/full fails with "No space left on device", which tests a write
    // error without needing a full disk.
    RunResult full = RunGame("--screenshot /dev/full --frames 2");
    EXPECT_EQ(full.exitCode, 1) << full.output;
    EXPECT_NE(full.output.find("screenshot: cannot write /dev/full: No space left on device"), std::string::npos)
        << full.output;
    RunResult null = RunGame("--screenshot /dev/null --frames 2");
    EXPECT_EQ(null.exitCode, 0) << null.output;
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null")) << "a device is written, never replaced";
}

TEST_F(ScreenshotExecutableTest, AWrittenPictureIsAWholePng)
{
    const std::filesystem::path shot = folder / "shot.png";
    RunResult r = RunGame("--screenshot \"" + shot.string() + "\" --frames 3 --width 320 --height 180");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream file(shot, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // A PNG ends with the IEND chunk, whose four letters are followed by a four-byte checksum; the
    // name therefore starts eight bytes before the end.
    EXPECT_EQ(bytes.substr(bytes.size() - 8, 4), "IEND") << "the file ends with the closing chunk";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
        << "only the picture is left";
}

TEST(ExecutableTest, HeadlessRunIsRepeatableForASeed)
{
    RunResult a = RunGame("--headless --frames 1200 --seed 5");
    RunResult b = RunGame("--headless --frames 1200 --seed 5");
    ASSERT_EQ(a.exitCode, 0) << a.output;
    ASSERT_EQ(b.exitCode, 0) << b.output;
    // Trailing newlines are cut first, then everything up to the last remaining one: "a\nb\n"
    // gives "b". Without any newline the search returns npos, and npos + 1 wraps to 0, which keeps
    // the whole text.
    auto lastLine = [](const std::string& s) {
        std::string t = s.substr(0, s.find_last_not_of('\n') + 1);
        return t.substr(t.find_last_of('\n') + 1);
    };
    EXPECT_FALSE(lastLine(a.output).empty());
    EXPECT_EQ(lastLine(a.output), lastLine(b.output));
}

}

namespace {

TEST(ExecutableTest, WithoutADisplayTheWindowedGameSaysSoAndFails)
{
    // The wrapper takes back the offscreen driver that RunGame sets and hides both the X11 and the
    // Wayland display, so SDL is left without a screen even on a desktop machine.
    RunResult r = RunGame("--frames 30", "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_NE(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("there is no display"), std::string::npos) << r.output;
}

} // namespace
