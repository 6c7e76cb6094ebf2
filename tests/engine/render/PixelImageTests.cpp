/*
 * Checks how pictures load from disk: a small encoded PNG must come back with its size and
 * colours, while a header claiming 30000 x 30000 pixels must give an empty image and one exact
 * error line.
 */
#include "engine/render/PixelImage.h"

#include "../assets/AssetBytes.h"
#include "engine/io/PngEncoder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(PixelImageTest, ReadsAPngAndRefusesOneWhoseHeaderClaimsTooMuch)
{
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("motherlode-pixel-image-" + std::to_string(getpid()));
    // Three pixels in a row: red, green, blue.
    const std::vector<uint8_t> rgba{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
    std::vector<uint8_t> png = PngEncoder::EncodeOpaque(rgba.data(), 3, 1, 12);
    AssetBytes::WriteFile(folder / "shot.png", std::string(png.begin(), png.end()));
    AssetBytes::WriteFile(folder / "huge.png", AssetBytes::PngHeader(30000, 30000));

    PixelImage shot = PixelImage::Load((folder / "shot.png").string());
    ASSERT_EQ(shot.width, 3);
    ASSERT_EQ(shot.height, 1);
    EXPECT_EQ(shot.At(1, 0).g, 1.0f);
    EXPECT_EQ(shot.At(2, 0).b, 1.0f);

    // Capture starts after the good picture has loaded, so the exact match below covers the second
    // load alone.
    testing::internal::CaptureStderr();
    PixelImage huge = PixelImage::Load((folder / "huge.png").string());
    std::string log = testing::internal::GetCapturedStderr();
    fs::remove_all(folder);
    EXPECT_TRUE(huge.empty());
    EXPECT_EQ(log, "[motherlode] error: could not read the picture \"" + (folder / "huge.png").string() +
                       "\": its header claims 30000 x 30000 pixels, more than 4096 on a side\n");
}

}
