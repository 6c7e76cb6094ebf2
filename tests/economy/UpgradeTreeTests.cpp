/*
 * Plays the upgrade tree in the real scene and checks what it shows, what it sells and where its
 * boxes land on the screen. Most tests write levels into the static catalogue, load the scene,
 * open the tree and click nodes, then read the catalogue, the ledger and the nodes back. The
 * loading helper also decides the currency: after Land the tree takes gold, for levels that are
 * lost at the return, and after LoadInSpace it takes diamonds, for levels that are kept. Catalogue
 * values therefore have to be set before the load that should see them.
 */
#include "UpgradeTreeFixture.h"

#include "../engine/ui/UiTestRig.h"
#include "battle/Base.h"
#include "content/MainScene.h"
#include "content/UpgradeTree.h"
#include "core/GamePlaythroughManager.h"
#include "economy/ColorManagerObject.h"
#include "economy/PriceLabel.h"
#include "economy/UpgradeProcess.h"
#include "panels/GameModeChoosePanel.h"
#include "panels/MainCanvas.h"
#include "persistence/SaveSystem.h"
#include "weapons/GunController.h"
#include "weapons/GunRangeManager.h"
#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/assets/Resources.h"
#include "engine/core/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "space/MainCam.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

namespace {

// The default box colour also stands for an open node whose price is not covered; the other three
// each mark one state.
constexpr Color nodeDefault = Color::Hex(0x8A93B8);
constexpr Color nodeAffordable = Color::Hex(0x6BE38A);
constexpr Color nodeLocked = Color::Hex(0x5A6080);
constexpr Color nodeSoldOut = Color::Hex(0xFFC83D);
constexpr Color dotDefault = Color::Hex(0x4A4F6A);
constexpr Color dotPermanent = Color::Hex(0x5EE8FF);
// The same gold as a sold-out box, but on a dot it marks a level bought with gold.
constexpr Color dotTemporary = Color::Hex(0xFFC83D);

// Lists the dots' colours in level order, so one comparison checks both their number and the
// colour of each.
std::vector<Color> DotColors(const ContainerBase& node)
{
    std::vector<Color> colors;
    for (const Handle<SpriteRenderer>& dot : node.upgradeProcess->levelPoints)
        colors.push_back(dot->color);
    return colors;
}

TEST_F(UpgradeTreeTest, FiveGoldFailAtPriceSixUntilOneMoreCoinArrives)
{
    DataManager::gunDamageLevel = 2; // price 2 * 2 + 2 = 6
    Land();
    OpenTree();
    ASSERT_EQ(Tree().currentRootContainerBase.get(), &Root("gun")) << "a landing selects the gun";
    // Starts from exactly zero, so that the five coins added next are one short of the price.
    Ledger().coinCount = 0;
    Ledger().AddMoney(5);
    Frame();
    ContainerBase& damage = Node("gunDamage");
    ASSERT_TRUE(damage.showing);
    EXPECT_EQ(BoxColor(damage), nodeDefault);

    Click(damage);
    EXPECT_TRUE(Sounding("upgradeFail"));
    EXPECT_FALSE(Sounding("upgradeCompleted"));
    EXPECT_EQ(DataManager::gunDamageLevel, 2);
    EXPECT_EQ(Ledger().coinCount, 5);

    // A real coin flies in from the battlefield; the open tree follows the money.
    Instantiate(*Resources::LoadTemplate("Prefab/Coin"), Vector3(1.5f, 0, 0), Quaternion::identity());
    // Stops as soon as the sixth coin is counted and gives up after 600 frames; the assertion
    // after it then reports a coin that never arrived, before any colour is judged.
    for (int i = 0; i < 600 && Ledger().coinCount < 6; ++i)
        Frame();
    ASSERT_EQ(Ledger().coinCount, 6);
    EXPECT_EQ(BoxColor(damage), nodeAffordable);

    Click(damage);
    EXPECT_TRUE(Sounding("upgradeCompleted"));
    EXPECT_EQ(DataManager::gunDamageLevel, 3);
    EXPECT_EQ(Ledger().coinCount, 0);
    // The purchase emptied the purse, and level 3 asks for 2 * 3 + 2 = 8, so the box falls back to
    // the default.
    EXPECT_EQ(BoxColor(damage), nodeDefault) << "8 gold for the next level";
}

TEST_F(UpgradeTreeTest, DotsShowPermanentGoldAndOpenLevelsAndRecolourAtTheReturn)
{
    DataManager::gunSpeedLevel = 1; // opens "gun count"
    DataManager::gunCountLevel = 2; // levelMax 5, price 30 * 2 + 30 = 90
    // Saved before the landing, so speed 1 and count 2 are what the reload at the end brings back.
    // The third count level is bought later and is not in the file.
    DataManager::SaveData();
    Land();
    OpenTree();
    ContainerBase& count = Node("gunCount");
    ASSERT_EQ(count.levelMax, 5);
    Ledger().AddMoney(90);
    Click(count);
    ASSERT_EQ(DataManager::gunCountLevel, 3);
    // Five dots for levelMax 5: two saved levels, one bought with gold, two still open.
    EXPECT_EQ(DotColors(count), (std::vector<Color>{dotPermanent, dotPermanent, dotTemporary, dotDefault, dotDefault}));

    // Back at the mother ship the catalogue is reloaded: the gold level is gone.
    Tree().BecomePermanentUpgrade();
    Frames(20);
    EXPECT_EQ(DataManager::gunCountLevel, 2);
    EXPECT_EQ(DotColors(count), (std::vector<Color>{dotPermanent, dotPermanent, dotDefault, dotDefault, dotDefault}));
}

// Drives the dots component alone, in a bare scene without the catalogue, so that levels beyond
// the number of dots can be passed in directly.
TEST(UpgradeProcessTest, LevelsPastTheLastDotColourEveryDotAndNoMore)
{
    UiTestRig rig;
    UpgradeProcess* dots = nullptr;
    rig.Load([&](Scene& scene) {
        GameObject& root = scene.CreateObject("Dots");
        dots = &root.AddComponent<UpgradeProcess>();
        dots->pointDefaultColor = dotDefault;
        dots->pointUpgradePermanentColor = dotPermanent;
        dots->pointUpgradeTemporaryColor = dotTemporary;
        dots->upgradePointPrefab = &scene.CreateObject("Dot", &root.transform()).AddComponent<SpriteRenderer>();
    });
    dots->SetUpgradePoints(3, 1);
    ASSERT_EQ(dots->levelPoints.size(), 3u);
    // Three dots are centred on their parent 0.8 apart, which puts them at -0.8, 0 and 0.8.
    EXPECT_FLOAT_EQ(dots->levelPoints[0]->transform().localPosition.x, -0.8f);
    EXPECT_FLOAT_EQ(dots->levelPoints[2]->transform().localPosition.x, 0.8f);
    dots->SetPermanentUpgradePoints(1);
    dots->UpdateUpgradePoints(9);
    // Level 9 runs past the three dots, so the colouring has to stop at the last one. The loop
    // starts at 1 because dot 0 belongs to the one permanent level.
    for (size_t i = 1; i < 3; ++i)
        EXPECT_EQ(dots->levelPoints[i]->color, dotTemporary) << i;
    dots->SetPermanentUpgradePoints(7);
    // A permanent level of 7 is cut down to the three dots there are, and the permanent colour
    // replaces the temporary one on dots 1 and 2.
    EXPECT_EQ(dots->permanentLevel, 3);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(dots->levelPoints[i]->color, dotPermanent) << i;
}

struct CaptionCase {
    const char* language;
    const char* soldOutMark;
};

class UpgradeCaptionTest : public UpgradeTreeTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(UpgradeCaptionTest, LockedAndSoldOutNodesSayWhyInTheChosenLanguage)
{
    DataManager::gunDamageLevel = 15;
    Land();
    // The language changes after the landing and before the opening, so the captions have to be in
    // the new language by the time the tree is shown.
    LanguageManager::currentLanguage = GetParam().language;
    OpenTree();
    // A missing key gives a visible marker, so the comparison fails with a readable text where
    // reading an empty optional would be undefined.
    auto text = [](const char* key) { return LanguageManager::GetText(key, GetParam().language).value_or("<none>"); };

