/*
 * Feeds wave records to the settlement panel and checks the title, rows, icons, scrolling and
 * closing that follow. Most tests land, switch the monster manager off, store records in it
 * through Settle and run frames for FillSeconds before reading the panel; the others reach it
 * through a real defeat of the base. The last record is the unfinished wave, so n records give a
 * title with n and n - 1 rows. Records must be in the manager before the panel is told to show.
 */
#include "PanelSceneFixture.h"

#include "battle/Base.h"
#include "battle/MonsterManager.h"
#include "battle/WaveDataSettlement.h"
#include "core/GameManager.h"
#include "options/LanguageManager.h"
#include "options/OptionsManager.h"
#include "panels/SettleMentPanel.h"
#include "panels/SettleMentRowsView.h"
#include "panels/WaveDataSettleMentContainer.h"
#include "engine/ui/Image.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Panel and the other singletons are dereferenced unchecked, so a test has to land before it uses
// these helpers.
class SettleMentPanelTest : public PanelSceneFixture {
protected:
    static SettleMentPanel& Panel() { return *SettleMentPanel::instance; }
    // The rows on the panel, in order, without the template.
    std::vector<WaveDataSettleMentContainer*> Rows()
    {
        std::vector<WaveDataSettleMentContainer*> rows;
        for (auto* row : runtime->scene().FindObjectsOfType<WaveDataSettleMentContainer>()) {
            // The template carries the same component as its copies and would count as a row. Rows
            // already destroyed can still turn up in the search and are left out too.
            if (row != Panel().waveDataSettleMentContainerPrefab.get() && !row->gameObject().IsDestroyed())
                rows.push_back(row);
        }
        return rows;
    }
    // The monster icons a row shows (the active copies of its icon template).
    static std::vector<GameObject*> Icons(const WaveDataSettleMentContainer& row)
    {
        std::vector<GameObject*> icons;
        // The copies sit beside the template under one parent, so its children give the icons in
        // display order. The template must stay inactive, or it would be counted as well.
        for (Transform* child : row.monsterIconPrefab->transform().parent()->Children()) {
            if (child->gameObject().activeSelf())
                icons.push_back(&child->gameObject());
        }
        return icons;
    }
    // Each pair is a monster name and a count: {"slime", 3} becomes a group of three with the
    // template "Monsters/slime". Groups keep the order given, which the icon test relies on.
    static WaveDataSettlement Record(std::vector<std::pair<std::string, int>> groups, int kill, int mined, int diamonds)
    {
        WaveDataSettlement record;
        for (const auto& [monster, count] : groups)
            record.monsterLevel.monsterGroups.push_back({Resources::LoadTemplate("Monsters/" + monster), count, "random"});
        record.goldFromMonster = kill;
        record.goldFromMine = mined;
        record.diamondFromMine = diamonds;
        return record;
    }
    // A landing whose wave director stands still, so the records stay as the test writes them.
    void LandAndHold(GameState state)
    {
        Land();
        MonsterManager::instance->gameObject().SetActive(false);
        // The state is set after the landing, so that it replaces whatever the landing left there.
        GameManager::instance->thisGameState = state;
    }
    void Settle(std::vector<WaveDataSettlement> records)
    {
        MonsterManager::instance->waveDataSettlementList = std::move(records);
        // This merely starts the opening. Title and rows are there once the test has run its
        // frames.
        Panel().ShowSettleMent();
    }
    // The title of a landing that reached wave n, in a language.
    static std::string Title(const std::string& language, size_t n)
    {
        // A missing text falls back to the bare placeholder, so the expected title is then just
        // the number.
        const std::string words = LanguageManager::GetText(SettleMentPanel::titleKey, language).value_or("{0}");
        const size_t at = words.find("{0}");
        // The 3 is the length of "{0}": with "A {0} B" and n = 4, the two characters before it,
        // "4" and the rest from index 5 give "A 4 B". Only the first placeholder is filled.
        return at == std::string::npos ? words : words.substr(0, at) + std::to_string(n) + words.substr(at + 3);
    }
    // The time the filling takes with n records.
    static float FillSeconds(size_t n) { return 1.25f + 0.25f * static_cast<float>(n) + 0.2f; }
};

