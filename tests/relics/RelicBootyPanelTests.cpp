/*
 * Runs the relic choice panel inside the "Main" scene, from the deal through a pick, a redraw or a
 * close. A test first sets the inputs of the deal, such as the choice level, the language or the
 * marked assets, then opens the panel and waits for its cards. It acts by pointer, key or direct
 * call and lets frames pass before it looks at the panel and the inventory. Level, language and
 * registered assets outlive a single panel, so they must be set before it opens, and the fixture
 * registers the relic assets again after each test.
 */
#include "RelicSceneFixture.h"

#include "content/RelicContent.h"
#include "core/DataManager.h"
#include "options/ADCanvas.h"
#include "options/AdvertHook.h"
#include "options/LanguageManager.h"
#include "engine/assets/Resources.h"
#include "relics/RelicDataSO.h"

#include <memory>
#include <set>
#include <string>

namespace {

class RelicBootyPanelTest : public RelicSceneFixture {
protected:
    void SetUp() override
    {
        RelicSceneFixture::SetUp();
        // The request count is static, and the redraw test expects the absolute values 0 and 1, so
        // it starts from zero here.
        AdvertHook::ResetRequests();
        Land();
    }

    // Replaces every relic data asset by a plain asset, so "RelicSOs" holds no relic.
    static void RemoveRelicAssets()
    {
        // The paths stay registered, but what they hold is no RelicDataSO any more.
        for (auto name : RelicManager::relicNames)
            Resources::RegisterAsset("RelicSOs/" + std::string(name), std::make_shared<DataAsset>());
    }

    // Sets the flag on the registered asset itself, not on a copy for one panel. While an asset is
    // marked, the deal offers marked ones only, which lets a test fix the outcome. Call it before
    // the panel opens.
    static void MarkInTest(const std::string& relicName)
    {
        Resources::LoadAsset<RelicDataSO>("RelicSOs/" + relicName)->inTest = true;
    }

    // A set drops duplicates and order: it tells which relics were dealt, not how many cards there
    // are.
    static std::set<std::string> DealtNames(const RelicBootyPanel& panel)
    {
        std::set<std::string> names;
        for (const auto& card : panel.relicBootyContainerList)
            names.insert(card->relicName);
        return names;
    }

