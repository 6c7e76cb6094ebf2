#include "AssetBytes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using namespace AssetBytes;

struct GameRun {
    int exitCode = -1;
    std::string output;
};

std::string Repeat(const std::string& piece, int times)
{
    std::string out;
    out.reserve(piece.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// The shipped assets with the worst of what a changed asset folder can hold in their places:
// FIFOs, sounds at 1 Hz, PNG headers of 30,000 x 30,000 pixels, SVG files too long or too busy
// for the rasteriser, a level file of 200 MB.
class HostileAssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        root = fs::temp_directory_path() / ("motherlode-hostile-" + std::to_string(getpid()) + "-" + name);
        fs::remove_all(root);
        assets = root / "assets";
        fs::create_directories(root / "data");
        // Links to the shipped files, each replaced where it is made hostile.
        const fs::path shipped = MOTHERLODE_DEFAULT_ASSETS;
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            const fs::path copy = assets / entry.path().lexically_relative(shipped);
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else if (entry.path().extension() == ".wav") {
                WriteFile(copy, Wav(1, 500));
                ++sounds;
            } else {
                fs::create_symlink(entry.path(), copy);
            }
        }
        const fs::path space = assets / "Sprites/Space";
        fs::remove(space / "backdrop.svg");
        WriteFile(space / "backdrop.png", PngHeader(30000, 30000));
        const std::string svg = "<svg width=\"100\" height=\"100\">";
        Replace(space / "planet.svg", svg + "<path d=\"M0 0" + Repeat(" L1 1", 300000) + "\"/></svg>");
        Replace(space / "nebula.svg", svg + "<linearGradient id=\"g\">" + Repeat("<stop offset=\"1\"/>", 100000) + "</linearGradient></svg>");
        Replace(space / "motherShip.svg", svg + "<path d=\"M0 0" + Repeat(" L1 2", 20000) + "\"/></svg>");
        Replace(space / "nebulaTeal.svg", svg + "<linearGradient id=\"g\">" + Repeat("<stop offset=\"1\"/>", 300) + "</linearGradient></svg>");
        for (const fs::path& pipe : {space / "star.svg", assets / "LanguageXML.xml", assets / "Fonts/wqy-microhei.ttc"}) {
            fs::remove(pipe);
            ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0) << pipe;
        }
        fs::remove(assets / "levelsXML.xml");
        WriteSparse(assets / "levelsXML.xml", "<levels>", 200u << 20);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    static void Replace(const fs::path& file, const std::string& bytes)
    {
        fs::remove(file);
        WriteFile(file, bytes);
    }

    // Runs the game on the hostile folder with at most `megabytes` of address space. A start-up
    // that waits for ever (on a FIFO) is ended after a minute: that is a hang, not slowness.
    GameRun Game(const std::string& arguments, int megabytes, const std::string& environment = "") const
    {
        std::string command = "MOTHERLODE_ASSETS=\"" + assets.string() + "\" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                              environment + " timeout -k 5 60 prlimit --as=" + std::to_string(megabytes << 20) + " \"" +
                              MOTHERLODE_BINARY + "\" --data-dir \"" + (root / "data").string() + "\" " + arguments + " 2>&1";
        GameRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return run;
        std::array<char, 4096> buffer{};
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
            run.output.append(buffer.data(), n);
        int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    int Count(const std::string& text, const std::string& piece) const
    {
        int n = 0;
        for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
            ++n;
        return n;
    }

    fs::path root;
    fs::path assets;
    int sounds = 0;
};

bool Sanitized()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

TEST_F(HostileAssetFolderTest, TheGamePlaysOnPlaceholdersInAQuarterOfAGigabyte)
{
    if (Sanitized())
        GTEST_SKIP() << "the address sanitizer reserves more address space than any limit";
    // Headless: everything is loaded and measured, nothing drawn or played; 1,800 frames land once.
    GameRun run = Game("--headless --autoplay --frames 1800", 256);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("total: "), std::string::npos) << "the run reaches its end\n" << run.output;
    const std::string space = (assets / "Sprites/Space").string();
    const std::string refusals[] = {
        (assets / "levelsXML.xml").string() + " refused: it is 200 MB, more than the 16 MB allowed",
        (assets / "LanguageXML.xml").string() + " refused: it is a FIFO, not a regular file",
        space + "/backdrop.png refused: its header claims 30000 x 30000 pixels, more than 4096 on a side",
        space + "/planet.svg refused: it is 1.4 MB, more than the 1 MB allowed",
        space + "/nebula.svg refused: it is 1.7 MB, more than the 1 MB allowed",
        space + "/motherShip.svg refused: it has 40004 numbers (mostly path data), more than the 32768 allowed",
        space + "/nebulaTeal.svg refused: it has 300 gradient stops, more than the 256 allowed",
        space + "/star.svg refused: it is a FIFO, not a regular file",
    };
    for (const std::string& line : refusals)
        EXPECT_EQ(Count(run.output, line), 1) << line << "\n" << run.output;
    EXPECT_GT(sounds, 30);
    EXPECT_EQ(Count(run.output, "refused: its sample rate of 1 Hz is outside 8000 to 192000 Hz"), sounds) << run.output;
}

TEST_F(HostileAssetFolderTest, TheGameDrawsAndSoundsWithoutItsFontInAGigabyte)
{
    if (Sanitized())
        GTEST_SKIP() << "the address sanitizer reserves more address space than any limit";
    // A window on the offscreen driver, with a sound device: the font is opened and sprites are
    // drawn. Mesa's rasteriser draws on the main thread, so its threads add no address space.
    GameRun run = Game("--autoplay --frames 60", 1024, "LP_NUM_THREADS=0");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("total: "), std::string::npos) << "the run reaches its end\n" << run.output;
    EXPECT_EQ(Count(run.output, (assets / "Fonts/wqy-microhei.ttc").string() +
                                    "\" can't be used: it is a FIFO, not a regular file; texts are not drawn"),
              1)
        << run.output;
}

}