TEST_F(SettleMentPanelTest, ADefeatInTheThirdWaveListsTheTwoClearedWaves)
{
    Land();
    ASSERT_TRUE(RunUntil([] { return MonsterManager::instance->waveDataSettlementList.size() == 3; }, 400));
    // A copy taken before the defeat keeps the expected values independent of what happens to the
    // manager's list afterwards.
    const std::vector<WaveDataSettlement> records = MonsterManager::instance->waveDataSettlementList;
    Base::instance->Dead();
    ASSERT_EQ(GameManager::instance->thisGameState, GameState::gameOver);
    Frames(0.9f);
    EXPECT_LT(Panel().transform().localScale.x, 0.01f) << "the panel opens after 1 s";
    Frames(FillSeconds(3));
    EXPECT_EQ(Panel().titleText->text, Title("chinese", 3));
    EXPECT_GT(Panel().transform().localScale.x, 0.99f);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Wave numbers on the panel start at 1 while records start at 0, so record 0 belongs to
        // the row of wave 1.
        EXPECT_EQ(rows[i]->waveIndex, static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i]->waveIndexText->text, std::to_string(i + 1));
        EXPECT_EQ(rows[i]->goldFromMonsterCountText->text, std::to_string(records[i].goldFromMonster));
        EXPECT_EQ(rows[i]->goldFromMindCountText->text, std::to_string(records[i].goldFromMine));
        EXPECT_EQ(rows[i]->diamondFromMineCountText->text, std::to_string(records[i].diamondFromMine));
        int monsters = 0;
        for (const MonsterGroup& group : records[i].monsterLevel.monsterGroups)
            monsters += group.monsterCount;
        // Without this, a row with no icons would match a record with no monsters and prove
        // nothing.
        EXPECT_GT(monsters, 0);
        EXPECT_EQ(static_cast<int>(Icons(*rows[i]).size()), monsters);
        // Row 0 sits where the template sits and each later one 90 units lower, so the second is
        // at -90 from it.
        EXPECT_NEAR(rows[i]->transform().localPosition.y,
                    Panel().waveDataSettleMentContainerPrefab->transform().localPosition.y - 90.0f * i, 1e-3f);
    }
}

TEST_F(SettleMentPanelTest, RowsShowTheirRecordsIconsInGroupOrder)
{
    LandAndHold(GameState::playing);
    // The three records differ so that a mixed-up row shows. The brute is in the last one and must
    // not appear.
    Settle({Record({{"slime", 3}, {"wasp", 2}}, 7, 3, 1), Record({}, 0, 12, 4), Record({{"brute", 1}}, 0, 0, 0)});
    Frames(FillSeconds(3));
    EXPECT_EQ(Panel().titleText->text, Title("chinese", 3));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u) << "the last record is the unfinished wave";

    const auto icons = Icons(*rows[0]);
    ASSERT_EQ(icons.size(), 5u);
    const auto slime = Resources::LoadTemplate("Monsters/slime")->GetComponentInChildren<SpriteRenderer>(true)->sprite;
    const auto wasp = Resources::LoadTemplate("Monsters/wasp")->GetComponentInChildren<SpriteRenderer>(true)->sprite;
    const float start = rows[0]->monsterIconPrefab->transform().localPosition.x;
    for (size_t i = 0; i < icons.size(); ++i) {
        // Spacing runs on across groups: the fifth icon, a wasp, stands 4 * 20 = 80 units from the
        // template's place.
        EXPECT_NEAR(icons[i]->transform().localPosition.x - start, 20.0f * i, 1e-3f);
        EXPECT_EQ(icons[i]->GetComponent<Image>()->sprite, i < 3 ? slime : wasp) << i;
    }
    EXPECT_EQ(rows[0]->goldFromMonsterCountText->text, "7");
    EXPECT_TRUE(Icons(*rows[1]).empty()) << "a record without monsters gives a row without icons";
    EXPECT_EQ(rows[1]->goldFromMindCountText->text, "12");
    EXPECT_EQ(rows[1]->diamondFromMineCountText->text, "4");
}

TEST_F(SettleMentPanelTest, TheTitleSpeaksTheChosenLanguageAndFollowsAChange)
{
    LandAndHold(GameState::playing);
    // The search includes hidden objects, as the options need not be open here.
    OptionsManager& options = *FindObjectOfType<OptionsManager>(true);
    // The numbers are the indices LanguageButtonClick takes. Chinese comes last because the second
    // half of the test starts from it.
    const std::pair<int, const char*> languages[] = {{0, "english"}, {2, "chineseTraditional"}, {1, "chinese"}};
    for (const auto& [index, language] : languages) {
        SCOPED_TRACE(language);
        options.LanguageButtonClick(index);
        Settle({Record({}, 0, 5, 0), Record({}, 0, 5, 0), Record({}, 0, 0, 0), Record({}, 0, 0, 0)});
        Frames(FillSeconds(4));
        EXPECT_EQ(Panel().titleText->text, Title(language, 4));
        // If a text lacked its placeholder, the panel and Title would agree on words without a
        // number; this catches that.
        EXPECT_NE(Panel().titleText->text.find('4'), std::string::npos);
        Panel().CloseButton();
    }
    // If the two titles were alike, the check for rewording below could not fail.
    ASSERT_NE(Title("english", 4), Title("chinese", 4));
    Settle({Record({}, 0, 5, 0), Record({}, 0, 5, 0)});
    Frames(FillSeconds(2));
    options.LanguageButtonClick(0);
    // No frame runs between the click and this check, so the change has to reach the title within
    // the click itself.
    EXPECT_EQ(Panel().titleText->text, Title("english", 2)) << "an open panel is reworded at once";
    options.LanguageButtonClick(1);
}