    // The authored assets back, unmarked, for the tests that follow.
    void TearDown() override
    {
        RegisterRelicAssets();
        RelicSceneFixture::TearDown();
    }
};

// One choice level and the local x of each card expected for it, from left to right.
struct RowCase {
    int32_t level;
    std::vector<float> xs;
};

TEST_F(RelicBootyPanelTest, TheCardsStandInACentredRowTwoHundredFiftyApart)
{
    // A level deals level + 2 cards, up to six. Card i of n stands at (i - (n - 1) / 2) x 250:
    // level 2 gives four cards, the first at -1.5 x 250 = -375 and the last at 375.
    const RowCase cases[] = {{0, {-125, 125}},
                             {1, {-250, 0, 250}},
                             {2, {-375, -125, 125, 375}},
                             {3, {-500, -250, 0, 250, 500}},
                             {4, {-625, -375, -125, 125, 375, 625}},
                             {10000, {-625, -375, -125, 125, 375, 625}}}; // the row holds six at most
    for (const RowCase& c : cases) {
        DataManager::baseRelicChooseCountLevel = c.level;
        RelicBootyPanel& panel = OpenDealtPanel();
        std::vector<float> xs;
        for (const auto& card : panel.relicBootyContainerList)
            xs.push_back(card->transform().localPosition.x);
        // Exact comparison is fine here: multiples of 125 have no rounding error in a float.
        EXPECT_EQ(xs, c.xs) << "level " << c.level;
        EXPECT_FALSE(panel.relicBootyContainerPrefab->gameObject().activeSelf()) << "the template stays hidden";
        // A destroyed object goes at the end of a frame, so one frame must pass before the next
        // level opens its own panel.
        Destroy(panel.gameObject());
        Frame();
    }
}

TEST_F(RelicBootyPanelTest, ACardShowsItsRelicsPictureNameAndDetailInTheCurrentLanguage)
{
    LanguageManager::currentLanguage = "english";
    // With one asset marked the front card is known to be the hammer, so its texts and picture can
    // be compared with fixed values.
    MarkInTest("hammer");
    RelicBootyPanel& panel = OpenDealtPanel();
    ASSERT_FALSE(panel.relicBootyContainerList.empty());
    const RelicBootyContainer& card = *panel.relicBootyContainerList.front();
    EXPECT_EQ(DealtNames(panel), std::set<std::string>{"hammer"}) << "only the asset in test is offered";
    EXPECT_EQ(card.relicNameText->text, "Hammer");
    EXPECT_EQ(card.relicDetailText->text, *LanguageManager::GetText("hammerDetail", "english"));
    EXPECT_EQ(card.relicIconImage->sprite, Resources::LoadAsset<RelicDataSO>("RelicSOs/hammer")->relicSprite);
}

TEST_F(RelicBootyPanelTest, PressingACardGivesItsRelicOnceAndTheSecondCardGivesNothing)
{
    RelicBootyPanel& panel = OpenDealtPanel();
    ASSERT_GE(panel.relicBootyContainerList.size(), 2u);
    const std::string picked = panel.relicBootyContainerList[0]->relicName;
    // The panel destroys itself after the pick. The handle then turns false, whereas the reference
    // must not be used any more.
    const Handle<RelicBootyPanel> open = &panel;
    Frames(0.3f);
    Press(CentreOf(panel.relicBootyContainerList[0]->gameObject()));
    ASSERT_TRUE(open) << "the panel slides away for 0.5 s";
    // Direct calls skip the pointer's hit test, so the refusal has to come from the panel's own
    // state and not from a card being out of reach.
    panel.relicBootyContainerList[1]->OnPointerDown();
    panel.relicBootyContainerList[0]->OnPointerDown();
    Frames(0.7f);
    // Summed over every relic kind, so a second gift shows up whichever card it came from.
    int32_t total = 0;
    for (int32_t count : Counts())
        total += count;
    EXPECT_EQ(total, 1);
    EXPECT_EQ(Relics().CountOf(picked), 1);
    EXPECT_FALSE(open) << "gone after its slide";
}

TEST_F(RelicBootyPanelTest, ACardGrowsUnderThePointerAndShrinksBackWhenItLeaves)
{
    RelicBootyPanel& panel = OpenDealtPanel();
    GameObject& card = panel.relicBootyContainerList.front()->gameObject();
    Input::MovePointer(CentreOf(card));
    Frames(0.3f);
    EXPECT_NEAR(card.transform().localScale.x, 1.1f, 1e-3f);
    // A point in the corner of the screen, away from the card.
    Input::MovePointer({1, 1});
    Frames(0.3f);
    EXPECT_NEAR(card.transform().localScale.x, 1, 1e-3f);
    EXPECT_EQ(Relics().relicShowerList.size(), 0u) << "hovering picks nothing";
}

TEST_F(RelicBootyPanelTest, TheRedrawButtonWorksOnceAndOnlyOnceTheCardsAreDealt)
{
    // OpenPanel instead of OpenDealtPanel: the first call must come while no card is dealt yet,
    // and a single frame is far shorter than the 0.8 s wait for the deal.
    RelicBootyPanel& panel = *OpenPanel();
    Frame();
    panel.RefreshButton();
    EXPECT_EQ(AdvertHook::requestCount(), 0) << "before the deal the button does nothing";
    EXPECT_TRUE(panel.refreshButton->activeSelf());
    Frames(0.8f);
    const size_t cards = panel.relicBootyContainerList.size();
    ASSERT_GT(cards, 0u);
    // Follows one card of the first deal, to show that the redraw destroys it instead of reusing
    // it.
    const Handle<RelicBootyContainer> oldCard = panel.relicBootyContainerList.front();

    Press(CentreOf(*panel.refreshButton));
    EXPECT_FALSE(panel.refreshButton->activeSelf());
    EXPECT_EQ(AdvertHook::requestCount(), 1);
    EXPECT_TRUE(ADCanvas::instance->IsInvoking(ADCanvas::loadKey)) << "the next advert is asked for";
    EXPECT_FALSE(oldCard) << "the old cards are gone";
    EXPECT_EQ(panel.relicBootyContainerList.size(), cards);
    // Searches the whole scene: cards dropped from the list but still alive would raise this
    // number above the list's size.
    EXPECT_EQ(FindObjectsOfType<RelicBootyContainer>().size(), cards) << "one set of cards";

    // The button is hidden by now and cannot be pressed, so the method is called directly to test
    // the once-only rule itself.
    panel.RefreshButton();
    EXPECT_EQ(AdvertHook::requestCount(), 1) << "once per panel";
}

TEST_F(RelicBootyPanelTest, WithNoRelicAssetThePanelSaysSoAndCanBeClosed)
{
    LanguageManager::currentLanguage = "english";
    // Must come before the panel opens, as the deal picks from the assets registered at that time.
    RemoveRelicAssets();
    RelicBootyPanel& panel = OpenDealtPanel();
    EXPECT_TRUE(panel.relicBootyContainerList.empty());
    EXPECT_EQ(panel.talkContentText->text, *LanguageManager::GetText("relic_noRelic", "english"));
    ASSERT_TRUE(panel.closeButton->activeInHierarchy());
    EXPECT_FALSE(panel.refreshButton->activeSelf());
    const Handle<RelicBootyPanel> open = &panel;
    Press(CentreOf(*panel.closeButton));
    Frames(0.7f);
    EXPECT_FALSE(open);
    EXPECT_TRUE(Relics().relicShowerList.empty());
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::playing) << "the landing goes on";
}

