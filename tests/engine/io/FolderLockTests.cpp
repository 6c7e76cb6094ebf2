/*
 * Checks that a folder can be locked by one holder at a time and that a refusal says why. A lock
 * held elsewhere gives the status held, while a lock file that can't be opened gives unlockable,
 * and reason() holds the text for both. The tests lock real temporary folders and compare the
 * whole text, including the system's own error message.
 */
#include "engine/io/FolderLock.h"

#include <gtest/gtest.h>

#include <optional>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FolderLockTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "motherlode-lock-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
};

// The lock belongs to its holder's open file, so a second holder in the same process is refused
// just as another process is.
TEST_F(FolderLockTest, ASecondLockIsRefusedUntilTheFirstGoes)
{
    // The optional lets the test end the first lock by reset() while the second object lives on.
    std::optional<FolderLock> first(std::in_place);
    ASSERT_EQ(first->Lock(folder), FolderLock::Status::locked) << first->reason();
    EXPECT_EQ(first->reason(), "");
    FolderLock second;
    EXPECT_EQ(second.Lock(folder), FolderLock::Status::held);
    EXPECT_EQ(second.reason(), "another process holds " + (folder / ".motherlode.lock").string());
    first.reset();
    // The object that was refused tries again: a refusal must not leave it unusable.
    EXPECT_EQ(second.Lock(folder), FolderLock::Status::locked) << second.reason();
    EXPECT_TRUE(fs::is_regular_file(folder / ".motherlode.lock")) << "the lock file stays";
}

TEST_F(FolderLockTest, AFolderWithoutRoomForTheLockFileSaysWhy)
{
    FolderLock lock;
    EXPECT_EQ(lock.Lock(folder / "missing"), FolderLock::Status::unlockable);
    EXPECT_EQ(lock.reason(), "cannot open " + (folder / "missing" / ".motherlode.lock").string() +
                                 ": No such file or directory");
    // A folder under the lock file's name can't be opened for writing, whatever the user's
    // permissions, so this also fails as intended when the tests run as root.
    fs::create_directory(folder / ".motherlode.lock");
    EXPECT_EQ(lock.Lock(folder), FolderLock::Status::unlockable);
    EXPECT_EQ(lock.reason(), "cannot open " + (folder / ".motherlode.lock").string() + ": Is a directory");
}

} // namespace
