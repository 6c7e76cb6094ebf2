/*
 * Checks when the tips appear, how long they stay and that each is remembered as shown, along with
 * the tutorial banner's slide. A moment of the game or a direct call makes TipPanel put a tip in
 * currentShip; tests read it through Shown and keep a Handle to see the object go. Flags are
 * verified by clearing them in memory and loading the saved file again. Time scale, platform and
 * screen size are shared by all tests in the process, so the fixtures put them back.
 */
#include "PanelSceneFixture.h"

#include "options/LanguageManager.h"
#include "panels/GameOverPanel.h"
#include "panels/TipDetailContent.h"
#include "panels/TipPanel.h"
#include "panels/TutorialManagerPanel.h"
#include "persistence/HistoryManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiLayout.h"

#include <functional>
#include <string>

namespace {

class TipPanelTest : public PanelSceneFixture {
protected:
    void TearDown() override
    {
        // A test may end while paused or at speed 4, and the next one would inherit that. The
        // reset comes before the base fixture is torn down.
        Time::SetTimeScale(1);
        Application::SetPlatformIsAndroid(false);
        PanelSceneFixture::TearDown();
    }

    static TipPanel& Tips() { return *TipPanel::instance; }
    static GameObject* Shown() { return Tips().currentShip.get(); }
    // Anything above 1% of full size counts, so a tip that is still popping in or out is visible
    // too. Null is simply not visible.
    static bool Visible(const GameObject* tip) { return tip && tip->activeInHierarchy() && tip->transform().localScale.x > 0.01f; }
    static std::string TextOf(const GameObject& tip) { return tip.GetComponent<TipDetailContent>()->tipText->text; }

