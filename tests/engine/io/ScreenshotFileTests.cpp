/*
 * Checks the writing of a screenshot to a path the user may choose freely: a new file, an existing
 * picture, a link, a device or a folder that isn't there. ScreenshotFile::Check tells in advance
 * what would stop the picture and must change nothing; ScreenshotFile::Write puts the bytes there
 * and returns whether it worked. The tests look at the content, the permissions and the number of
 * entries in the folder, which shows temporary files left behind.
 */
#include "engine/io/ScreenshotFile.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ScreenshotFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The quiet log is a setting of the whole process, so TearDown has to switch it back for
        // the tests that follow.
        SetLogQuiet(true);
        folder = fs::temp_directory_path() /
                 ("motherlode-shotfile-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(getpid()));
        // Process ids are reused, so a folder of the same name may remain from a run that was cut
        // short.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        SetLogQuiet(false);
    }
    std::string Read(const fs::path& path) const
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    void Put(const fs::path& path, const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    size_t Entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator())); }

    fs::path folder;
    const std::vector<uint8_t> picture{'n', 'e', 'w'};
};

TEST_F(ScreenshotFileTest, CheckNamesWhatStopsThePicture)
{
    Put(folder / "old.png", "old");
    // An empty reason means that the path can be written. The others are only the start of the
    // text expected, since the system's own message may follow.
    const std::pair<fs::path, std::string> cases[] = {
        {folder / "new.png", ""},
        {folder / "old.png", ""},
        {"/dev/null", ""},
        {folder, "it is a folder"},
        {folder / "missing" / "shot.png", "cannot create a file in " + (folder / "missing").string()},
    };
    for (const auto& [path, reason] : cases) {
        std::string said = ScreenshotFile::Check(path);
        if (reason.empty())
            EXPECT_EQ(said, "") << path;
        else
            EXPECT_EQ(said.rfind(reason, 0), 0u) << path << ": " << said;
    }
    EXPECT_EQ(Read(folder / "old.png"), "old") << "a check never touches the picture";
    // Only old.png may be there: new.png passed the check too, but checking must not create it.
    EXPECT_EQ(Entries(), 1u) << "and leaves nothing behind";
}

TEST_F(ScreenshotFileTest, AnOldPictureIsReplacedWholeAndKeepsItsPermissions)
{
    const fs::path shot = folder / "shot.png";
    // Longer than the new content, so a write over the old bytes without truncation would leave a
    // tail behind.
    Put(shot, "an older and longer picture");
    // 0640 differs from the 0644 that a new file gets under the common umask 022, so permissions
    // that weren't carried over would show.
    fs::permissions(shot, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(ScreenshotFile::Write(shot, picture));
    EXPECT_EQ(Read(shot), "new");
    EXPECT_EQ(fs::status(shot).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(ScreenshotFileTest, ANewPictureIsReadableLikeAnyNewFile)
{
    const fs::path shot = folder / "shot.png";
    ASSERT_TRUE(ScreenshotFile::Write(shot, picture));
    // umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 this is 0644. Temporary files made by mkstemp have 0600, which would
    // fail here.
    EXPECT_EQ(fs::status(shot).permissions(), static_cast<fs::perms>(0666 & ~mask));
}

TEST_F(ScreenshotFileTest, ALinkIsFollowedToItsPicture)
{
    const fs::path real = folder / "real.png";
    Put(real, "old");
    fs::create_symlink(real, folder / "link.png");
    ASSERT_TRUE(ScreenshotFile::Write(folder / "link.png", picture));
    // A rename onto the link's own path would have replaced the link by a regular file and left
    // real.png old.
    EXPECT_TRUE(fs::is_symlink(folder / "link.png"));
    EXPECT_EQ(Read(real), "new");
}

TEST_F(ScreenshotFileTest, DevicesAreWrittenInPlace)
{
    EXPECT_TRUE(ScreenshotFile::Write("/dev/null", picture));
    // The device must still be one: a rename onto its path would have put a regular file there.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // On Linux every write to /dev/full fails for lack of space, so success can't be reported
    // without looking at the result of the writing.
    EXPECT_FALSE(ScreenshotFile::Write("/dev/full", picture)) << "every byte must land";
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(ScreenshotFileTest, AMissingFolderFailsAndCreatesNothing)
{
    EXPECT_FALSE(ScreenshotFile::Write(folder / "missing" / "shot.png", picture));
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

}
