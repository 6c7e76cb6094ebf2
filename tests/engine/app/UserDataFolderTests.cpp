/*
 * Checks where the saves folder belongs and how saves are brought over from the older location.
 * The path rules are tested as plain string functions. The move is tested on real folders below a
 * temporary data home: a test lays out files, calls TakeOver, then looks at the folder it
 * answered, the files on disk and the log. The answer is the folder to use from then on, which is
 * the old one when the move could not be made.
 */
#include "engine/app/UserDataFolder.h"
#include "engine/core/Log.h"
#include "engine/io/FolderLock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(UserDataFolderTest, TheDataHomeFollowsTheXdgRule)
{
    // An absolute XDG value needs no home. With neither value the answer is empty, not a path made
    // from an empty home, such as "/.local/share".
    const struct {
        std::string xdg, home, expected;
    } cases[] = {
        {"/data/home", "/home/pilot", "/data/home"},
        {"", "/home/pilot", "/home/pilot/.local/share"},
        {"data/home", "/home/pilot", "/home/pilot/.local/share"}, // a relative one is ignored
        {"/data/home", "", "/data/home"},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserDataFolder::DataHome(c.xdg, c.home), c.expected) << c.xdg << " | " << c.home;
    EXPECT_EQ(UserDataFolder::In("/d"), "/d/motherlode");
    EXPECT_EQ(UserDataFolder::OldIn("/d"), "/d/Motherlode/Motherlode");
}

// A data home of its own for each test, with the old and the new folder in their places.
class UserDataFolderMoveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = fs::temp_directory_path() / ("motherlode-userfolder-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home);
        fs::create_directories(home);
        // Both paths are only worked out here; neither folder exists until a test writes into it.
        old = UserDataFolder::OldIn(home.string());
        wanted = UserDataFolder::In(home.string());
    }
    void TearDown() override { fs::remove_all(home); }

    static void Write(const fs::path& file, const std::string& text)
    {
        // Makes the missing folders on the way, so writing one file is enough to bring the old or
        // new folder into being.
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // TakeOver's answer and what it logged.
    std::pair<std::string, std::string> TakeOver() const
    {
        ::testing::internal::CaptureStderr();
        // The capture starts just before this call and ends right after it, so each log holds the
        // lines of one call only.
        std::string folder = UserDataFolder::TakeOver(old.string(), wanted.string());
        return {folder, ::testing::internal::GetCapturedStderr()};
    }

    fs::path home, old, wanted;
};

TEST_F(UserDataFolderMoveTest, TheOldFolderIsMovedOnceWithItsSaves)
{
    Write(old / "player.fun", "progress");
    Write(old / "options.fun", "options");
    const auto [folder, log] = TakeOver();
    EXPECT_EQ(folder, wanted.string());
    EXPECT_EQ(Read(wanted / "player.fun"), "progress");
    EXPECT_EQ(Read(wanted / "options.fun"), "options");
    EXPECT_FALSE(fs::exists(old));
    EXPECT_FALSE(fs::exists(old.parent_path())) << "the emptied Motherlode/ goes too";
    EXPECT_EQ(log, "[motherlode] moved the saves from \"" + old.string() + "\" to \"" + wanted.string() + "\"\n");

    // On the second call the old folder is gone and the new one exists, which is the state at
    // every later start.
    const auto [again, quiet] = TakeOver();
    EXPECT_EQ(again, wanted.string());
    EXPECT_EQ(quiet, "") << "nothing more to move";
    EXPECT_EQ(Read(wanted / "player.fun"), "progress");
}

TEST_F(UserDataFolderMoveTest, ANewFolderIsNeverOverwrittenAndTheOldOneStays)
{
    Write(old / "player.fun", "old progress");
    // A stranger's file beside the old folder means the outer Motherlode folder is not empty and
    // has to survive the move.
    Write(old.parent_path() / "notes.txt", "someone else's");
    Write(wanted / "player.fun", "new progress");
    const auto [folder, log] = TakeOver();
    // With saves in both places the new folder wins and nothing is merged; the single log line
    // tells the player that the old one remains.
    EXPECT_EQ(folder, wanted.string());
    EXPECT_EQ(Read(wanted / "player.fun"), "new progress");
    EXPECT_EQ(Read(old / "player.fun"), "old progress");
    EXPECT_NE(log.find("is left as it is"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;

    // Without a new folder but with other files beside the old one, only the old one moves.
    fs::remove_all(wanted);
    EXPECT_EQ(TakeOver().first, wanted.string());
    EXPECT_EQ(Read(wanted / "player.fun"), "old progress");
    EXPECT_EQ(Read(old.parent_path() / "notes.txt"), "someone else's");
}

TEST_F(UserDataFolderMoveTest, WithNothingToMoveNothingIsMadeOrSaid)
{
    // This is exactly the path of the old folder, so being present is not enough: it has to be a
    // folder to be moved.
    Write(old.parent_path() / "Motherlode", "a file, not a folder");
    const auto [folder, log] = TakeOver();
    EXPECT_EQ(folder, wanted.string());
    EXPECT_EQ(log, "");
    EXPECT_FALSE(fs::exists(wanted)) << "the caller makes the folder";
}

TEST_F(UserDataFolderMoveTest, AFailedMoveKeepsUsingTheOldFolder)
{
    Write(old / "player.fun", "progress");
    // TakeOver does not create the missing parent, and answering with the old folder keeps the
    // progress within reach.
    wanted = home / "missing" / "motherlode"; // no parent: the rename fails
    const auto [folder, log] = TakeOver();
    EXPECT_EQ(folder, old.string());
    EXPECT_EQ(Read(old / "player.fun"), "progress");
    EXPECT_NE(log.find("error: could not move the saves"), std::string::npos) << log;
}

TEST_F(UserDataFolderMoveTest, AFolderAnotherGameHoldsIsNotMoved)
{
    Write(old / "player.fun", "progress");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The lock is held by a separate process, as it would be by a second running game.
    const pid_t holder = ::fork();
    if (holder == 0) {
        // The lock lives in the child's scope, and the child pauses there until it is killed, so
        // the lock stays held throughout the first TakeOver.
        FolderLock lock;
        const char done = lock.Lock(old) == FolderLock::Status::locked ? 'y' : 'n';
        (void)!::write(ready[1], &done, 1);
        ::pause();
        ::_exit(0);
    }
    char locked = 0;
    // Blocks until the child has tried to take the lock; without this wait TakeOver could run
    // before the folder is held.
    ASSERT_EQ(::read(ready[0], &locked, 1), 1);
    ASSERT_EQ(locked, 'y');
    const auto [folder, log] = TakeOver();
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // These checks come after the child is killed and its pipe closed, so a failure cannot leave
    // it behind.
    EXPECT_EQ(folder, old.string());
    EXPECT_FALSE(fs::exists(wanted));
    EXPECT_NE(log.find("is in use"), std::string::npos) << log;

    // The holder has ended and its lock went with it, so the same call now succeeds. Being in use
    // only postpones the move.
    EXPECT_EQ(TakeOver().first, wanted.string()) << "moved once it is free";
}

}
