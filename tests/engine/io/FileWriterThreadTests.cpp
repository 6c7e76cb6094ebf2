/*
 * Runs a writer of files against real temporary folders and checks the order of its writes, its
 * backups, its reports of failure and what it still writes when it ends. The tests queue writes,
 * wait with Drain or with the writer's destructor, and only then look at the disk; a look before
 * that would race with the writing. The final contents can't show in which order files were
 * written, so one test also watches the folder with inotify and compares the sequence of renames.
 */
#include "engine/io/FileWriterThread.h"

#include "engine/io/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// The names that files were renamed to in a folder, in the order the renames happened: every
// state of a file that a crash could have left.
class Arrivals {
public:
    // inotify reports only what happens after the watch is added, so an Arrivals must be made
    // before the writes it is to see. IN_NONBLOCK lets Names() stop at an empty queue instead of
    // waiting for another rename.
    explicit Arrivals(const fs::path& folder)
        : fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        ::inotify_add_watch(fd, folder.c_str(), IN_MOVED_TO);
    }
    // The object owns its descriptor, and a copy would close it a second time.
    Arrivals(const Arrivals&) = delete;
    Arrivals& operator=(const Arrivals&) = delete;
    ~Arrivals() { ::close(fd); }

    // Reading takes the events out of the kernel's queue, so a second call returns only the names
    // that arrived since the first. Call it after Drain, when the renames have happened.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        alignas(inotify_event) char buffer[4096];
        // With nothing left to read, a non-blocking read returns -1, which ends the loop.
        for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0)
                    names.emplace_back(event->name);
                // Records vary in length: len counts the name with its padding of null bytes, so
                // the next header starts that far behind this one. The name itself ends at its
                // first null.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    int fd;
};

