/*
 * Installs the build into a temporary prefix once for the suite, then checks the installed tree,
 * has the desktop's own validators read the launcher and metadata, and runs the installed game.
 * The tests share that one prefix and the result of the install command, and SetUp stops a test
 * early when the install failed. Files are compared by content with the build's staged assets or
 * the sources.
 */
#include "CommandOutput.h"
#include "LeakCheckerBreakdown.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A PNG's width and height, from its header; 0 x 0 when it is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& file)
{
    const std::string bytes = Read(file);
    // A PNG opens with an 8-byte signature, then the first chunk's 4-byte length and its name IHDR
    // at offset 12. Width and height follow at 16 and 20, so 24 bytes are the least that hold
    // both.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    const auto at = [&](size_t i) {
        uint32_t value = 0;
        // The numbers are stored with the highest byte first: 0, 0, 1, 0 gives 256. The cast to
        // unsigned char keeps a byte of 128 or more from being sign-extended and spoiling the
        // higher bits.
        for (size_t k = i; k < i + 4; ++k)
            value = value << 8 | static_cast<unsigned char>(bytes[k]);
        return value;
    };
    return {at(16), at(20)};
}

bool HaveTool(const std::string& tool)
{
    // The shell's command -v succeeds when the tool can be found, without running it.
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// This build installed with cmake --install into a prefix of its own, once for the suite, as a
// packager or a player would; the installed game is run from elsewhere.
class InstallTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        prefix = fs::temp_directory_path() / ("motherlode-install-" + std::to_string(getpid()));
        // Clears what an earlier process with the same id may have left, so that old files cannot
        // pass for installed ones.
        fs::remove_all(prefix);
        install = RunOnce("\"" MOTHERLODE_CMAKE "\" --install \"" MOTHERLODE_BUILD_DIR "\" --prefix \"" + prefix.string() +
                          "\" 2>&1");
    }
    static void TearDownTestSuite()
    {
        std::error_code ignored;
        fs::remove_all(prefix, ignored);
    }
    // A failed assertion in SetUp keeps the test body from running, so a broken install shows its
    // own output instead of a string of missing files.
    void SetUp() override { ASSERT_EQ(install.exitCode, 0) << install.output; }

    // Runs the installed game from the root folder, with no hint of where the build's assets are.
    static RunResult RunInstalled(const std::string& arguments)
    {
        const fs::path data = prefix / "data";
        // Leaving the working folder and unsetting MOTHERLODE_ASSETS takes away two ways to reach
        // the build's assets. The data folder lies inside the prefix and is removed with it.
        const std::string command = "cd / && env -u MOTHERLODE_ASSETS SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen \"" +
                                    (prefix / "bin/motherlode").string() + "\" --data-dir \"" + data.string() + "\" " +
                                    arguments + " 2>&1";
        RunResult result = RunOnce(command);
        if (LeakCheckerBrokeDown(result.output))
            result = RunOnce(command);
        return result;
    }

    // Static because the suite's setup runs before any test object exists; the tests then share
    // both values.
    static inline fs::path prefix;
    static inline RunResult install;
    const std::string id = MOTHERLODE_APP_ID;
};

TEST_F(InstallTest, TheTreeHoldsTheGameItsAssetsTheLauncherAndTheIcons)
{
    const fs::path share = prefix / "share";
    EXPECT_EQ(::access((prefix / "bin/motherlode").c_str(), X_OK), 0);
    // The staged copy in the build folder is the reference, not the source tree, so generated
    // assets can be compared too.
    const fs::path staged = fs::path(MOTHERLODE_BUILD_DIR) / "assets";
    for (const char* file : {"levelsXML.xml", "LanguageXML.xml", "Fonts/wqy-microhei.ttc", "Sounds/buttonClick.wav",
                             "Sprites/Space/motherShip.svg", "Icon/motherlode-128.png"})
        EXPECT_EQ(Read(share / "motherlode" / file), Read(staged / file)) << file;
    EXPECT_FALSE(fs::exists(share / "motherlode/Sounds/.generated")) << "the build's stamp stays in the build";

    const fs::path icons = share / "icons/hicolor";
    EXPECT_EQ(Read(icons / "scalable/apps" / (id + ".svg")), Read(fs::path(MOTHERLODE_SOURCE_DIR) / "assets/Icon/motherlode.svg"));
    // Each icon's real pixel size must agree with the folder it lies in, such as 48x48.
    for (uint32_t size : {256u, 128u, 64u, 48u}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_EQ(PngSize(icons / folder / "apps" / (id + ".png")), std::make_pair(size, size)) << folder;
    }

    const std::string entry = Read(share / "applications" / (id + ".desktop"));
    // The newlines on both sides demand a complete line, so a longer value or a key that merely
    // ends in "Icon" does not match.
    EXPECT_NE(entry.find("\nIcon=" + id + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nExec=motherlode\n"), std::string::npos) << entry;
    const std::string metainfo = Read(share / "metainfo" / (id + ".metainfo.xml"));
    EXPECT_NE(metainfo.find("<id>" + id + "</id>"), std::string::npos) << metainfo;
    // The match stops after the version's closing quote, which leaves room for further attributes
    // in the tag.
    EXPECT_NE(metainfo.find("<release version=\"" MOTHERLODE_VERSION "\""), std::string::npos) << metainfo;
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"), std::string::npos);
}

TEST_F(InstallTest, TheLauncherAndTheMetadataPassTheDesktopsValidators)
{
    if (!HaveTool("desktop-file-validate") || !HaveTool("appstreamcli"))
        GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) or appstreamcli (appstream) is not installed; "
                        "scripts/install-deps installs both";
    const fs::path share = prefix / "share";
    const RunResult entry = RunOnce("desktop-file-validate \"" + (share / "applications" / (id + ".desktop")).string() + "\" 2>&1");
    EXPECT_EQ(entry.exitCode, 0) << entry.output;
    EXPECT_EQ(entry.output, "") << "not even a hint";
    const RunResult metainfo =
        RunOnce("appstreamcli validate --no-net \"" + (share / "metainfo" / (id + ".metainfo.xml")).string() + "\" 2>&1");
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output;
}

TEST_F(InstallTest, TheInstalledGameRunsFromAnyFolderOnItsOwnAssets)
{
    // The first line of the log names the assets folder in use, which proves that the game found
    // the installed copy.
    const std::string assetsLine = "[motherlode] Motherlode " MOTHERLODE_VERSION ", assets in " + (prefix / "share/motherlode").string() + "\n";
    const RunResult headless = RunInstalled("--headless --frames 10");
    EXPECT_EQ(headless.exitCode, 0) << headless.output;
    EXPECT_EQ(headless.output.rfind(assetsLine, 0), 0u) << headless.output;
    EXPECT_EQ(headless.output.find("error"), std::string::npos) << headless.output;

    // In a window, which takes its icon from the installed assets.
    const RunResult windowed = RunInstalled("--frames 10 --width 320 --height 180");
    EXPECT_EQ(windowed.exitCode, 0) << windowed.output;
    EXPECT_EQ(windowed.output.rfind(assetsLine, 0), 0u) << windowed.output;
    // Any mention of an icon in the log counts as a failure here.
    EXPECT_EQ(windowed.output.find("icon"), std::string::npos) << windowed.output;
    EXPECT_EQ(windowed.output.find("error"), std::string::npos) << windowed.output;
}

}
