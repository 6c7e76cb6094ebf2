/*
 * Checks the wave panel: where the bar stands for a given share, which wave number is shown, and
 * how both follow a real landing. Two tests call the panel directly after Load, while the last
 * uses Land and lets the running game move the bar.
 */
#include "../content/LandingFixture.h"
#include "core/TimeManager.h"

namespace {

class WavePanelTest : public LandingFixture {};

TEST_F(WavePanelTest, SliderMovesTheBarAndClampsItsArgument)
{
    Load();
    TimeManager& panel = *TimeManager::instance;
    ASSERT_TRUE(panel.sliderValue);
    struct Case {
        float percent;
        float x;
    };
    // The bar's x is (percent - 1) * 333 with percent held to 0..1: 0.25 gives -0.75 * 333 =
    // -249.75, and 3 counts as 1 and gives 0.
    const Case cases[] = {{-1, -333}, {0, -333}, {0.25f, -249.75f}, {0.5f, -166.5f}, {1, 0}, {3, 0}};
    for (const Case& c : cases) {
        panel.UpdateSlider(c.percent);
        const Vector3 p = panel.sliderValue->transform().localPosition;
        EXPECT_FLOAT_EQ(p.x, c.x) << "percent " << c.percent;
        EXPECT_FLOAT_EQ(p.y, 0);
    }
}

TEST_F(WavePanelTest, WaveNumberShowsTheIndexPlusOne)
{
    Load();
    TimeManager& panel = *TimeManager::instance;
    const std::pair<int, std::string> cases[] = {{0, "1"}, {9, "10"}, {20, "21"}};
    for (const auto& [index, shown] : cases) {
        panel.UpdateWaveIndex(index);
        EXPECT_EQ(panel.waveIndexText->text, shown);
    }
}

TEST_F(WavePanelTest, DirectorDrainsTheBarDuringThePauseAndFillsItDuringAWave)
{
    Land();
    TimeManager& panel = *TimeManager::instance;
    RunSeconds(4.5f);
    EXPECT_NEAR(panel.sliderValue->transform().localPosition.x, -333 * 0.5f, 333 * 0.02f) << "half of the 9 s pause";
    ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 6));
    runtime->Frame(frame);
    EXPECT_FLOAT_EQ(panel.sliderValue->transform().localPosition.x, 0);
    EXPECT_EQ(panel.waveIndexText->text, "1");
}

} // namespace
