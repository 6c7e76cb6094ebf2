/*
 * Checks the reading of whole files into memory under a size limit. A MappedFile is built from a
 * path and the largest size allowed, and then offers either the bytes or an error text; an empty
 * file gives neither. The tests cover bytes that outlive their file, paths that aren't regular
 * files, a FIFO that could block the open, and the wording of sizes.
 */
#include "engine/io/MappedFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class MappedFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("motherlode-mapped-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path Write(const char* name, const std::string& bytes)
    {
        fs::path file = folder / name;
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before its path is returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    fs::path folder;
};

TEST_F(MappedFileTest, TheBytesAreTheFilesOwnAndStayAfterTheFileIsGone)
{
    // 70000 bytes span several memory pages, and the pattern below includes zero bytes, so the
    // comparison has to go by length and not by a terminator.
    std::string bytes(70000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 31 + 7);
    fs::path file = Write("font.bin", bytes);
    // The limit equals the file's size, which must still be accepted.
    MappedFile mapped(file.string(), bytes.size());
    fs::remove(file);
    ASSERT_EQ(mapped.size(), bytes.size());
    EXPECT_EQ(std::string(mapped.data(), mapped.size()), bytes);
    mapped.Reset();
    EXPECT_TRUE(mapped.empty());
    EXPECT_EQ(mapped.data(), nullptr);
}

TEST_F(MappedFileTest, OnlyARegularFileWithinTheLimitIsRead)
{
    fs::path fifo = folder / "font.ttc";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::path large = Write("large.xml", std::string(1000, 'x'));
    struct Case {
        std::string path;
        const char* error; // "" for a file that is read
        size_t size;
    };
    // The limit is 999 for every row: 999 bytes pass and 1000 don't. The empty file is no error,
    // yet its data pointer is null like that of a refused one, so callers must look at error() to
    // tell them apart.
    const Case cases[] = {
        {Write("small.xml", std::string(999, 'y')).string(), "", 999},
        {large.string(), "it is 1000 bytes, more than the 999 bytes allowed", 0},
        {Write("empty.ttc", "").string(), "", 0},
        {fifo.string(), "it is a FIFO, not a regular file", 0},
        {folder.string(), "it is a folder, not a regular file", 0},
        {"/dev/zero", "it is a device, not a regular file", 0},
        {(folder / "missing.ttc").string(), "it cannot be opened: No such file or directory", 0},
        {"", "it cannot be opened: No such file or directory", 0},
    };
    for (const Case& c : cases) {
        MappedFile mapped(c.path, 999);
        EXPECT_EQ(mapped.error(), c.error) << c.path;
        EXPECT_EQ(mapped.size(), c.size) << c.path;
        EXPECT_EQ(mapped.data() == nullptr, c.size == 0) << c.path;
    }
}

TEST_F(MappedFileTest, AFifoIsRefusedWithoutWaitingForAWriter)
{
    // Nobody opens the FIFO for writing, so a plain blocking open for reading would never return.
    // The alarm would then end the child by a signal, which isn't the exit code 0 expected here.
    fs::path fifo = folder / "font.ttc";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // In a child that a stuck open would leave to the alarm.
    EXPECT_EXIT(
        {
            alarm(20);
            MappedFile mapped(fifo.string(), 1 << 20);
            std::fputs(mapped.error().c_str(), stderr);
            std::exit(mapped.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "it is a FIFO, not a regular file");
}

TEST(MappedFileSizes, ReadAsALogLineWouldSayThem)
{
    EXPECT_EQ(MappedFile::SizeText(0), "0 bytes");
    // One byte below 1048576 still reads as bytes.
    EXPECT_EQ(MappedFile::SizeText(1048575), "1048575 bytes");
    EXPECT_EQ(MappedFile::SizeText(16u << 20), "16 MB");
    // The shift binds before the |, so this is 200 MB plus 300000 bytes. 300000 / 1048576 is about
    // 0.29, which is rounded to one decimal.
    EXPECT_EQ(MappedFile::SizeText(200u << 20 | 300000), "200.3 MB");
}

}
