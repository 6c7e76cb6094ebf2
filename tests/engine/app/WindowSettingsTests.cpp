/*
 * Checks how window settings are read from text, written, validated against the connected displays
 * and kept for the running game. Read takes a file as a whole or falls back to the defaults, with
 * one log line if the file was damaged. Current and SaveCurrent work on the file in the persistent
 * data folder, so the fixture points Application at a folder of its own for each test and lifts
 * that override afterwards.
 */
#include "engine/app/Application.h"
#include "engine/app/WindowSettings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class WindowSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("motherlode-window-" + std::to_string(getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Current finds its file through this path, so it has to be the folder that File() names.
        Application::SetPersistentDataPath(folder.string());
    }
    void TearDown() override
    {
        Application::SetPersistentDataPath("");
        fs::remove_all(folder);
    }
    fs::path File() const { return folder / WindowSettings::fileName; }
    // Binary mode keeps the "\r\n" of the hand-written case as it is. The stream is closed at the
    // end of the statement, so the text is on disk before anything reads it.
    void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
    std::string ReadFile() const
    {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path folder;
};

WindowSettings Moved()
{
    WindowSettings settings;
    settings.width = 900;
    settings.height = 500;
    // A negative corner is valid, as on a window pushed partly off the left edge, and has to
    // survive the trip through text.
    settings.x = -40;
    settings.y = 30;
    settings.display = 1;
    settings.fullscreen = true;
    settings.pauseWhenAway = false;
    settings.colorBlindPalette = true;
    settings.reducedMotion = true;
    // This and the two values below lie within what Read accepts; anything outside would make the
    // whole file count as damaged.
    settings.interfaceScale = 135;
    settings.frameCap = 30;
    settings.renderScale = 75;
    return settings;
}

TEST_F(WindowSettingsTest, AGoodFileIsReadAMissingOneGivesTheDefaultsSilentlyADamagedOneWithOneLine)
{
    const WindowSettings defaults;
    WindowSettings sized;
    sized.width = 640;
    sized.height = 480;
    const struct {
        const char* name;
        // No file and an empty file are separate cases, though both give the defaults without a
        // word.
        std::optional<std::string> file; // nothing: no file
        WindowSettings expected;
        int logLines;
    } cases[] = {
        {"missing", std::nullopt, defaults, 0},
        {"empty", "", defaults, 0},
        {"written by the game", Moved().ToText(), Moved(), 0},
        {"by hand, with Windows line ends and a blank line", "width=640\r\n\r\nheight=480\r\n", sized, 0},
        {"garbage", "\x01\x02 not ours", defaults, 1},
        {"unknown key", "width=640\ncolour=blue\n", defaults, 1},
        {"not a number", "width=wide\n", defaults, 1},
        {"number with junk", "width=640px\n", defaults, 1},
        {"too small", "width=20\n", defaults, 1},
        {"too large", "height=99999\n", defaults, 1},
        {"switch out of range", "fullscreen=2\n", defaults, 1},
        {"interface smaller than normal", "interfaceScale=99\n", defaults, 1},
        {"interface beyond its largest", "interfaceScale=151\n", defaults, 1},
        {"palette switch out of range", "colorBlindPalette=3\n", defaults, 1},
        {"a corner without its y", "x=10\n", defaults, 1},
        {"a line without =", "width 640\n", defaults, 1},
        {"a frame cap that is no choice", "frameCap=45\n", defaults, 1},
        {"a render scale too small", "renderScale=49\n", defaults, 1},
        {"a render scale too large", "renderScale=101\n", defaults, 1},
        {"cut off in the middle", Moved().ToText().substr(0, 16), defaults, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's file, so a case without one really finds nothing.
        fs::remove(File());
        if (c.file)
            WriteFile(*c.file);
        testing::internal::CaptureStderr();
        const WindowSettings read = WindowSettings::Read(File());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(read, c.expected) << read.ToText();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), c.logLines) << log;
        if (c.logLines > 0) {
            // The one line has to name the file, so that a player can find and mend it.
            EXPECT_NE(log.find(File().string()), std::string::npos) << log;
        }
    }
}

