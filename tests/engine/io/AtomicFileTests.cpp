/*
 * Tests file replacement on the real file system, using POSIX calls for links, pipes, permissions
 * and limits. A test plants files in a temporary folder of its own, calls AtomicFile, then
 * compares contents and often the full folder listing, which would reveal a stray temporary file.
 * Restrictions that the test process could not shake off again are applied in a forked child,
 * which reports back through its exit code. Cleanup gives folder permissions back before it
 * deletes them.
 */
#include "engine/io/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string, and afterwards it holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "motherlode-atomic-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // Traversable by everyone: one case writes from an unprivileged child process.
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                | fs::perms::others_read | fs::perms::others_exec);
    }

    void TearDown() override
    {
        std::error_code ignored;
        // Entries of a folder without write permission cannot be deleted, so the owner's rights
        // come back first. The iterator hands out a folder before it descends into it, which makes
        // the repair early enough.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored))
            if (entry.is_directory())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }

    // Every name under the folder, so that a leftover temporary file anywhere shows.
    std::vector<std::string> Listing() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            names.push_back(entry.path().lexically_relative(folder).string());
        // Directory iteration has no defined order, so comparing lists needs the sort.
        std::sort(names.begin(), names.end());
        return names;
    }

    void Plant(const fs::path& path, const Bytes& bytes) const
    {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement. Writing without AtomicFile keeps the setup independent of the code under
        // test.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    }

    fs::path folder;
};