// Both added assets are marked, so the deal is limited to them. "dragon" is not a known relic name
// and drops out; "bareHammer" names a real relic and stays, though it has no picture. The authored
// hammer is unmarked, so the card can only come from the bare asset.
TEST_F(RelicBootyPanelTest, AnAssetNamingNoRelicIsNeverDealt)
{
    auto stray = std::make_shared<RelicDataSO>();
    stray->name = "dragon";
    stray->relicName = "dragon";
    stray->inTest = true;
    Resources::RegisterAsset("RelicSOs/dragon", stray);
    auto bare = std::make_shared<RelicDataSO>();
    bare->name = "bareHammer";
    bare->relicName = "hammer";
    bare->inTest = true;
    Resources::RegisterAsset("RelicSOs/bareHammer", bare);
    RelicBootyPanel& panel = OpenDealtPanel();
    EXPECT_EQ(DealtNames(panel), std::set<std::string>{"hammer"}) << "the asset without a picture is still dealt";
    // These two paths are not built from relicNames, so they are emptied here by hand. The check
    // above is an EXPECT, which lets this run even after a failure.
    Resources::RegisterAsset("RelicSOs/dragon", std::make_shared<DataAsset>());
    Resources::RegisterAsset("RelicSOs/bareHammer", std::make_shared<DataAsset>());
}

TEST_F(RelicBootyPanelTest, AfterFiveSupplyBoxesNoMoreAreDealt)
{
    MarkInTest("supplyBox");
    // Four by direct pick and the fifth through a card, so the limit is met on the panel's own
    // path.
    Pick("supplyBox", 4);
    RelicBootyPanel& fifth = OpenDealtPanel();
    EXPECT_EQ(DealtNames(fifth), std::set<std::string>{"supplyBox"});
    fifth.relicBootyContainerList.front()->OnPointerDown();
    // Longer than the panel's 0.5 s slide, so the fifth panel is gone before the sixth opens.
    Frames(0.7f);
    ASSERT_EQ(Relics().supplyBoxCount, 5);
    RelicBootyPanel& sixth = OpenDealtPanel();
    EXPECT_TRUE(sixth.relicBootyContainerList.empty());
    EXPECT_TRUE(sixth.closeButton->activeSelf());
    // Five boxes shorten the interval to three waves: 4, 7, 10, 13, 16.
    EXPECT_TRUE(RelicManager::OffersRelicAfterWave(16)) << "the offers go on";
}

TEST_F(RelicBootyPanelTest, TheFKeyOpensAChoiceOnlyInDeveloperMode)
{
    Key(KeyCode::F);
    EXPECT_EQ(FindObjectOfType<RelicBootyPanel>(), nullptr);
    Application::SetDeveloperMode(true);
    Key(KeyCode::F);
    // The mode belongs to the whole application, so it is switched off as soon as the key has been
    // pressed.
    Application::SetDeveloperMode(false);
    EXPECT_NE(FindObjectOfType<RelicBootyPanel>(), nullptr);
}

} // namespace
