#include "engine/io/MappedFile.h"

#include <gtest/gtest.h>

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
        folder = fs::temp_directory_path() / ("motherlode-mapped-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path Write(const char* name, const std::string& bytes)
    {
        fs::path file = folder / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    fs::path folder;
};

TEST_F(MappedFileTest, TheBytesAreTheFilesOwnAndStayAfterTheFileIsGone)
{
    std::string bytes(70000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 31 + 7);
    fs::path file = Write("font.bin", bytes);
    MappedFile mapped(file.string());
    fs::remove(file);
    ASSERT_EQ(mapped.size(), bytes.size());
    EXPECT_EQ(std::string(mapped.data(), mapped.size()), bytes);
    mapped.Reset();
    EXPECT_TRUE(mapped.empty());
    EXPECT_EQ(mapped.data(), nullptr);
}

TEST_F(MappedFileTest, NothingToMapGivesNoBytes)
{
    const std::string cases[] = {(folder / "missing.ttc").string(), Write("empty.ttc", "").string(), folder.string(), ""};
    for (const std::string& path : cases) {
        MappedFile mapped(path);
        EXPECT_TRUE(mapped.empty()) << path;
        EXPECT_EQ(mapped.data(), nullptr) << path;
    }
}

}
