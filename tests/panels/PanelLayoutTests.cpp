/*
 * Lays out the panels of the loaded scene on several screen shapes and checks where they land. The
 * geometry tests force elements to full scale and compare screen boxes, built by OwnBox for one
 * element and by BoundsOf for an element with its children. The drawing tests start a dialogue or
 * a settlement, let Shoot run the app and save a picture, then sample one pixel whose place comes
 * from the same UiLayout placement. Screen size and platform are set by the base fixture before a
 * test body runs.
 */
#include "PanelSceneFixture.h"
#include "ScreenShapeFixture.h"

#include "../engine/render/ScreenshotRig.h"
#include "battle/MonsterManager.h"
#include "battle/WaveDataSettlement.h"
#include "core/GameManager.h"
#include "engine/app/App.h"
#include "engine/ui/Image.h"
#include "engine/render/PixelImage.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

struct Box {
    Vector2 min, max;
    // The comparisons are strict, so boxes that merely touch do not overlap: x ranges 0 to 10 and
    // 10 to 20 fail on 10 < 10.
    bool Overlaps(const Box& o) const
    {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    // Half a pixel of slack absorbs rounding in the layout: a right edge at 1280.4 still lies
    // inside a 1280 wide screen, one at 1280.6 does not.
    bool Inside(const Box& o) const
    {
        return min.x >= o.min.x - 0.5f && min.y >= o.min.y - 0.5f && max.x <= o.max.x + 0.5f && max.y <= o.max.y + 0.5f;
    }
};

// The screen box of an element alone.
Box OwnBox(const GameObject& element)
{
    // The element must have a RectTransform, as the result is dereferenced unchecked.
    const UiPlacement at = UiLayout::Place(*element.GetComponent<RectTransform>());
    const Vector2 a = at.ToScreen(at.localMin), b = at.ToScreen(at.localMax);
    // Sorting the corners on each axis keeps min below max even if the mapping to the screen turns
    // an axis round.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// The screen box of an element and everything drawn under it.
Box BoundsOf(const GameObject& element)
{
    Box box = OwnBox(element);
    // The box grows to the union of the children's boxes: x 100 to 200 with a child at 80 to 150
    // gives 80 to 200. A child without a RectTransform is skipped together with its whole subtree.
    for (const Transform* child : element.transform().Children()) {
        if (!child->gameObject().GetComponent<RectTransform>())
            continue;
        const Box inner = BoundsOf(child->gameObject());
        box = {{std::min(box.min.x, inner.min.x), std::min(box.min.y, inner.min.y)},
               {std::max(box.max.x, inner.max.x), std::max(box.max.y, inner.max.y)}};
    }
    return box;
}

class PanelLayoutTest : public ScreenShapeFixture<PanelSceneFixture> {
protected:
    // A missing name is recorded as a failure, and the dialogue panel's object is returned so that
    // the reference stays valid and the test can run on.
    GameObject& Named(const std::string& name)
    {
        for (auto* rect : runtime->scene().FindObjectsOfType<RectTransform>(true)) {
            if (rect->gameObject().name == name)
                return rect->gameObject();
        }
        ADD_FAILURE() << name;
        return Dialogues().gameObject();
    }
    // Renders the scene as it is now for `frames` frames and returns the picture.
    PixelImage Shoot(const std::string& name, int frames)
    {
        // The process id keeps test processes that run side by side from overwriting each other's
        // pictures.
        const auto folder = std::filesystem::temp_directory_path() / ("motherlode-panel-shots-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        AppOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.frames = frames;
        // Both portrait shapes are 720x1280, so the platform has to be part of the file name, as
        // in "dialogue-720x1280-android.png".
        options.screenshotPath =
            (folder / (name + "-" + std::to_string(options.width) + "x" + std::to_string(options.height) +
                       (GetParam().android ? "-android" : "") + ".png"))
                .string();
        // The last argument 0 keeps a driver that the environment already names. This must come
        // before App::Run, which needs the video driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // A failed run does not stop here, so callers assert that the picture has a width before
        // they sample it.
        EXPECT_EQ(App::Run(*runtime, options), 0);
        return PixelImage::Load(options.screenshotPath);
    }
};

TEST_P(PanelLayoutTest, TheBubblesStayOnScreenAndClearOfTheHudAndItsButtons)
{
    Load();
    // Both bubbles are measured at full size at once, without a dialogue running.
    for (GameObject* bubble : {&Commander(), &Assistant()})
        bubble->transform().localScale = Vector3::one();
    const Box screen{{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
    const Box commander = BoundsOf(Commander()), assistant = BoundsOf(Assistant());
    // The HUD boxes, the speed control, the tree button and the launch button, each as it shows.
    std::vector<std::pair<std::string, Box>> hud;
    for (const char* name : {"Wallet", "WavePanel", "GameSpeedPanel", "UpgradeButton", "LunchButtonHolder"}) {
        GameObject& element = Named(name);
        element.transform().localScale = Vector3::one();
        hud.emplace_back(name, BoundsOf(element));
        // A collapsed element could miss both bubbles merely by being tiny, so each box must first
        // prove wider than 10 pixels.
        EXPECT_GT(hud.back().second.max.x - hud.back().second.min.x, 10) << name << " is not on screen";
    }
    for (const Box& bubble : {commander, assistant}) {
        EXPECT_TRUE(bubble.Inside(screen));
        for (const auto& [name, box] : hud)
            EXPECT_FALSE(bubble.Overlaps(box)) << name;
    }
    EXPECT_FALSE(commander.Overlaps(assistant));
    // The options button stays clear of each bubble and of its portrait with the name plate.
    const Box gear = BoundsOf(Named("OptionsButton"));
    for (GameObject* bubble : {&Commander(), &Assistant()}) {
        // The bubble and its portrait are tested apart, because one box around both would also
        // cover empty space between them.
        EXPECT_FALSE(OwnBox(*bubble).Overlaps(gear)) << bubble->name;
        EXPECT_FALSE(BoundsOf(bubble->transform().Find("Portrait")->gameObject()).Overlaps(gear)) << bubble->name;
    }
}

TEST_P(PanelLayoutTest, TheSettlementPanelFitsTheScreen)
{
    Load();
    SettleMentPanel::instance->transform().localScale = Vector3::one();
    const Box screen{{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
    EXPECT_TRUE(BoundsOf(SettleMentPanel::instance->gameObject()).Inside(screen));
}

TEST_P(PanelLayoutTest, ADialogueLineIsDrawnInItsBubble)
{
    Load();
    Dialogues().StartDialoguesWithString("gameOpen");
    const PixelImage shot = Shoot("dialogue", 90);
    ASSERT_GT(shot.width, 0);
    const bool assistantFirst = Dialogues().currentDialogues.front().characterName == "assistant";
    GameObject& speaker = assistantFirst ? Assistant() : Commander();
    // The bubble's white highlight band, just inside its top edge.
    const UiPlacement at = UiLayout::Place(*speaker.GetComponent<RectTransform>());
    // The point is the middle of the width and 24 local units below the top. Offsetting before
    // ToScreen lets the distance scale with the layout.
    const Vector2 point = at.ToScreen({(at.localMin.x + at.localMax.x) / 2, at.localMax.y - 24});
    const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
    EXPECT_TRUE(Near(ScreenPixel(shot, x, y), Color(1, 1, 1, 1), 0.08f)) << Describe(ScreenPixel(shot, x, y));
}

TEST_P(PanelLayoutTest, ASettlementIsDrawnOverTheBattle)
{
    Land();
    // With its manager inactive the battle cannot add to the records written below.
    MonsterManager::instance->gameObject().SetActive(false);
    // The last record stands for the unfinished wave, so four records give three rows.
    std::vector<WaveDataSettlement> records(4);
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].monsterLevel.monsterGroups.push_back({Resources::LoadTemplate("Monsters/slime"), 4 + int(i), "random"});
        records[i].monsterLevel.monsterGroups.push_back({Resources::LoadTemplate("Monsters/wasp"), 2, "random"});
        records[i].goldFromMonster = 12 + 5 * static_cast<int>(i);
        records[i].goldFromMine = 6;
        records[i].diamondFromMine = static_cast<int>(i);
    }
    MonsterManager::instance->waveDataSettlementList = records;
    SettleMentPanel::instance->ShowSettleMent();
    // The frames have to cover the panel's opening delay and its filling before the picture is
    // taken.
    const PixelImage shot = Shoot("settlement", 150);
    ASSERT_GT(shot.width, 0);
    // The panel's navy fill between its column icons and its first row, at the left.
    const UiPlacement at = UiLayout::Place(*SettleMentPanel::instance->GetComponent<RectTransform>());
    // These offsets depend on the panel's design: moving the column icons or the first row can put
    // another colour under this point.
    const Vector2 point = at.ToScreen({at.localMin.x + 20, at.localMax.y - 176});
    const Color fill = ScreenPixel(shot, static_cast<int>(point.x), static_cast<int>(point.y));
    EXPECT_TRUE(Near(fill, Color::Hex(0x1E2347), 0.06f)) << Describe(fill);
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelLayoutTest,
                         ::testing::Values(ScreenShape{1280, 720, false}, ScreenShape{720, 1280, false},
                                           ScreenShape{720, 1280, true}));

} // namespace
