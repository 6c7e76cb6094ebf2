/*
 * Checks which PNG and SVG files PictureFile takes, judged by header, counts, size and kind of
 * file, and what its decoder hands back. The tests write files made by the AssetBytes helpers into
 * a temporary folder, open them and compare the refusal texts word for word, so a reworded message
 * breaks them. A refusal can be read from error() right after construction; Decode comes later and
 * gives that same reason.
 */
#include "AssetBytes.h"

#include "engine/assets/PictureFile.h"
#include "engine/io/PngEncoder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace AssetBytes;

// The folder name holds the process id but not the test name, so tests run in one process share it
// one after the other, and TearDown has to remove it between them.
class PictureFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("motherlode-picture-file-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

std::string Repeat(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

std::string Svg(const std::string& inside)
{
    return "<svg width=\"64\" height=\"32\">" + inside + "</svg>";
}

TEST_F(PictureFileTest, APictureIsTakenOnlyWhenItsHeaderOrItsCountsStayWithinTheLimits)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    };
    // The cases sit close to the limits. In busy.svg the path has 2 + 2 * 16380 numbers and the
    // width and height add 2, which makes 32764 of 32768; paths.svg comes to 2 + 40000 + 2 =
    // 40004. The root element counts too, so 1023 groups make 1024 elements and pass while 1024
    // groups make 1025. The 300 "stopper" elements pass because a tag that merely begins with
    // "stop" is no gradient stop.
    const Case cases[] = {
        {"coin.png", PngHeader(20, 40), ""},
        {"largest.png", PngHeader(4096, 4096), ""},
        {"ship.svg", Svg("<path d=\"M0 0 L64 32\"/>"), ""},
        {"busy.svg", Svg("<path d=\"M0 0" + Repeat(" L1 2", 16380) + "\"/>"), ""},
        {"stoppers.svg", Svg(Repeat("<stopper/>", 300)), ""},
        {"groups.svg", Svg(Repeat("<g/>", 1023)), ""},
        {"shaded.svg", Svg("<linearGradient id=\"g\">" + Repeat("<stop offset=\"1\"/>", 256) + "</linearGradient>"), ""},
        {"huge.png", PngHeader(30000, 30000), "its header claims 30000 x 30000 pixels, more than 4096 on a side"},
        {"tall.png", PngHeader(1, 4097), "its header claims 1 x 4097 pixels, more than 4096 on a side"},
        {"blank.png", PngHeader(0, 16), "its header gives no size"},
        {"gif.png", "GIF89a" + std::string(40, '\0'), "it is not a PNG file (no PNG signature and header)"},
        {"empty.svg", "", "it is empty"},
        {"paths.svg", Svg("<path d=\"M0 0" + Repeat(" L1 2", 20000) + "\"/>"),
         "it has 40004 numbers (mostly path data), more than the 32768 allowed"},
        {"stops.svg", Svg("<linearGradient id=\"g\">" + Repeat("<stop offset=\"1\"/>", 300) + "</linearGradient>"),
         "it has 300 gradient stops, more than the 256 allowed"},
        {"crowd.svg", Svg(Repeat("<g/>", 1024)), "it has 1025 elements, more than the 1024 allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(folder / c.name, c.bytes);
        PictureFile picture((folder / c.name).string());
        EXPECT_EQ(picture.error(), c.error);
        EXPECT_EQ(picture.data() != nullptr, *c.error == '\0');
        EXPECT_EQ(picture.svg(), fs::path(c.name).extension() == ".svg");
    }
    PictureFile coin((folder / "coin.png").string());
    EXPECT_EQ(coin.width(), 20u);
    EXPECT_EQ(coin.height(), 40u);
}

TEST_F(PictureFileTest, OnlyARegularFileWithinTheSizeLimitIsRead)
{
    // Opening a FIFO to read normally blocks until a writer comes, and none does here, so a reader
    // that did not look at the file type first would hang.
    ASSERT_EQ(mkfifo((folder / "fifo.svg").c_str(), 0600), 0);
    // Both files start like pictures of modest dimensions, which leaves the size on disk as the
    // reason for the refusal.
    WriteSparse(folder / "big.svg", Svg(""), PictureFile::maxSvgBytes * 2);
    WriteSparse(folder / "big.png", PngHeader(16, 16), PictureFile::maxPngBytes + (1 << 20));
    const std::pair<const char*, const char*> cases[] = {
        {"fifo.svg", "it is a FIFO, not a regular file"},
        {"big.svg", "it is 2 MB, more than the 1 MB allowed"},
        {"big.png", "it is 17 MB, more than the 16 MB allowed"},
    };
    for (const auto& [name, error] : cases)
        EXPECT_EQ(PictureFile((folder / name).string()).error(), error) << name;
}

TEST_F(PictureFileTest, ATakenPictureDecodesToRgbaAndARefusedOneNeverReachesTheDecoder)
{
    std::vector<uint8_t> pixels(6 * 4 * 4, 200);
    std::vector<uint8_t> png = PngEncoder::EncodeOpaque(pixels.data(), 6, 4, 6 * 4);
    WriteFile(folder / "real.png", std::string(png.begin(), png.end()));
    WriteFile(folder / "wide.svg", Svg("<rect width=\"64\" height=\"32\" fill=\"#fff\"/>"));
    WriteFile(folder / "huge.png", PngHeader(30000, 30000));

    // The 48 passed to Decode sets the longer side of a drawing: 64 x 32 is scaled by 0.75 to 48 x
    // 24. The PNG keeps its own 6 x 4 pixels.
    for (const auto& [name, w, h] : {std::tuple{"real.png", 6, 4}, std::tuple{"wide.svg", 48, 24}}) {
        PictureFile picture((folder / name).string());
        SDL_Surface* surface = picture.Decode(48);
        ASSERT_NE(surface, nullptr) << name << ": " << picture.DecodeError();
        EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_RGBA32) << name;
        EXPECT_EQ(surface->w, w) << name;
        EXPECT_EQ(surface->h, h) << name;
        // The caller owns the decoded surface and has to free it.
        SDL_FreeSurface(surface);
    }
    PictureFile huge((folder / "huge.png").string());
    EXPECT_EQ(huge.Decode(48), nullptr);
    EXPECT_EQ(huge.DecodeError(), huge.error());
}

}
