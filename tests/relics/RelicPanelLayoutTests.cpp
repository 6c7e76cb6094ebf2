/*
 * Checks that the relic choice panel and the row of held relics fit on a landscape and on a
 * portrait screen. The fixture sets the screen size and the largest deal before the landing; each
 * test then builds its view, compares the placed rectangles with the screen and at last renders
 * the same scene to a picture. Reading the picture back shows that a file of the right size was
 * written.
 */
#include "RelicSceneFixture.h"

#include "core/DataManager.h"
#include "engine/app/App.h"
#include "engine/render/PixelImage.h"
#include "engine/core/Screen.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A screen size in pixels.
struct Shape {
    int width, height;
};

// The choice panel with its widest row on a landscape and a portrait screen.
class RelicPanelLayoutTest : public RelicSceneFixture, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override
    {
        RelicSceneFixture::SetUp();
        Screen::SetSize(GetParam().width, GetParam().height);
        // Six cards, the most the catalogue deals.
        DataManager::baseRelicChooseCountLevel = 4;
        Land();
    }
    void TearDown() override
    {
        // The screen size is shared by the whole process, so the portrait case must not leave it
        // behind.
        Screen::SetSize(1280, 720);
        RelicSceneFixture::TearDown();
    }

    // Two opposite corners are enough for an upright rectangle: if both are inside, so is the
    // rest. Half a pixel of slack on each side absorbs rounding.
    static bool OnScreen(const GameObject& element)
    {
        const UiPlacement at = UiLayout::Place(*element.GetComponent<RectTransform>());
        for (Vector2 corner : {at.ToScreen(at.localMin), at.ToScreen(at.localMax)}) {
            if (corner.x < -0.5f || corner.y < -0.5f || corner.x > Screen::width() + 0.5f ||
                corner.y > Screen::height() + 0.5f)
                return false;
        }
        return true;
    }

    // Renders a few frames of the scene as it is now into the system's temporary folder.
    PixelImage Shoot(const std::string& name)
    {
        const auto folder = std::filesystem::temp_directory_path() / "motherlode-relic-shots";
        std::filesystem::create_directories(folder);
        AppOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.frames = 2;
        // The size is part of the name, as in "relic-choice-720x1280.png", so the two screen
        // shapes do not overwrite each other's pictures.
        options.screenshotPath =
            (folder / (name + "-" + std::to_string(options.width) + "x" + std::to_string(options.height) + ".png"))
                .string();
        // The last argument 0 keeps a driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        EXPECT_EQ(App::Run(*runtime, options), 0);
        return PixelImage::Load(options.screenshotPath);
    }
};

TEST_P(RelicPanelLayoutTest, EveryCardTheTalkBoxAndTheRedrawButtonAreOnScreen)
{
    RelicBootyPanel& panel = OpenDealtPanel();
    Frames(0.5f);
    // Level 4 + 2 = 6 cards. Checking the number first keeps the loop from passing on a shorter
    // row.
    ASSERT_EQ(panel.relicBootyContainerList.size(), 6u);
    for (const auto& card : panel.relicBootyContainerList)
        EXPECT_TRUE(OnScreen(card->gameObject())) << card->relicName;
    EXPECT_TRUE(OnScreen(*panel.talkBoxRoot));
    EXPECT_TRUE(OnScreen(*panel.refreshButton));
    const PixelImage shot = Shoot("relic-choice");
    EXPECT_EQ(shot.width, GetParam().width);
}

TEST_P(RelicPanelLayoutTest, TheIconRowStandsOnScreen)
{
    // Five picks but four kinds: the second anchor only raises a count, hence four icons.
    for (const char* relic : {"anchor", "hammer", "hourglass", "anchor", "topLaser"})
        Relics().GetRelic(relic);
    Frame();
    ASSERT_EQ(Relics().relicShowerList.size(), 4u);
    for (const auto& icon : Relics().relicShowerList)
        EXPECT_TRUE(OnScreen(icon->gameObject())) << icon->relicName;
    const PixelImage shot = Shoot("relic-row");
    EXPECT_EQ(shot.height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Screens, RelicPanelLayoutTest, ::testing::Values(Shape{1280, 720}, Shape{720, 1280}));

} // namespace