// Runs the write in a child process that first takes on a restriction the test process must
// not keep (another user, a file size limit); true when the write reported failure.
bool ChildWriteFails(const std::function<void()>& restrict, const fs::path& path, const Bytes& bytes)
{
    // The child leaves through _exit, which skips the exit handlers and stream flushing inherited
    // from the test process. Its code is 0 when the write failed as hoped, 1 when it succeeded and
    // 3 when the restriction could not be set.
    pid_t child = ::fork();
    if (child == 0) {
        restrict();
        ::_exit(AtomicFile::Write(path, bytes) ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // If fork failed, status may still be 0 and would read as a clean exit with code 0, so the
    // child id is checked first. A child killed by a signal does not count as a reported failure
    // either.
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(AtomicFileTest, WritesThenReplacesWholeContent)
{
    const fs::path target = folder / "player.fun";
    const Bytes first(300, 0xAB);
    const Bytes second = {1, 2, 3};
    const Bytes empty;
    // The contents shrink from 300 bytes to 3 to none, so a write that left the tail of the old
    // file in place would show.
    for (const Bytes* content : {&first, &second, &empty}) {
        ASSERT_TRUE(AtomicFile::Write(target, *content));
        std::optional<Bytes> back = AtomicFile::ReadAll(target);
        // An empty file still gives a value holding no bytes; an empty optional would mean that
        // the read failed.
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, *content);
        EXPECT_EQ(Listing(), std::vector<std::string>{"player.fun"});
    }
}

TEST_F(AtomicFileTest, ALinkIsWrittenThroughToTheFileItLeadsToAndStaysALink)
{
    // A save linked into another folder (a synced one, say), directly, by a relative path and
    // through a second link.
    const fs::path saves = folder / "saves";
    const fs::path synced = folder / "synced";
    fs::create_directories(saves);
    fs::create_directories(synced);
    Plant(synced / "player.fun", Bytes{1});
    // The order matters: twice.fun leads to direct.fun, which an earlier pass of the loop creates.
    // The relative path counts from the folder of the link, not from the working directory.
    const struct {
        const char* name;
        fs::path leadsTo;
    } links[] = {
        {"direct.fun", synced / "player.fun"},
        {"relative.fun", "../synced/player.fun"},
        {"twice.fun", saves / "direct.fun"},
    };
    uint8_t content = 1;
    for (const auto& link : links) {
        SCOPED_TRACE(link.name);
        fs::create_symlink(link.leadsTo, saves / link.name);
        // Gives 2, 3 and 4 in turn, different from the planted 1 and from what the previous link
        // wrote, so an old value cannot pass for a fresh one.
        const Bytes fresh = {++content};
        std::string why;
        ASSERT_TRUE(AtomicFile::Write(saves / link.name, fresh, &why)) << why;
        EXPECT_TRUE(fs::is_symlink(saves / link.name));
        // Checks that the link's own text is unchanged, not just that some link is still there.
        EXPECT_EQ(fs::read_symlink(saves / link.name), link.leadsTo);
        EXPECT_EQ(AtomicFile::ReadAll(synced / "player.fun"), fresh);
    }
    EXPECT_EQ(Listing(), (std::vector<std::string>{"saves", "saves/direct.fun", "saves/relative.fun",
                             "saves/twice.fun", "synced", "synced/player.fun"}))
        << "no temporary file left on either side";

    // A killed save through the link left its temporary file beside the file it replaces.
    Plant(synced / ".player.fun.Ab12Cd", Bytes{1});
    EXPECT_EQ(AtomicFile::RemoveLeftovers(saves / "direct.fun"), 1);
    EXPECT_FALSE(fs::exists(synced / ".player.fun.Ab12Cd"));
}

TEST_F(AtomicFileTest, FailedWritesKeepTheOldFileAndLeaveNothingBehind)
{
    const Bytes old = {'o', 'l', 'd'};
    const Bytes fresh(64, 'n');
    // prepare builds the obstacle inside the case's folder and returns the path to write to.
    struct Case {
        const char* label;
        std::function<fs::path(const fs::path& folder)> prepare;
        std::function<void()> restrictChild; // empty: the test process writes itself
    };
    // Where a root run changes identity, the group goes before the user, since a process that has
    // given up root may no longer change its group.
    const std::vector<Case> cases = {
        {"folder missing", [](const fs::path& f) { return f / "missing" / "player.fun"; }, {}},
        {"folder is a file",
            [this, &old](const fs::path& f) {
                Plant(f / "blocker", old);
                return f / "blocker" / "player.fun";
            },
            {}},
        {"target is a folder",
            [this, &old](const fs::path& f) {
                fs::create_directory(f / "player.fun");
                // The file inside makes the loss visible in the listing if the folder were
                // replaced.
                Plant(f / "player.fun" / "inside", old);
                return f / "player.fun";
            },
            {}},
        {"folder not writable",
            [this, &old](const fs::path& f) {
                Plant(f / "player.fun", old);
                // Takes away write permission only, so the old file can still be read and listed
                // while no new file can be created beside it.
                fs::permissions(f, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
                return f / "player.fun";
            },
            [] {
                // Root writes anywhere, so a root test run tries as nobody.
                if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                    ::_exit(3);
            }},
        {"disk full mid-write",
            [this, &old](const fs::path& f) {
                Plant(f / "player.fun", old);
                return f / "player.fun";
            },
            [] {
                // Going over the size limit raises SIGXFSZ, which ends the process by default.
                // Once it is ignored, the write call returns an error instead, as it does on a
                // full disk.
                std::signal(SIGXFSZ, SIG_IGN);
                // The new content has 64 bytes, so the limit of 16 is hit after part of it may
                // already be written.
                rlimit limit{16, 16};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                    ::_exit(3);
            }},
    };
    for (const Case& c : cases) {
        const fs::path caseFolder = folder / c.label;
        fs::create_directory(caseFolder);
        const fs::path target = c.prepare(caseFolder);
        // Empty for the cases where no readable file exists at the target; the comparison after
        // the write then demands that this is still so.
        std::optional<Bytes> before = AtomicFile::ReadAll(target);
        // Taken after prepare, so that the obstacle itself is part of the expected listing.
        const std::vector<std::string> listingBefore = Listing();

        if (c.restrictChild) {
            EXPECT_TRUE(ChildWriteFails(c.restrictChild, target, fresh)) << c.label;
        } else {
            // The reason is checked only here, because a child passes back nothing but its exit
            // code.
            std::string why;
            EXPECT_FALSE(AtomicFile::Write(target, fresh, &why)) << c.label;
            EXPECT_NE(why, "") << c.label << ": the caller is told why";
        }

        // Undoes the case that removed it; for the other cases this changes nothing.
        fs::permissions(caseFolder, fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(AtomicFile::ReadAll(target), before) << c.label;
        EXPECT_EQ(Listing(), listingBefore) << c.label;
    }
}

TEST_F(AtomicFileTest, ReadAllGivesNothingForWhatIsNotASaveFile)
{
    Plant(folder / "small.fun", Bytes(16, 7));
    // One byte over the limit of 16 passed below, while small.fun meets it exactly, so the limit
    // is inclusive.
    Plant(folder / "large.fun", Bytes(17, 7));
    fs::create_directory(folder / "folder.fun");
    // Opening a pipe for reading normally waits for a writer, and none exists here, so a reader
    // that does not guard against this would hang the test.
    ASSERT_EQ(::mkfifo((folder / "pipe.fun").c_str(), 0600), 0);

    EXPECT_EQ(AtomicFile::ReadAll(folder / "small.fun", 16), Bytes(16, 7));
    EXPECT_FALSE(AtomicFile::ReadAll(folder / "large.fun", 16));
    EXPECT_FALSE(AtomicFile::ReadAll(folder / "missing.fun"));
    EXPECT_FALSE(AtomicFile::ReadAll(folder / "folder.fun"));
    EXPECT_FALSE(AtomicFile::ReadAll(folder / "pipe.fun"));
}

TEST_F(AtomicFileTest, ReadAllCapsAtOneMebibyteByDefault)
{
    Plant(folder / "limit.fun", Bytes(AtomicFile::maxReadBytes, 1));
    Plant(folder / "over.fun", Bytes(AtomicFile::maxReadBytes + 1, 1));
    std::optional<Bytes> limit = AtomicFile::ReadAll(folder / "limit.fun");
    ASSERT_TRUE(limit);
    // Spells out 1,048,576 bytes, because a check against maxReadBytes would follow a change of
    // the constant unnoticed.
    EXPECT_EQ(limit->size(), size_t{1} << 20);
    EXPECT_FALSE(AtomicFile::ReadAll(folder / "over.fun"));
}

}

namespace {

TEST_F(AtomicFileTest, ReadTellsMissingFromUnreadableFromTooLarge)
{
    Plant(folder / "small.fun", Bytes(16, 7));
    Plant(folder / "large.fun", Bytes(17, 7));
    fs::create_directory(folder / "folder.fun");
    // A link whose target is absent must read as unreadable, not as missing: the name itself is
    // taken.
    fs::create_symlink("nothing.fun", folder / "dangling.fun");
    // The link points to itself, so resolving it cannot end and the system reports an error.
    fs::create_symlink("loop.fun", folder / "loop.fun");
    struct Case {
        const char* name;
        AtomicFile::ReadStatus status;
        const char* reason;
    };
    const Case cases[] = {
        {"small.fun", AtomicFile::ReadStatus::read, ""},
        {"missing.fun", AtomicFile::ReadStatus::missing, "it does not exist"},
        {"large.fun", AtomicFile::ReadStatus::tooLarge, "larger than 16 bytes"},
        {"folder.fun", AtomicFile::ReadStatus::unreadable, "not a regular file"},
        {"dangling.fun", AtomicFile::ReadStatus::unreadable, "it is a link to a file that does not exist"},
        {"loop.fun", AtomicFile::ReadStatus::unreadable, "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        AtomicFile::Content content = AtomicFile::Read(folder / c.name, 16);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name << ": Read leaves the log to its caller";
        EXPECT_EQ(content.status, c.status) << c.name;
        EXPECT_EQ(content.reason, c.reason) << c.name;
        // Bytes are handed over only on success; a file that is too large does not yield its first
        // 16 bytes.
        EXPECT_EQ(content.bytes, c.status == AtomicFile::ReadStatus::read ? Bytes(16, 7) : Bytes{}) << c.name;
    }
    // TearDown calls is_directory() in its throwing form, which follows links and would throw on
    // this loop.
    fs::remove(folder / "loop.fun");
}

TEST_F(AtomicFileTest, MoveRenamesAndKeepsTheSourceWhenItCannot)
{
    Plant(folder / "player.fun", Bytes{1, 2});
    Plant(folder / "player.fun.damaged", Bytes{9});
    // The destination already exists and is replaced, so its 9 is gone afterwards.
    EXPECT_TRUE(AtomicFile::Move(folder / "player.fun", folder / "player.fun.damaged"));
    EXPECT_EQ(Listing(), std::vector<std::string>{"player.fun.damaged"});
    EXPECT_EQ(AtomicFile::ReadAll(folder / "player.fun.damaged"), (Bytes{1, 2}));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(AtomicFile::Move(folder / "player.fun.damaged", folder / "missing" / "player.fun"));
    const std::string log = testing::internal::GetCapturedStderr();
    // Unlike Read, Move logs its own failure.
    EXPECT_NE(log.find("cannot move"), std::string::npos) << log;
    EXPECT_EQ(AtomicFile::ReadAll(folder / "player.fun.damaged"), (Bytes{1, 2}));
}

TEST_F(AtomicFileTest, RemoveLeftoversTakesOnlyTheTemporaryFilesOfThatTarget)
{
    // The first two names match: a dot, the target's name, a dot and six letters or digits. The
    // others have five or seven characters, a hyphen, or belong to another target, such as
    // player.fun.bak.
    for (const char* name : {".player.fun.Ab12Cd", ".player.fun.000000", "player.fun", ".player.fun.Ab12C",
             ".player.fun.Ab12Cde", ".player.fun.Ab-2Cd", ".player.fun.bak.Ab12Cd", ".options.fun.Ab12Cd"})
        Plant(folder / name, Bytes{1});
    // The endings folder and link00 both have six fitting characters, so these two are spared for
    // what they are and not for their names.
    fs::create_directory(folder / ".player.fun.folder");
    fs::create_symlink("player.fun", folder / ".player.fun.link00");

    EXPECT_EQ(AtomicFile::RemoveLeftovers(folder / "player.fun"), 2);
    EXPECT_TRUE(fs::is_symlink(folder / ".player.fun.link00")) << "a link is not ours to remove";
    fs::remove(folder / ".player.fun.link00");
    EXPECT_EQ(Listing(),
        (std::vector<std::string>{".options.fun.Ab12Cd", ".player.fun.Ab-2Cd", ".player.fun.Ab12C",
            ".player.fun.Ab12Cde", ".player.fun.bak.Ab12Cd", ".player.fun.folder", "player.fun"}));
}

} // namespace