TEST_F(WindowSettingsTest, AFolderInPlaceOfTheFileGivesTheDefaultsWithOneLine)
{
    // The path exists but cannot be read as a file, which counts as damage and not as a missing
    // file.
    fs::create_directories(File());
    testing::internal::CaptureStderr();
    EXPECT_EQ(WindowSettings::Read(File()), WindowSettings());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST_F(WindowSettingsTest, WrittenSettingsReadBackTheSame)
{
    ASSERT_TRUE(Moved().Write(File()));
    EXPECT_EQ(WindowSettings::Read(File()), Moved());
    WindowSettings unplaced;
    // Written over a file that had a corner: x must come back as absent, neither as the old -40
    // nor as 0.
    ASSERT_TRUE(unplaced.Write(File()));
    EXPECT_FALSE(WindowSettings::Read(File()).x.has_value());
}

TEST_F(WindowSettingsTest, TheWindowGoesBackOnlyToAPlaceOnADisplayThatIsStillThere)
{
    // Position, then size: the first display covers x from 0 up to 1920, the second from 1920 up
    // to 3200.
    const std::vector<WindowSettings::Area> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const struct {
        const char* name;
        std::optional<int> x, y;
        int display;
        std::vector<WindowSettings::Area> displays;
        bool fits;
    } cases[] = {
        {"on the first display", 100, 50, 0, two, true},
        {"on the second display", 2000, 10, 1, two, true},
        {"never placed", std::nullopt, std::nullopt, 0, two, false},
        {"the second display is gone", 2000, 10, 1, {two[0]}, false},
        {"no displays at all", 100, 50, 0, {}, false},
        {"partly off the left edge", -500, 50, 0, two, true},
        {"mostly off the left edge", -700, 50, 0, two, false},
        {"mostly off the right edge of its display", 2600, 10, 1, two, false},
        {"above its display", 100, -5, 0, two, false},
        {"on another display than its own", 2000, 10, 0, two, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Width and height stay at their defaults, and the sideways cases depend on that width.
        WindowSettings settings;
        settings.x = c.x;
        settings.y = c.y;
        settings.display = c.display;
        EXPECT_EQ(settings.PlaceFits(c.displays), c.fits);
    }
}

TEST_F(WindowSettingsTest, TheRunsSettingsComeFromTheDataFolderAndAreWrittenOnlyWhenChanged)
{
    // The file has to be there before Current is first asked in this folder.
    Moved().Write(File());
    EXPECT_EQ(WindowSettings::Current(), Moved());

    // Nothing changed: the file is not touched, even when it was damaged since.
    WriteFile("left alone");
    WindowSettings::SaveCurrent();
    EXPECT_EQ(ReadFile(), "left alone");

    // Current hands out the live settings, so assigning to a field is the change that SaveCurrent
    // then notices.
    WindowSettings::Current().pauseWhenAway = true;
    WindowSettings::SaveCurrent();
    WindowSettings expected = Moved();
    expected.pauseWhenAway = true;
    EXPECT_EQ(WindowSettings::Read(File()), expected);

    // Another data folder: its own settings.
    const fs::path other = folder / "other";
    fs::create_directories(other);
    // Moving to another data folder makes Current read afresh; this folder has no file, so the
    // defaults come back and not the values held until now.
    Application::SetPersistentDataPath(other.string());
    EXPECT_EQ(WindowSettings::Current(), WindowSettings());
    WindowSettings::Current().width = 1000;
    WindowSettings::SaveCurrent();
    EXPECT_EQ(WindowSettings::Read(other / WindowSettings::fileName).width, 1000);
    // The first folder's file must not pick up the width saved in the second.
    EXPECT_EQ(WindowSettings::Read(File()), expected);
}

TEST_F(WindowSettingsTest, TheLowPowerChoicesGoRoundAndAnyOtherValueStartsAgain)
{
    // Each row is one step: the frame cap goes 0, 60, 30 and back to 0, the render scale 100, 75,
    // 50 and back to 100. A value outside the round, such as 45 or 90, leads to its first entry.
    const struct {
        int (*next)(int);
        int from, to;
    } cases[] = {
        {WindowSettings::NextFrameCap, 0, 60},        {WindowSettings::NextFrameCap, 60, 30},
        {WindowSettings::NextFrameCap, 30, 0},        {WindowSettings::NextFrameCap, 45, 0},
        {WindowSettings::NextRenderScale, 100, 75},   {WindowSettings::NextRenderScale, 75, 50},
        {WindowSettings::NextRenderScale, 50, 100},   {WindowSettings::NextRenderScale, 90, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.next(c.from), c.to) << c.from;
}

} // namespace