    ContainerBase& damage = Node("gunDamage");
    EXPECT_EQ(Caption(damage), text("damage") + "\n8.5" + GetParam().soldOutMark);
    EXPECT_EQ(BoxColor(damage), nodeSoldOut);
    EXPECT_EQ(damage.priceLabel->transform().localScale, Vector3::zero());
    // With 1000 gold in hand, neither this refusal nor the locked node's further down can be put
    // down to the price.
    Ledger().AddMoney(1000);
    Click(damage);
    EXPECT_EQ(DataManager::gunDamageLevel, 15) << "nothing more to buy";
    EXPECT_EQ(Ledger().coinCount, 1000);

    ContainerBase& split = Node("gunSplit"); // its parent "gun range" has no level
    ASSERT_TRUE(split.showing);
    EXPECT_EQ(Caption(split), text("locked"));
    EXPECT_EQ(BoxColor(split), nodeLocked);
    EXPECT_EQ(split.spriteRenderer->sprite->path, "Sprite/updateContainerLocked");
    EXPECT_EQ(split.priceLabel->transform().localScale, Vector3::zero());
    // A locked node hides its level dots as well as its price tag, leaving only the caption to
    // explain it.
    EXPECT_TRUE(split.upgradeProcess->hide);
    Click(split);
    EXPECT_EQ(DataManager::gunSplitLevel, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, UpgradeCaptionTest,
                         ::testing::Values(CaptionCase{"english", "(max)"}, CaptionCase{"chinese", "(最大)"},
                                           CaptionCase{"chineseTraditional", "(最大)"}));

TEST_F(UpgradeTreeTest, AnUnlockedWeaponNodeIsSoldOutWithASecondLine)
{
    LoadInSpace();
    LanguageManager::currentLanguage = "english";
    ASSERT_EQ(Tree().thisUpdateType, UpdateType::permanent) << "the game starts at the mother ship";
    OpenTree();
    Click(Root("motherShip"));
    ContainerBase& gun = Node("weaponGun");
    ASSERT_TRUE(gun.showing);
    EXPECT_EQ(Caption(gun), *LanguageManager::GetText("gun") + "\n" + *LanguageManager::GetText("unlocked"));
    EXPECT_TRUE(gun.soldOut);
    // The object's name joins group and detail with an underscore, while the key used for the
    // lookup is weaponGun.
    EXPECT_EQ(gun.gameObject().name, "weapon_gun");
    EXPECT_FALSE(Node("weaponLaser").soldOut);
}

TEST_F(UpgradeTreeTest, ANodeBoughtOnceReadsBuyUntilItIsOwned)
{
    // These two levels leave the ignore-monster node unlocked, and the diamonds pay for it. They
    // are set before the load because the ledger takes its own copy of the diamond counters there.
    DataManager::miningSpeedLevel = 1;
    DataManager::miningMovingSpeedLevel = 1;
    DataManager::motherShipDiamondCount = 1000;
    LoadInSpace();
    LanguageManager::currentLanguage = "english";
    OpenTree();
    const auto text = [](const char* key) { return *LanguageManager::GetText(key); };

    // A node shows only while its root is selected, so the root is clicked before its nodes are
    // read.
    Click(Root("motherShip"));
    ContainerBase& sail = Node("baseSetSail");
    ASSERT_TRUE(sail.showing);
    EXPECT_EQ(Caption(sail), text("setSail") + "\n" + text("oneShot_buy"));

    Click(Root("mining"));
    ContainerBase& ignore = Node("miningIgnoreMonster");
    ASSERT_TRUE(ignore.showing);
    ASSERT_TRUE(ignore.unlocked);
    EXPECT_EQ(Caption(ignore), text("ignoreMonster") + "\n" + text("oneShot_buy"));
    Click(ignore);
    ASSERT_TRUE(DataManager::miningIgnoreMonsterUnlocked);
    EXPECT_EQ(Caption(ignore), text("ignoreMonster") + "\n" + text("oneShot_owned"));
    EXPECT_EQ(Caption(ignore).find("--->"), std::string::npos);
}

struct ModeCase {
    int32_t gameModeIndex;
    const char* present;
    const char* absent;
};

class UpgradeRootModeTest : public UpgradeTreeTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(UpgradeRootModeTest, TheGameModePicksMiningOrTheDiamondSpawners)
{
    // Set before the landing, since the scene settles which of the two roots it uses while it
    // loads.
    DataManager::gameModeIndex = GetParam().gameModeIndex;
    Land();
    EXPECT_TRUE(Root(GetParam().present).gameObject().activeSelf());
    EXPECT_FALSE(Root(GetParam().absent).gameObject().activeSelf());
    const auto& roots = Tree().rootContainerBaseList;
    // Being inactive is not enough: the absent root must also be out of the list, which is what
    // code that walks the roots goes by. Root() still finds it because it searches inactive
    // objects too.
    EXPECT_EQ(std::count(roots.begin(), roots.end(), Handle<ContainerBase>(&Root(GetParam().absent))), 0);
    ASSERT_GT(roots.size(), 3u);
    // The gun is fourth in both modes, so the two alternative roots take the same place in the
    // order and nothing after them shifts. The size check before it keeps the index in range.
    EXPECT_EQ(roots[3].get(), &Root("gun"));
}

TEST_F(UpgradeTreeTest, ChoosingTheDiamondModeAtTheMotherShipSwapsTheMiningRootAtOnce)
{
    LoadInSpace();
    GamePlaythroughManager::playThroughTime = 1; // the diamond mode is open
    ASSERT_TRUE(Root("mining").gameObject().activeSelf());
    const GameObject* original = Resources::LoadTemplate(GameModeChoosePanel::templatePath);
    ASSERT_NE(original, nullptr);
    // The panel is made from its template under the canvas and its handler called directly, so no
    // click has to reach a button.
    GameModeChoosePanel& choice =
        *Instantiate(*original, &MainCanvas::instance->transform()).GetComponent<GameModeChoosePanel>();
    // The checks follow without a frame in between, so the swap has to be complete when this call
    // returns.
    choice.GameModeChooseButtonClick(1);
    EXPECT_TRUE(Root("diamondAutoSpawner").gameObject().activeSelf());
    EXPECT_FALSE(Root("mining").gameObject().activeSelf());
    const auto& roots = Tree().rootContainerBaseList;
    EXPECT_EQ(std::count(roots.begin(), roots.end(), Handle<ContainerBase>(&Root("mining"))), 0);
    // Exactly one entry: the new root is added to the list and not added twice.
    EXPECT_EQ(std::count(roots.begin(), roots.end(), Handle<ContainerBase>(&Root("diamondAutoSpawner"))), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, UpgradeRootModeTest,
                         ::testing::Values(ModeCase{0, "mining", "diamondAutoSpawner"},
                                           ModeCase{1, "diamondAutoSpawner", "mining"}));

TEST_F(UpgradeTreeTest, ARestartKeepsPermanentLevelsAndDiamondsThroughTheFiles)
{
    LoadInSpace();
    Ledger().AddTestDiamondPermanent(50);
    OpenTree();
    // With no gold at all, only the diamonds can make the node affordable.
    ASSERT_EQ(Ledger().coinCount, 0);
    EXPECT_EQ(BoxColor(Node("gunDamage")), nodeAffordable) << "at the mother ship the diamonds pay";
    Click(Node("gunDamage"));
    ASSERT_EQ(DataManager::gunDamageLevel, 1);
    // The first level costs 2 * 0 + 2 = 2, so 50 diamonds become 48.
    ASSERT_EQ(Ledger().motherShipDiamondCount, 48);

    // A new process: the class-wide catalogue starts from its initial values.
    DataManager::ResetTest();
    DataManager::weaponGunUnlocked = true;
    // Both counters are cleared by hand, so the 48 found after the second load can only have come
    // from the file.
    DataManager::motherShipDiamondCount = 0;
    DataManager::diamondsInventoryCount = 0;
    Load();
    EXPECT_EQ(DataManager::gunDamageLevel, 1);
    EXPECT_EQ(Ledger().motherShipDiamondCount, 48) << "the ledger copies the counters after the file is read";
    EXPECT_EQ(Ledger().diamondCountText->text, "0(48)");
}

TEST_F(UpgradeTreeTest, AGoldPurchaseRebuildsTheGunsRedrawsTheRangeRingAndWidensTheView)
{
    DataManager::gunSpeedLevel = 1; // opens range and count
    Land();
    OpenTree();
    // Searches the scene again at each call, so it counts the guns that exist at that moment.
    const auto guns = [this] { return runtime->scene().FindObjectsOfType<GunController>().size(); };
    const size_t before = guns();
    // The first gun count level costs 30 * 0 + 30 = 30, which leaves 1 for the range. The ledger
    // reading 0 at the end confirms that both were paid in full.
    Ledger().AddMoney(31);
    Click(Node("gunCount"));
    ASSERT_EQ(DataManager::gunCountLevel, 1);
    EXPECT_EQ(guns(), before + 1);
    // Waits a little longer than the camera's resize takes, so that the width noted next is a
    // settled one and not a value from the middle of a move.
    RunSeconds(MainCam::sizeSeconds + 0.1f);
    const float narrow = Camera::main()->orthographicSize;
    Click(Node("gunRange"));
    ASSERT_EQ(DataManager::gunRangeLevel, 1);
    const LineRenderer& ring = *GunRangeManager::instance->rangeLineRenderer;
    ASSERT_FALSE(ring.positions.empty());
    // The ring is centred on the origin of its points, so the length of any one of them is the
    // radius. The assertion before it makes sure there is a first point.
    EXPECT_NEAR(ring.positions.front().magnitude(), DataManager::gunRangeValueCurrent(), 0.01f);
    EXPECT_EQ(Ledger().coinCount, 0);
    RunSeconds(MainCam::sizeSeconds + 0.1f);
    EXPECT_NEAR(Camera::main()->orthographicSize, MainCam::instance->battleFieldViewSize(), 1e-3f);
    EXPECT_GT(Camera::main()->orthographicSize, narrow) << "the wider range is framed";
}

TEST_F(UpgradeTreeTest, GameOverDropsTheLevelsBoughtWithGold)
{
    DataManager::SaveData(); // the saved levels: all 0
    Land();
    OpenTree();
    Ledger().AddMoney(2);
    Click(Node("gunDamage"));
    ASSERT_EQ(DataManager::gunDamageLevel, 1);
    // No frame runs between this call and the checks, so the levels are dropped and the tree is
    // hidden before Dead returns.
    Base::instance->Dead();
    EXPECT_EQ(DataManager::gunDamageLevel, 0);
    EXPECT_EQ(Tree().thisUpdateManagerEnum, UpdateManagerEnum::Hide);
    // The refresh touches only what was shown: the left-out spawner branch stays hidden.
    EXPECT_FALSE(Node("diamondAutoSpawnerSpawnerCount").showing);
    EXPECT_TRUE(Node("gunDamage").showing);
}

TEST_F(UpgradeTreeTest, GoldNeverBuysWhatOnlyShowsInSpace)
{
    Land();
    Ledger().AddMoney(1000000);
    // These nodes do not show after a landing and cannot be clicked, so the purchase is asked for
    // directly and the refusal has to come from BuyUpdateContainer itself. A million gold rules
    // out the price as the reason.
    for (const char* key : {"baseDiamondsReset", "baseSetSail", "weaponLaser"})
        Tree().BuyUpdateContainer(Node(key));
    EXPECT_EQ(Ledger().coinCount, 1000000);
    EXPECT_EQ(DataManager::baseDiamondsResetLevel, 0);
    EXPECT_EQ(DataManager::baseSetSailLevel, 0);
    EXPECT_FALSE(DataManager::weaponLaserUnlocked);
    OpenTree();
    EXPECT_FALSE(Root("motherShip").showing);
    EXPECT_EQ(Root("motherShip").transform().localScale, Vector3::zero());
}

TEST_F(UpgradeTreeTest, SteadyIncomeDoesNotRestartTheRevealOfANewRoot)
{
    Land();
    OpenTree();
    Click(Root("base"));
    ContainerBase& deepest = Node("baseWaveSkipper"); // the third generation under the base
    // Hiding the node and asking for the shown ones again starts a new reveal, which has to work
    // its way down to the third generation.
    deepest.HideContainer();
    Tree().ShowAllShowingContainerBase();
    for (int i = 0; i < 30; ++i) {
        // Each coin makes the open tree refresh. If a refresh began the reveal afresh, thirty
        // coins in thirty frames would keep it from ever getting this deep.
        Ledger().AddMoney(1); // a coin every frame
        Frame();
    }
    EXPECT_TRUE(deepest.showing);
    EXPECT_EQ(deepest.verticalRowIndex, 5);
}

TEST_F(UpgradeTreeTest, SpaceAndTheRightButtonWorkTheTreeWhilePaused)
{
    Land();
    // At time scale 0, scaled time stands still, so the full size after opening and the zero size
    // after closing show that the panel's tweens do not depend on it. The fixture's TearDown sets
    // the scale back to 1.
    Time::SetTimeScale(0);
    OpenTree();
    EXPECT_EQ(Tree().transform().localScale, Vector3::one());
    // Press and release fall in separate frames, so the game sees both edges of the click.
    Input::PressButton(1);
    Frame();
    Input::ReleaseButton(1);
    Frames(20);
    EXPECT_EQ(Tree().thisUpdateManagerEnum, UpdateManagerEnum::Hide);
    EXPECT_EQ(Tree().transform().localScale, Vector3::zero());
}

TEST_F(UpgradeTreeTest, ANodeWithoutACatalogueEntryIsLoggedOnceAndNeverSold)
{
    // A second scene, equal to the main one but for one misspelt detail. The change is made while
    // the scene is being built, before the node looks for its catalogue entry.
    runtime->RegisterScene("Broken", [](Scene& scene) {
        BuildMainScene(scene);
        for (ContainerBase* node : scene.FindObjectsOfType<ContainerBase>(true)) {
            if (node->updateDetail == "split")
                node->updateDetail = "splitt";
        }
    });
    ::testing::internal::CaptureStderr();
    runtime->LoadScene("Broken");
    // Several frames pass while the log is captured, so a node that complained in every frame
    // would be counted more than once.
    Frames(3);
    const std::string log = ::testing::internal::GetCapturedStderr();
    size_t lines = 0;
    // Counts each place where the key appears, stepping one character past the last find; one
    // result means one message that names the key once.
    for (size_t at = log.find("gunSplitt"); at != std::string::npos; at = log.find("gunSplitt", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
    // With a level in the parent and 1000 gold, the missing entry is the only thing left to keep
    // the node from being sold.
    DataManager::gunRangeLevel = 1; // its parent has a level now
    Ledger().AddMoney(1000);
    ContainerBase& broken = Node("gunSplitt");
    // Works the state out again now, because the parent's level was changed directly in the
    // catalogue.
    broken.GetState();
    EXPECT_FALSE(broken.unlocked);
    Tree().BuyUpdateContainer(broken);
    EXPECT_EQ(Ledger().coinCount, 1000);
}

// Screen rectangles of what a shown node draws: its box, and its price tag when shown.
struct ScreenRect {
    float left, bottom, right, top;
    std::string what;
    // Lets a box and its own price tag overlap. It stays null for the root's box, which is
    // therefore compared with all the others.
    const ContainerBase* owner = nullptr;
};

// Projects two opposite corners through the object's transform and the camera, so scale and zoom
// are already in the result. The minimum and maximum keep left below right even if the corners
// come out swapped.
ScreenRect RectOf(const Transform& t, Vector2 halfSize, const std::string& what)
{
    const Camera& camera = *Camera::main();
    const Vector3 a = camera.WorldToScreenPoint(t.TransformPoint({-halfSize.x, -halfSize.y, 0}));
    const Vector3 b = camera.WorldToScreenPoint(t.TransformPoint({halfSize.x, halfSize.y, 0}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), what};
}

class UpgradeTreeLayoutTest : public UpgradeTreeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UpgradeTreeLayoutTest, EveryBranchFitsOnScreenWithoutOverlaps)
{
    // Set before the load, so that the scene is built for the platform under test.
    Application::SetPlatformIsAndroid(GetParam());
    for (bool* flag : {&DataManager::weaponMissileUnlocked, &DataManager::weaponLaserUnlocked,
                       &DataManager::weaponLightningUnlocked, &DataManager::weaponTeslaTowerUnlocked})
        *flag = true;
    LoadInSpace();
    OpenTree();
    // Walks a copy of the list, so the loop stays valid even if choosing a root changes the
    // original.
    for (const Handle<ContainerBase>& handle : std::vector<Handle<ContainerBase>>(Tree().rootContainerBaseList)) {
        Tree().ChooseUpdateContainer(*handle);
        // Gives the reveal and its tweens time to finish, so the boxes are measured at their final
        // place and size.
        Frames(30);
        std::vector<ScreenRect> rects;
        for (ContainerBase* node : runtime->scene().FindObjectsOfType<ContainerBase>()) {
            // Roots are left out here; the selected one alone is added after the loop.
            if (!node->showing || node->isRoot)
                continue;
            const Vector2 box = node->spriteRenderer->sprite->size * 0.5f;
            rects.push_back(RectOf(node->spriteRenderer->transform(), box, node->gameObject().name));
            rects.back().owner = node;
            // The tag hangs over its own box's corner, never over a neighbour.
            if (node->priceLabel->transform().localScale.x > 0) {
                rects.push_back(RectOf(node->priceLabel->bg->transform(), node->priceLabel->bg->sprite->size * 0.5f,
                                       node->gameObject().name + " price"));
                rects.back().owner = node;
            }
        }
        rects.push_back(RectOf(handle->spriteRenderer->transform(), handle->spriteRenderer->sprite->size * 0.5f,
                               handle->gameObject().name));
        for (size_t i = 0; i < rects.size(); ++i) {
            const ScreenRect& r = rects[i];
            EXPECT_TRUE(r.left >= 0 && r.bottom >= 0 && r.right <= Screen::width() && r.top <= Screen::height())
                << r.what << " leaves the screen under root " << handle->upgradeTypeString;
            // Starting after i compares each pair once and never a rectangle with itself.
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const ScreenRect& o = rects[j];
                if (r.owner && r.owner == o.owner)
                    continue;
                // Two rectangles are apart when one lies wholly to one side of the other. Touching
                // edges count as apart: a right edge at 100 and a left edge at 100 do not overlap.
                const bool apart = r.right <= o.left || o.right <= r.left || r.top <= o.bottom || o.top <= r.bottom;
                EXPECT_TRUE(apart) << r.what << " overlaps " << o.what;
            }
        }
    }
    // The layout checks are EXPECTs, so a failed one still lets the test reach this line and
    // restore the platform for the tests that follow.
    Application::SetPlatformIsAndroid(false);
}

INSTANTIATE_TEST_SUITE_P(Platforms, UpgradeTreeLayoutTest, ::testing::Values(false, true));

} // namespace
