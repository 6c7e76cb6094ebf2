/*
 * Opens the options panel in two window shapes and measures the screen rectangle of its widgets:
 * each must lie wholly inside the window and be large enough to press. The options page is
 * measured first, then the accessibility page on the same board. At the end the app itself runs
 * for two frames and saves a picture, which is loaded again to show that the panel can be drawn in
 * that shape.
 */
#include "../panels/PanelSceneFixture.h"
#include "../panels/ScreenShapeFixture.h"
#include "options/AccessOptions.h"
#include "options/OptionPanel.h"
#include "options/OptionsManager.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/render/PixelImage.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

// The open options panel on a landscape window and on an upright phone.
class OptionPanelLayoutTest : public ScreenShapeFixture<PanelSceneFixture> {
protected:
    // The screen rectangle of an element (without its children).
    static std::pair<Vector2, Vector2> Box(const GameObject& element)
    {
        const UiPlacement at = UiLayout::Place(*element.GetComponent<RectTransform>());
        // Going to screen space may turn an axis round, so the corners are sorted again: corners
        // that land at y 300 and y 200 give a minimum of 200 and a maximum of 300.
        const Vector2 a = at.ToScreen(at.localMin), b = at.ToScreen(at.localMax);
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
};

TEST_P(OptionPanelLayoutTest, EveryWidgetIsOnScreenAndLargeEnoughForAFinger)
{
    Load();
    OptionPanel::instance->ShowPanel();
    Frame();
    OptionsManager& options = *FindObjectOfType<OptionsManager>(true);
    std::vector<const GameObject*> widgets = {
        &options.bgmOnToggle->gameObject(),          &options.damageValueTextOnToggle->gameObject(),
        &options.effectOnToggle->gameObject(),       &options.camShakeOnToggle->gameObject(),
        &options.audioVolumeValueSlider->gameObject(), &options.viewRangeValueSlider->gameObject(),
        &OptionPanel::instance->pauseWhenAwayToggle->gameObject(),
    };
    // These four have no member in the code above, so they are gathered by object name. Names that
    // match nothing are skipped silently, which is why the count is asserted next.
    for (const auto* rect : runtime->scene().FindObjectsOfType<RectTransform>(true))
        for (const char* name : {"OptionsButton", "OptionsCloseButton", "FrameCapButton", "RenderScaleButton"})
            if (rect->gameObject().name == name)
                widgets.push_back(&rect->gameObject());
    // Seven widgets listed above and four found by name. A renamed or doubled object changes the
    // sum.
    ASSERT_EQ(widgets.size(), 11u) << "the options button, the close button and the low-power buttons";
    for (const auto& label : options.languageTexts)
        widgets.push_back(&label->transform().parent()->gameObject());
    // A fingertip covers about 7 mm: some 40 px on a phone of 720 px width.
    const auto reachable = [](const std::vector<const GameObject*>& shown) {
        const float finger = 40;
        for (const GameObject* widget : shown) {
            const auto [min, max] = Box(*widget);
            EXPECT_GE(min.x, 0) << widget->name;
            EXPECT_GE(min.y, 0) << widget->name;
            EXPECT_LE(max.x, static_cast<float>(Screen::width())) << widget->name;
            EXPECT_LE(max.y, static_cast<float>(Screen::height())) << widget->name;
            EXPECT_GE(max.y - min.y, finger) << widget->name << " is too small to press";
            EXPECT_GE(max.x - min.x, finger) << widget->name << " is too small to press";
        }
    };
    // Added after the count, so it isn't one of the eleven.
    widgets.push_back(runtime->scene().Find("OptionsAccessButton"));
    reachable(widgets);

    // The accessibility page, on the same board.
    OptionPanel::instance->ShowAccessPage(true);
    // The turned page gets a frame before anything on it is measured.
    Frame();
    const AccessOptions& access = *FindObjectOfType<AccessOptions>(true);
    std::vector<const GameObject*> page = {&access.colorBlindToggle->gameObject(),
                                           &access.reducedMotionToggle->gameObject(),
                                           runtime->scene().Find("AccessBackButton")};
    for (const auto& label : access.scaleLabels)
        page.push_back(&label->transform().parent()->gameObject());
    // A rectangle can lie on screen while its page is hidden, so visibility is asked for
    // separately. The null test comes first because Find may not have found the back button, and a
    // failed assertion ends the test before `reachable` uses the pointer.
    for (const GameObject* widget : page)
        ASSERT_TRUE(widget && UiLayout::Place(*widget->GetComponent<RectTransform>()).visible);
    reachable(page);
    // Back to the options page, so that this is the one in the picture.
    OptionPanel::instance->ShowAccessPage(false);

    const auto folder = std::filesystem::temp_directory_path() / ("motherlode-options-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    AppOptions shot;
    shot.width = GetParam().width;
    shot.height = GetParam().height;
    shot.frames = 2;
    shot.screenshotPath =
        (folder / ("options-" + std::to_string(shot.width) + "x" + std::to_string(shot.height) + ".png")).string();
    // The last argument 0 keeps a driver that is already set in the environment; otherwise SDL
    // renders offscreen and needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ASSERT_EQ(App::Run(*runtime, shot), 0);
    const PixelImage picture = PixelImage::Load(shot.screenshotPath);
    ASSERT_GT(picture.width, 0);
}

// Each shape runs as a test of its own, named by its size, such as 720x1280. GoogleTest needs
// these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, OptionPanelLayoutTest,
                         ::testing::Values(ScreenShape{1280, 720, false}, ScreenShape{720, 1280, true}),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