TEST_F(SettleMentPanelTest, OneRecordOpensWithTheTitleAndNoRow)
{
    LandAndHold(GameState::playing);
    // A single record is the unfinished wave itself, which gets no row.
    Settle({Record({}, 0, 5, 0)});
    Frames(FillSeconds(1));
    EXPECT_EQ(Panel().titleText->text, Title("chinese", 1));
    EXPECT_GT(Panel().transform().localScale.x, 0.99f);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(SettleMentPanelTest, ALongLandingStaysOnThePanel)
{
    LandAndHold(GameState::playing);
    std::vector<WaveDataSettlement> records(17, Record({{"slime", 60}}, 1, 1, 1));
    Settle(records);
    Frames(FillSeconds(records.size()));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 16u);
    const Transform& list = *rows[0]->transform().parent();
    // The 16 rows need 16 * 90 = 1440 units at full size. The shrinking is done by the scale of
    // the rows' common parent, so that is what is measured.
    EXPECT_LE(90.0f * 16 * list.localScale.y, Panel().rowsView->rowsHeight + 1e-3f);
    const Transform& line = *rows[0]->monsterIconPrefab->transform().parent();
    // The 60th icon starts at 59 * 20 = 1180 and the added 58 makes 1238 units, which the scale of
    // the icon line has to bring within the row's width.
    EXPECT_LE((20.0f * 59 + 58) * line.localScale.x, rows[0]->iconLineWidth + 1e-3f);
}

TEST_F(SettleMentPanelTest, ALongerLandingScrollsAtHalfSizeByWheelAndDrag)
{
    LandAndHold(GameState::playing);
    std::vector<WaveDataSettlement> records(25, Record({{"slime", 3}}, 1, 1, 1));
    Settle(records);
    Frames(FillSeconds(records.size()));
    SettleMentRowsView& view = *Panel().rowsView;
    // Rows() would miss the rows scrolled out of sight, which are inactive, so the panel's own
    // list is used. Being a reference, it follows later changes.
    const auto& rows = Panel().containers;
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_FLOAT_EQ(view.listScale(), SettleMentRowsView::smallestScale) << "no smaller than half size";
    EXPECT_FLOAT_EQ(view.header->transform().localScale.x, view.listScale()) << "the heads stay over their columns";
    // The shown rows are a run of at most 16 that ends with the newest.
    const auto shown = [&] {
        std::vector<int> indices;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->gameObject().activeSelf())
                indices.push_back(static_cast<int>(i));
        }
        return indices;
    };
    std::vector<int> seen = shown();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 23) << "the filling follows the newest row";
    EXPECT_LE(seen.size(), 16u);
    // First and last index span exactly as many rows as are shown, so there is no gap: 8 to 23
    // would be 16 rows.
    EXPECT_EQ(seen.back() - seen.front() + 1, static_cast<int>(seen.size()));
    ASSERT_TRUE(view.moreAbove->gameObject().activeSelf());
    // The index of the first shown row equals the number of rows above it.
    EXPECT_EQ(view.moreAbove->text, "\u25B2 " + std::to_string(seen.front())) << "the rows out of sight are counted";
    EXPECT_FALSE(view.moreBelow->gameObject().activeSelf());

    // The wheel away from the player scrolls back to the first waves.
    Input::Scroll(20);
    // The scroll is handled in a frame, so the shown rows must be read again after it.
    Frame();
    seen = shown();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0);
    EXPECT_LT(seen.back(), 23);
    EXPECT_FLOAT_EQ(view.offset, 0);
    EXPECT_FALSE(view.moreAbove->gameObject().activeSelf());
    ASSERT_TRUE(view.moreBelow->gameObject().activeSelf());
    // Index 23 is the last row: with 0 to 15 shown, 23 - 15 = 8 remain below.
    EXPECT_EQ(view.moreBelow->text, "\u25BC " + std::to_string(23 - seen.back()));

    // A drag upwards over the rows (mouse or finger) brings the later ones back.
    const Vector2 start = CentreOf(rows[seen.back()]->gameObject());
    // Press, movement and release each get their own frame, so that the view sees the button go
    // down at the start point before the pointer moves. The start lies on a visible row, as hidden
    // ones are no place to grab.
    Input::MovePointer(start);
    Input::PressButton(0);
    Frame();
    Input::MovePointer(start + Vector2(0, 400));
    Frame();
    Input::ReleaseButton(0);
    Frame();
    EXPECT_GT(view.offset, 0);
    EXPECT_EQ(shown().back(), 23);

    // Closed and opened again, the next list starts at full size from the top.
    Panel().CloseButton();
    Settle({Record({}, 0, 5, 0), Record({}, 0, 1, 0)});
    Frames(FillSeconds(2));
    // One row fits without shrinking, so scale and offset left from the long list would show here.
    EXPECT_FLOAT_EQ(view.listScale(), 1);
    EXPECT_FLOAT_EQ(view.offset, 0);
    EXPECT_TRUE(Panel().containers.front()->gameObject().activeSelf());
}

