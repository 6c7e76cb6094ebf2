/*
 * Launches the real game executable in a throwaway home folder and judges it by its exit code, its
 * printed lines and the files it leaves. A test plants files, calls the blocking run, then reads
 * both save folders. Runs within one test share nothing but that home, so the order of planting
 * and running decides what each start finds.
 */
#include "CommandOutput.h"
#include "LeakCheckerBreakdown.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The game started as a player starts it, with neither --data-dir nor $MOTHERLODE_DATA_DIR, in a
// home folder of the test's own: the saves go to the per-user folder, where an earlier version's
// folder is moved once.
class UserFolderExecutableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = fs::temp_directory_path() /
               ("motherlode-home-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(getpid()));
        // The same process id can come round again, so remains of a killed run are cleared before
        // the folder is made.
        fs::remove_all(home);
        fs::create_directories(home);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(home, ignored);
    }
    RunResult Run() const
    {
        // Both variables are unset because a value from the tester's own shell would send the
        // saves outside this home. Standard error joins the output, so the log lines can be
        // searched in one string.
        const std::string command = "env -u MOTHERLODE_DATA_DIR -u XDG_DATA_HOME HOME=\"" + home.string() +
                                    "\" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen \"" MOTHERLODE_BINARY
                                    "\" --headless --frames 10 2>&1";
        RunResult result = RunOnce(command);
        if (LeakCheckerBrokeDown(result.output))
            result = RunOnce(command);
        return result;
    }
    static std::string Read(const fs::path& file)
    {
        // A file that cannot be opened reads as an empty string, so a comparison with planted text
        // fails instead of throwing.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path home;
    fs::path Saves() const { return home / ".local/share/motherlode"; }
    fs::path OldSaves() const { return home / ".local/share/Motherlode/Motherlode"; }
};

TEST_F(UserFolderExecutableTest, AFreshStartSavesInTheNewFolder)
{
    const RunResult r = Run();
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(fs::is_regular_file(Saves() / "options.fun")) << r.output;
    EXPECT_FALSE(fs::exists(home / ".local/share/Motherlode"));
    EXPECT_EQ(r.output.find("moved"), std::string::npos) << r.output;
}

TEST_F(UserFolderExecutableTest, TheOldFolderIsMovedAtTheFirstStartOnly)
{
    // An earlier version's saves: the options of a run in that folder, and a file of the player's.
    ASSERT_EQ(Run().exitCode, 0);
    // Only the parent is made: the rename needs it to exist and itself creates the last folder.
    fs::create_directories(OldSaves().parent_path());
    fs::rename(Saves(), OldSaves());
    std::ofstream(OldSaves() / "keep.txt") << "the player's";
    // Read before the next start, since the move takes this file away; the bytes are compared at
    // the new place afterwards.
    const std::string options = Read(OldSaves() / "options.fun");

    const RunResult first = Run();
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("moved the saves from \"" + OldSaves().string() + "\" to \"" + Saves().string() + "\""),
              std::string::npos)
        << first.output;
    // Checks the outer folder, so an empty shell left by the move would fail too.
    EXPECT_FALSE(fs::exists(home / ".local/share/Motherlode"));
    EXPECT_EQ(Read(Saves() / "keep.txt"), "the player's");
    EXPECT_EQ(Read(Saves() / "options.fun"), options);

    const RunResult second = Run();
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("moved"), std::string::npos) << second.output;
    EXPECT_EQ(Read(Saves() / "keep.txt"), "the player's");
}

TEST_F(UserFolderExecutableTest, ANewFolderThatExistsIsKeptAndTheOldOneLeftAlone)
{
    fs::create_directories(OldSaves());
    // The same file name with different text on each side shows an overwrite in either direction.
    std::ofstream(OldSaves() / "keep.txt") << "old";
    fs::create_directories(Saves());
    std::ofstream(Saves() / "keep.txt") << "new";
    const RunResult r = Run();
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("an earlier version, \"" + OldSaves().string() + "\", is left as it is"), std::string::npos) << r.output;
    EXPECT_EQ(Read(OldSaves() / "keep.txt"), "old");
    EXPECT_EQ(Read(Saves() / "keep.txt"), "new");
    EXPECT_TRUE(fs::is_regular_file(Saves() / "options.fun"));
}

}