// Gives each test a new folder of its own, so files left by one test can't satisfy or break
// another.
class FileWriterThreadTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so it needs a modifiable string, and the
        // folder is taken from it only afterwards.
        std::string pattern = (fs::temp_directory_path() / "motherlode-writer-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    Bytes Read(const std::string& name) const
    {
        std::ifstream in(folder / name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    void Plant(const std::string& name, const Bytes& bytes) const { ASSERT_TRUE(AtomicFile::Write(folder / name, bytes)); }
    FileWriterThread::Write Plain(const std::string& name, Bytes bytes) const { return {folder / name, std::move(bytes), {}, {}}; }
    FileWriterThread::Write KeepingBackup(const std::string& name, Bytes bytes) const
    {
        // The check accepts any content, so whether a backup appears depends only on there being a
        // replaced file that differs.
        return {folder / name, std::move(bytes), folder / (name + ".bak"), [](std::span<const uint8_t>) { return true; }};
    }

    fs::path folder;
};

TEST_F(FileWriterThreadTest, WritesRunInTheOrderAskedAndAFileWaitingItsTurnTakesOnlyTheLatestContent)
{
    FileWriterThread writer;
    const Arrivals arrivals(folder);
    // Holding comes before the first Queue so that the first write of a.fun is sure to be still
    // waiting when the second one is asked for. Without it {1} could reach the disk, and then a
    // backup of it would be right.
    writer.Hold();
    writer.Queue(KeepingBackup("a.fun", {1}));
    writer.Queue(Plain("b.fun", {1}));
    writer.Queue(KeepingBackup("a.fun", {2}));
    writer.Queue(Plain("c.fun", {1}));
    EXPECT_TRUE(writer.StateOf(folder / "a.fun").pending);
    EXPECT_FALSE(writer.StateOf(folder / "d.fun").pending);
    EXPECT_FALSE(fs::exists(folder / "b.fun")) << "held";

    writer.Release();
    writer.Drain();

    // Asked for as a, b, a, c: the second request drops the first place of a.fun, which leaves b,
    // a, c.
    EXPECT_EQ(arrivals.Names(), (std::vector<std::string>{"b.fun", "a.fun", "c.fun"}))
        << "a.fun goes where its latest write was asked for, once";
    EXPECT_EQ(Read("a.fun"), Bytes{2});
    EXPECT_FALSE(fs::exists(folder / "a.fun.bak")) << "the first content never was on the disk, so nothing backs it up";
    EXPECT_FALSE(writer.StateOf(folder / "a.fun").pending);
}

TEST_F(FileWriterThreadTest, TheBackupTakesTheReplacedContentWhenItChangesAndIsWorthKeeping)
{
    const Bytes old = {7, 7};
    const Bytes fresh = {8};
    const struct {
        const char* what;
        bool planted;
        Bytes current;
        bool worthKeeping;
        bool withBackupPath;
        // The expected result: a backup needs a file already there, content that differs from the
        // new one, a check that says yes and a path to put it at. Only the third row has all four,
        // and its backup must hold {7, 7} while p.fun holds {8}.
        bool backedUp;
    } cases[] = {
        {"no file yet", false, {}, true, true, false},
        {"the same content", true, fresh, true, true, false},
        {"another content", true, old, true, true, true},
        {"another content not worth keeping", true, old, false, true, false},
        {"no backup asked for", true, old, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ignored;
        // The rows share their file names. The third row leaves a backup, which would make the
        // fourth fail if it stayed.
        fs::remove(folder / "p.fun", ignored);
        fs::remove(folder / "p.fun.bak", ignored);
        if (c.planted)
            Plant("p.fun", c.current);
        FileWriterThread writer;
        const bool worth = c.worthKeeping;
        writer.Queue({folder / "p.fun", fresh, c.withBackupPath ? folder / "p.fun.bak" : fs::path(),
            [worth](std::span<const uint8_t>) { return worth; }});
        writer.Drain();
        EXPECT_EQ(Read("p.fun"), fresh);
        EXPECT_EQ(fs::exists(folder / "p.fun.bak"), c.backedUp);
        if (c.backedUp) {
            EXPECT_EQ(Read("p.fun.bak"), c.current);
        }
    }
}

TEST_F(FileWriterThreadTest, AFailedWriteIsReportedUntilALaterWriteOfTheFileSucceeds)
{
    FileWriterThread writer;
    // The parent folder doesn't exist yet, so the write fails already at its temporary file.
    const fs::path missing = folder / "later" / "p.fun";
    writer.Queue({missing, {1}, {}, {}});
    writer.Queue(Plain("q.fun", {1}));
    writer.Drain();
    const FileWriterThread::State failed = writer.StateOf(missing);
    EXPECT_FALSE(failed.pending);
    EXPECT_NE(failed.failure.find("cannot create a temporary file"), std::string::npos) << failed.failure;
    EXPECT_NE(failed.failure.find("No such file or directory"), std::string::npos) << failed.failure;
    EXPECT_EQ(writer.StateOf(folder / "q.fun").failure, "") << "other files are not concerned";
    EXPECT_EQ(Read("q.fun"), Bytes{1}) << "the queue goes on after a failure";

    // With the folder in place the same path can be written, and the success must clear the
    // failure that was kept for it.
    fs::create_directory(folder / "later");
    writer.Queue({missing, {2}, {}, {}});
    writer.Drain();
    EXPECT_EQ(writer.StateOf(missing).failure, "");
    EXPECT_EQ(Read("later/p.fun"), Bytes{2});
}

TEST_F(FileWriterThreadTest, DrainWritesEvenWhatIsHeldAndTheEndOfTheWriterWritesTheRest)
{
    {
        FileWriterThread writer;
        writer.Hold();
        writer.Queue(Plain("held.fun", {1}));
        writer.Drain();
        EXPECT_EQ(Read("held.fun"), Bytes{1});
        // Neither Drain nor Release follows, so only the writer's destructor at the end of this
        // block guarantees that the file is there for the read below.
        writer.Queue(Plain("left.fun", {2}));
    }
    EXPECT_EQ(Read("left.fun"), Bytes{2});
}

} // namespace