    // The flags as a later start reads them from "history.fun".
    static bool SkipFlagOnDisk()
    {
        // Clearing the flag first means that a true result can only have come from the file. The
        // flag in memory is left as loaded.
        HistoryManager::tipSkipAnimationShowed = false;
        HistoryManager::LoadData();
        return HistoryManager::tipSkipAnimationShowed;
    }
};

TEST_F(TipPanelTest, FirstDepartureShowsTheSkipTipOnceAndARestartRemembersIt)
{
    Load();
    GameObject* skip = Tips().skipAnimationTip.get();
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(skip->activeSelf());
    Depart();
    Frames(0.3f);
    EXPECT_EQ(Shown(), skip);
    EXPECT_TRUE(Visible(skip));
    EXPECT_TRUE(SkipFlagOnDisk());

    // Next start: the flag comes from the file, the departure shows nothing.
    HistoryManager::tipSkipAnimationShowed = false;
    // Loading the scene anew stands in for a restart, and the check after one frame shows that the
    // flag was read from the file.
    runtime->LoadScene("Main");
    runtime->Frame(frame);
    EXPECT_TRUE(HistoryManager::tipSkipAnimationShowed);
    Depart();
    Frames(0.3f);
    EXPECT_EQ(Shown(), nullptr);
    // The tip is fetched again, because the pointer taken at the start belongs to the scene that
    // was replaced.
    EXPECT_FALSE(Tips().skipAnimationTip->activeSelf());
}

TEST_F(TipPanelTest, ErasedProgressShowsTheTipAgain)
{
    // A saved flag has to exist first, or the reset would have nothing to erase.
    HistoryManager::tipSkipAnimationShowed = true;
    HistoryManager::SaveData();
    HistoryManager::ResetData();
    // The reset also clears the mark of the opening animation, so it is set again and saved before
    // the scene loads.
    HistoryManager::openingAnimationShowed = true;
    HistoryManager::SaveData();
    Load();
    Depart();
    Frames(0.3f);
    EXPECT_EQ(Shown(), Tips().skipAnimationTip.get());
}

struct PlatformCase {
    bool android;
    const char* key;
};

class TipPlatformTextTest : public TipPanelTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(TipPlatformTextTest, TheTipSpeaksToThePlatform)
{
    // The platform is chosen before the scene loads and the tip appears, so the text is picked for
    // it from the start.
    Application::SetPlatformIsAndroid(GetParam().android);
    Load();
    Depart();
    Frames(0.3f);
    ASSERT_NE(Shown(), nullptr);
    const std::string expected = LanguageManager::GetTextOrEmpty(GetParam().key);
    // A key without a text gives an empty string, which would match an empty tip.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(TextOf(*Shown()), expected);
}

INSTANTIATE_TEST_SUITE_P(Platforms, TipPlatformTextTest,
                         ::testing::Values(PlatformCase{false, "tip_skip_flight_pc"},
                                           PlatformCase{true, "tip_skip_flight_mobile"}));

TEST_F(TipPanelTest, PhoneAndDesktopTextsDifferForEveryTip)
{
    Load();
    for (GameObject* tip : {Tips().updateWithDiamondTip.get(), Tips().updateWithGoldTip.get(),
                            Tips().skipAnimationTip.get(), Tips().changeGameSpeedTip.get(), Tips().lunchShipTip.get()}) {
        ASSERT_NE(tip, nullptr);
        const TipDetailContent& content = *tip->GetComponent<TipDetailContent>();
        for (const char* language : {"english", "chinese", "chineseTraditional"}) {
            // The tip holds keys, not words, so the texts of both platforms are looked up in each
            // language.
            const auto pc = LanguageManager::GetText(content.tipOnPC, language);
            const auto mobile = LanguageManager::GetText(content.tipOnMobile, language);
            // Both lookups can come back empty, and they are dereferenced next.
            ASSERT_TRUE(pc && mobile) << tip->name << " " << language;
            EXPECT_NE(*pc, *mobile) << tip->name << " " << language;
        }
    }
}

// Game speed stretches or shortens a tip's five seconds; a pause holds it.
struct SpeedCase {
    float timeScale;
    float stillShownAfter; // seconds of frames
    float goneAfter;
};

class TipLifetimeTest : public TipPanelTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(TipLifetimeTest, ATipLastsFiveSecondsOfGameTime)
{
    Load();
    Depart();
    GameObject* skip = Shown();
    ASSERT_NE(skip, nullptr);
    // The handle reads as null once the tip is destroyed, where the plain pointer would be left
    // dangling.
    const Handle<GameObject> tip = skip;
    Time::SetTimeScale(GetParam().timeScale);
    Frames(GetParam().stillShownAfter);
    EXPECT_TRUE(Visible(tip.get()));
    // Only the difference is run, so that goneAfter counts from the same start as stillShownAfter:
    // 5.6 - 4.7 = 0.9 s more.
    Frames(GetParam().goneAfter - GetParam().stillShownAfter);
    EXPECT_EQ(tip.get(), nullptr);
    EXPECT_EQ(Shown(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Speeds, TipLifetimeTest,
                         ::testing::Values(SpeedCase{1, 4.7f, 5.6f}, SpeedCase{4, 1.1f, 1.6f}));

TEST_F(TipPanelTest, APausedGameKeepsTheTipUntilItResumes)
{
    Load();
    Depart();
    Frames(0.3f);
    Time::SetTimeScale(0);
    const Handle<GameObject> tip = Shown();
    // Eight seconds of frames exceed the tip's whole stay, so it would be gone if the pause did
    // not hold it.
    Frames(8);
    EXPECT_TRUE(Visible(tip.get())) << "the stay runs on game time";
    Time::SetTimeScale(1);
    Frames(5.5f);
    EXPECT_EQ(tip.get(), nullptr);
}

// The pop-in runs on game time: held by a pause, four times as quick at speed 4.
struct PopCase {
    float timeScale;
    float after; // seconds of frames
    float lowest, highest; // the tip's scale then
};

class TipPopTest : public TipPanelTest, public ::testing::WithParamInterface<PopCase> {};

TEST_P(TipPopTest, ATipPopsInOnGameTime)
{
    Load();
    // The scale is set before the tip is shown, so that its pop-in runs at that speed from the
    // first frame.
    Time::SetTimeScale(GetParam().timeScale);
    Tips().ShowChangeGameSpeedTip();
    const Handle<GameObject> tip = Shown();
    ASSERT_TRUE(tip);
    Frames(GetParam().after);
    EXPECT_GE(tip->transform().localScale.x, GetParam().lowest);
    EXPECT_LE(tip->transform().localScale.x, GetParam().highest);
}

// Paused, the tip stays at scale 0. At speed 4, 0.05 s of frames are 0.2 s of game time and the
// tip is already full size, while at speed 1 it is still growing after 0.05 s.
INSTANTIATE_TEST_SUITE_P(Speeds, TipPopTest,
                         ::testing::Values(PopCase{0, 0.5f, 0, 0}, PopCase{1, 0.05f, 0.05f, 0.95f},
                                           PopCase{1, 0.3f, 0.999f, 1}, PopCase{4, 0.05f, 0.999f, 1}));

TEST_F(TipPanelTest, APauseHoldsATipThatIsPoppingOut)
{
    Load();
    Tips().ShowChangeGameSpeedTip();
    const Handle<GameObject> tip = Shown();
    ASSERT_TRUE(tip);
    // Single frames stop the loop as soon as the panel lets go of the tip, while its object still
    // exists and shrinks. The limit of 600 keeps a tip that never ends from hanging the test.
    for (int i = 0; i < 600 && Shown(); ++i)
        Frame();
    ASSERT_EQ(Shown(), nullptr) << "the five seconds ran out";
    Frames(0.05f);
    ASSERT_TRUE(tip);
    // The bounds make sure that the pause begins in the middle of the shrinking, where a held
    // scale differs from both ends.
    const float shrinking = tip->transform().localScale.x;
    EXPECT_GT(shrinking, 0.05f);
    EXPECT_LT(shrinking, 0.95f);
    Time::SetTimeScale(0);
    Frames(1);
    ASSERT_TRUE(tip) << "its removal waits for game time";
    EXPECT_FLOAT_EQ(tip->transform().localScale.x, shrinking) << "the pop-out waits for game time too";
    Time::SetTimeScale(1);
    Frames(0.3f);
    EXPECT_FALSE(tip);
}

TEST_F(TipPanelTest, ASecondTipReplacesTheFirstAtOnce)
{
    Load();
    Depart();
    const Handle<GameObject> skip = Shown();
    // After one second the first tip has most of its stay left, so its disappearance can only come
    // from the replacement.
    Frames(1);
    Tips().ShowChangeGameSpeedTip();
    Frame();
    EXPECT_EQ(skip.get(), nullptr);
    EXPECT_EQ(Shown(), Tips().changeGameSpeedTip.get());
}

TEST_F(TipPanelTest, AMissingTipStillSetsAndSavesItsFlag)
{
    Load();
    Destroy(*Tips().lunchShipTip);
    // The frame lets the destruction take effect before the panel is asked for the missing tip.
    Frame();
    Tips().ShowLunchShipTip();
    EXPECT_EQ(Shown(), nullptr);
    HistoryManager::tipLunchShipShowed = false;
    HistoryManager::LoadData();
    EXPECT_TRUE(HistoryManager::tipLunchShipShowed);
}

// Each moment of the game shows its own tip.
struct MomentCase {
    const char* name;
    // The moment and the expected tip are functions because the parameters are created before any
    // scene is loaded, when there is no panel to point to yet.
    std::function<void()> moment;
    std::function<GameObject*()> expected;
};

class TipMomentTest : public TipPanelTest, public ::testing::WithParamInterface<MomentCase> {};

TEST_P(TipMomentTest, TheMomentShowsItsTip)
{
    // The departure would otherwise put up its own tip. The flag has to be saved, not just set,
    // since loading the scene reads the file.
    HistoryManager::tipSkipAnimationShowed = true;
    HistoryManager::SaveData();
    Land();
    GetParam().moment();
    EXPECT_EQ(Shown(), GetParam().expected()) << GetParam().name;
}

void CleanWave(int index)
{
    // Setting the index directly reaches any wave without fighting the ones before it.
    MonsterManager::instance->waveIndex = index;
    MonsterManager::instance->WaveClean();
}

void BeginWave(int index)
{
    MonsterManager::instance->waveIndex = index;
    MonsterManager::instance->WaveBegin();
}

INSTANTIATE_TEST_SUITE_P(
    Moments, TipMomentTest,
    ::testing::Values(
        MomentCase{"first wave cleared", [] { CleanWave(1); }, [] { return TipPanel::instance->updateWithGoldTip.get(); }},
        MomentCase{"second wave cleared", [] { CleanWave(2); }, [] { return TipPanel::instance->lunchShipTip.get(); }},
        MomentCase{"later wave cleared", [] { CleanWave(5); }, []() -> GameObject* { return nullptr; }},
        MomentCase{"fourth wave begins", [] { BeginWave(2); },
                   [] { return TipPanel::instance->changeGameSpeedTip.get(); }},
        MomentCase{"another wave begins", [] { BeginWave(4); }, []() -> GameObject* { return nullptr; }},
        MomentCase{"back at the mother ship", [] { SpaceRoot::instance->ShipBack(); },
                   [] { return TipPanel::instance->updateWithDiamondTip.get(); }}),
    [](const ::testing::TestParamInfo<MomentCase>& info) {
        // Test names may hold only letters, digits and underscores, so "first wave cleared"
        // becomes "first_wave_cleared". New case names have to stay unique and free of other
        // punctuation.
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST_F(TipPanelTest, TheBannerSlidesInAndLeavesAfterSevenSecondsOfGameTime)
{
    Load();
    const Transform& banner = TutorialManagerPanel::instance->transform();
    Frames(0.5f);
    EXPECT_NEAR(banner.localPosition.y, TutorialManagerPanel::shownY, 0.01f);
    // This makes 6.7 s in total, just short of the seven. The next 0.8 s reach 7.5 s and leave
    // time for the slide out.
    Frames(6.2f);
    EXPECT_NEAR(banner.localPosition.y, TutorialManagerPanel::shownY, 0.01f);
    Frames(0.8f);
    EXPECT_NEAR(banner.localPosition.y, TutorialManagerPanel::hiddenY, 0.01f);
}

TEST_F(TipPanelTest, TheBannerSlidesAtTheSamePaceAtFourTimesSpeed)
{
    Load();
    Time::SetTimeScale(4);
    const Transform& banner = TutorialManagerPanel::instance->transform();
    // If the slide ran on game time, these 0.15 s would count as 0.6 s and the banner would have
    // arrived.
    Frames(0.15f);
    EXPECT_LT(banner.localPosition.y, TutorialManagerPanel::shownY - 1) << "still sliding in";
    Frames(0.3f);
    EXPECT_NEAR(banner.localPosition.y, TutorialManagerPanel::shownY, 0.01f);
    // The total is now 2.25 s: the stay ends after 1.75 s, which leaves half a second for sliding
    // out at the usual pace.
    Frames(1.8f);
    EXPECT_NEAR(banner.localPosition.y, TutorialManagerPanel::hiddenY, 0.01f) << "7 s of game time are 1.75 s";
}

TEST_F(TipPanelTest, AfterADefeatTheDiamondTipShowsOnTheWayHomeThroughTheGameOverPanel)
{
    HistoryManager::tipSkipAnimationShowed = true;
    HistoryManager::SaveData();
    Land();
    // One point more than the life that is left brings the base down in a single hit.
    Base::instance->Hitted(Base::instance->lifeCurrent + 1);
    ASSERT_EQ(GameManager::instance->thisGameState, GameState::gameOver);
    // The defeat itself shows no tip; it comes with the way home through the button below.
    EXPECT_EQ(Shown(), nullptr);
    GameOverPanel::instance->ResearchButtonClick();
    Frame();
    EXPECT_EQ(Shown(), Tips().updateWithDiamondTip.get());
    HistoryManager::tipUpgraedeWithDiamondShowed = false;
    HistoryManager::LoadData();
    EXPECT_TRUE(HistoryManager::tipUpgraedeWithDiamondShowed) << "saved at once";
}

// Both layouts: the tip card and the shown banner lie wholly on screen.
struct Layout {
    int width, height;
};

class TipLayoutTest : public TipPanelTest, public ::testing::WithParamInterface<Layout> {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and the size applied after it, but still before the
        // test loads the scene.
        TipPanelTest::SetUp();
        Screen::SetSize(GetParam().width, GetParam().height);
    }
    void TearDown() override
    {
        Screen::SetSize(1280, 720);
        TipPanelTest::TearDown();
    }
    static bool OnScreen(const GameObject& element)
    {
        const UiPlacement at = UiLayout::Place(*element.GetComponent<RectTransform>());
        const Vector2 a = at.ToScreen(at.localMin), b = at.ToScreen(at.localMax);
        // Each corner is checked on its own with half a pixel of slack, so it does not matter
        // which of the two is the smaller one.
        const auto within = [](float v, float high) { return v >= -0.5f && v <= high + 0.5f; };
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        return within(a.x, w) && within(b.x, w) && within(a.y, h) && within(b.y, h);
    }
};

TEST_P(TipLayoutTest, TheTipAndTheBannerFitTheScreen)
{
    Load();
    Depart();
    // Half a second covers the tip's pop-in and the banner's slide, so both are measured at rest.
    Frames(0.5f);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_TRUE(OnScreen(*Shown()));
    EXPECT_TRUE(OnScreen(TutorialManagerPanel::instance->gameObject()));
}

INSTANTIATE_TEST_SUITE_P(Screens, TipLayoutTest, ::testing::Values(Layout{1280, 720}, Layout{720, 1280}));

} // namespace
