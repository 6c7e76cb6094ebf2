/*
 * Checks the wave panel: where its bar stands, which wave number it shows and which caption goes
 * with a pause or a wave. The first two tests call the panel directly in the loaded scene. The
 * last one lets a landing run from pause to wave to the next pause and reads the panel along the
 * way.
 */
#include "../content/LandingFixture.h"
#include "core/TimeManager.h"
#include "options/LanguageManager.h"
#include "options/TextLoader.h"
#include "engine/text/Text.h"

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
    // The expected x is -333 * (1 - percent), with percent held between 0 and 1. So 0.25 gives
    // -249.75, and 3 ends at 0 just as 1 does.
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

TEST_F(WavePanelTest, TheBarDrainsDuringThePauseAndAWaveShowsAnEmptyBarUnderItsOwnCaption)
{
    Land();
    TimeManager& panel = *TimeManager::instance;
    const auto bar = [&] { return panel.sliderValue->transform().localPosition.x; };
    const auto caption = [&] { return panel.timerCaption->GetComponent<Text>()->text; };
    RunSeconds(4.5f);
    EXPECT_NEAR(bar(), -333 * 0.5f, 333 * 0.02f) << "half of the 9 s pause";
    EXPECT_EQ(caption(), LanguageManager::GetText(TimeManager::pauseCaptionKey));

    // About 4.5 s of the 9 s pause are left, so 6 s is enough for the first monsters to appear.
    ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 6));
    EXPECT_FLOAT_EQ(bar(), -333) << "the wait for the next wave is unknown while this one runs";
    EXPECT_EQ(caption(), LanguageManager::GetText(TimeManager::waveCaptionKey));
    EXPECT_EQ(panel.waveIndexText->text, "1");
    RunSeconds(1);
    EXPECT_FLOAT_EQ(bar(), -333) << "never full while monsters are out";

    MonsterManager::instance->DestroyAliveMonsters();
    runtime->Frame(frame);
    runtime->Frame(frame);
    EXPECT_GT(bar(), -333 * 0.05f) << "the next pause starts full";
    EXPECT_EQ(caption(), LanguageManager::GetText(TimeManager::pauseCaptionKey));
    // If both keys gave the same text, the caption checks above would prove nothing.
    ASSERT_NE(caption(), LanguageManager::GetText(TimeManager::waveCaptionKey));
}

} // namespace
