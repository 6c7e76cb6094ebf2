/*
 * Drives the showcase scene from the outside and checks what a user would see. The fixture loads
 * the scene into its own runtime and sends pointer clicks to elements found by name; the tests
 * then read the status text, the particle system and the camera. The screenshot test stands apart
 * from the fixture: it runs the application for 30 frames, loads the saved picture and judges its
 * pixels.
 */
#include "content/ShowcaseScene.h"

#include "../engine/SceneRig.h"
#include "../engine/render/ScreenshotRig.h"

#include "engine/render/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The showcase scene driven headless, frame by frame, with the pointer as a player uses it.
class ShowcaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLogQuiet(true);
        Screen::SetSize(1280, 720);
        Input::Reset();
        RegisterShowcaseScene(runtime);
        runtime.LoadScene("Showcase");
        // The scene gets two frames to run before a test clicks on it or reads its text.
        Frames(2);
    }
    void TearDown() override
    {
        Input::Reset();
        SetLogQuiet(false);
    }
    void Frames(int n) { SceneRig(runtime).Frames(n); }
    // Presses and releases the pointer at a point of a named element (0..1 across its rectangle).
    void Click(const std::string& name, Vector2 at = {0.5f, 0.5f}) { SceneRig(runtime).ClickOn(name, at); }
    std::string StatusText() { return runtime.scene().Find("Status")->GetComponent<Text>()->text; }

    Runtime runtime{1};
};

TEST_F(ShowcaseTest, TheButtonCountsItsClicksInTheStatusLabel)
{
    // The label must not mention clicks before the first one, or the searches below would prove
    // nothing.
    EXPECT_EQ(StatusText().find("已点击"), std::string::npos);
    Click("Button");
    EXPECT_NE(StatusText().find("已点击 1 次"), std::string::npos) << StatusText();
    EXPECT_NE(StatusText().find("Clicked 1 time"), std::string::npos) << StatusText();
    Click("Button");
    EXPECT_NE(StatusText().find("Clicked 2 times"), std::string::npos) << StatusText();
}

TEST_F(ShowcaseTest, TheSwitchStopsAndRestartsTheSparksAndTheSliderSizesTheView)
{
    auto* sparks = runtime.scene().FindObjectOfType<ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->isPlaying());
    Click("Toggle");
    EXPECT_FALSE(sparks->isPlaying());
    Click("Toggle");
    EXPECT_TRUE(sparks->isPlaying());

    // A click at the right end (x = 1) sets the view size to 8 and one at the left end (x = 0) to
    // 3, with a small tolerance for where the pointer lands.
    Click("Slider", {1, 0.5f});
    EXPECT_NEAR(Camera::main()->orthographicSize, 8, 0.05f);
    Click("Slider", {0, 0.5f});
    EXPECT_NEAR(Camera::main()->orthographicSize, 3, 0.05f);
}

TEST(ShowcaseScreenshot, ShowsAFullPictureWithoutPlaceholders)
{
    ScreenshotRig rig;
    Runtime runtime(1);
    RegisterShowcaseScene(runtime);
    runtime.LoadScene("Showcase");
    AppOptions options;
    options.frames = 30;
    options.screenshotPath = (rig.folder / "showcase.png").string();
    ASSERT_EQ(App::Run(runtime, options), 0);
    PixelImage shot = PixelImage::Load(options.screenshotPath);
    ASSERT_EQ(shot.width, 1280);
    std::set<uint32_t> colours;
    int magenta = 0;
    // Looking at each second pixel in both directions reads a quarter of the picture, which is
    // enough for both counts.
    for (int y = 0; y < shot.height; y += 2) {
        for (int x = 0; x < shot.width; x += 2) {
            Color c = shot.At(x, y);
            // Packs the three channels into one integer, eight bits each, so that the set counts
            // distinct colours.
            colours.insert((static_cast<uint32_t>(c.r * 255) << 16) | (static_cast<uint32_t>(c.g * 255) << 8) |
                           static_cast<uint32_t>(c.b * 255));
            // Near() adds 1 for a pixel close to pure magenta, the colour that here stands for a
            // sprite that was not found.
            magenta += Near(c, Color::Hex(0xff00ff), 0.02f);
        }
    }
    EXPECT_GT(colours.size(), 2000u) << "gradients, anti-aliased edges and text";
    EXPECT_EQ(magenta, 0) << "every showcase sprite file was found and drawn";
}

}