TEST_F(SettleMentPanelTest, ClosingBeforeTheRowsAreInStopsTheFilling)
{
    LandAndHold(GameState::inSpace);
    const std::vector<WaveDataSettlement> records(6, Record({{"slime", 1}}, 1, 0, 0));
    // While the panel grows open, and by the close button once two rows are in.
    for (float closeAt : {1.1f, 1.8f}) {
        // At 1.1 s the panel is between its delay of 1 s and its full size at 1.25 s. At 1.8 s two
        // steps of 0.25 s have passed, since 1.25 + 0.5 = 1.75.
        SCOPED_TRACE(closeAt);
        Settle(records);
        Frames(closeAt);
        if (closeAt < 1.25f) {
            Panel().CloseButton();
        } else {
            ASSERT_FALSE(Rows().empty()) << "rows are coming in";
            Press(CentreOf(Panel().gameObject().transform().Find("CloseButton")->gameObject()));
        }
        // Waiting out the whole filling time gives a filling that was not stopped the chance to
        // add its rows and be caught.
        Frames(FillSeconds(records.size()));
        EXPECT_TRUE(Rows().empty());
        EXPECT_TRUE(Panel().containers.empty());
        EXPECT_LT(Panel().transform().localScale.x, 0.01f) << "the panel stays closed";
    }
    Settle({Record({}, 0, 0, 0), Record({}, 0, 0, 0)});
    Frames(FillSeconds(2));
    EXPECT_EQ(Rows().size(), 1u) << "the next settlement shows only its own rows";
}

TEST_F(SettleMentPanelTest, TheCloseOpensTheGameOverPanelOnlyAfterADefeat)
{
    LandAndHold(GameState::inSpace);
    int gameOverShown = 0;
    // The listener holds a reference to a local counter, so the panel must not be closed after a
    // defeat once this test body has ended.
    Panel().onClosedAfterDefeat.AddListener([&gameOverShown] { ++gameOverShown; });
    const std::pair<GameState, int> cases[] = {{GameState::inSpace, 0}, {GameState::gameOver, 1}};
    for (const auto& [state, shown] : cases) {
        // The counter starts anew for each case, as one listener serves both.
        gameOverShown = 0;
        GameManager::instance->thisGameState = state;
        Settle({Record({}, 0, 0, 0), Record({}, 0, 0, 0)});
        Frames(FillSeconds(2));
        // The click goes through the screen position, so the button's own wiring is tested along
        // with the closing.
        Press(CentreOf(Panel().gameObject().transform().Find("CloseButton")->gameObject()));
        EXPECT_EQ(gameOverShown, shown) << static_cast<int>(state);
        EXPECT_TRUE(Rows().empty());
    }
}

TEST_F(SettleMentPanelTest, ARealDefeatOpensTheSettlementAndItsCloseTheGameOverHook)
{
    Land();
    int gameOverShown = 0;
    Panel().onClosedAfterDefeat.AddListener([&gameOverShown] { ++gameOverShown; });
    Base::instance->Dead();
    // The number of records depends on how far the landing got, so the wait is worked out from the
    // actual list.
    Frames(FillSeconds(MonsterManager::instance->waveDataSettlementList.size()));
    ASSERT_GT(Panel().transform().localScale.x, 0.99f);
    Press(CentreOf(Panel().gameObject().transform().Find("CloseButton")->gameObject()));
    EXPECT_EQ(gameOverShown, 1);
    EXPECT_LT(Panel().transform().localScale.x, 0.01f);
}

} // namespace
