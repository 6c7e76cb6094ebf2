#include "../content/LandingFixture.h"
#include "economy/CoinsManager.h"
#include "mining/AdditionalDiamondsButton.h"
#include "mining/DiamondDrop.h"
#include "mining/DiamondFromMine.h"
#include "mining/GetMineralValueText.h"
#include "mining/Mine.h"
#include "mining/MineDiamondAutoSpawner.h"
#include "mining/MinesManager.h"
#include "options/AdvertHook.h"
#include "engine/math/Mathf.h"
#include "engine/text/TextMesh.h"
#include "space/ChildShip.h"
#include "space/LunchButton.h"
#include "space/ShipState.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The real scene in the pickDiamond mode.
class DiamondTest : public LandingFixture {
protected:
    // Only the static values are prepared here. The scene is loaded by each test, which can still
    // change the mode or the levels first.
    void SetUp() override
    {
        LandingFixture::SetUp();
        DataManager::gameModeIndex = 1;
        AdvertHook::ResetRequests();
        // Bursts of three diamonds after the first wave.
        SetValue(DataManager::diamondAutoSpawnerWaveDiamondBaseValueLevel, "diamondAutoSpawnerWaveDiamondBaseValue", 2);
    }

    // Puts the catalogue level of `key` where its value is `value`.
    static void SetValue(int32_t& level, const char* key, float value)
    {
        // Writes each level into the catalogue variable itself, because the lookup by key reads it
        // from there; level and key must therefore belong together. The comparison is exact, and
        // after a failure the level is left at 100.
        for (level = 0; level < 100; ++level) {
            if (DataManager::getCurrentValueByString(key) == value)
                return;
        }
        // FAIL leaves only this helper; the calling test carries on.
        FAIL() << key << " never reaches " << value;
    }

    static std::vector<GameObject*> Spawners()
    {
        std::vector<GameObject*> live;
        for (const Handle<GameObject>& spawner : MinesManager::instance->spawnerList) {
            // Handles of destroyed spawners test false and are skipped, so the raw pointers
            // returned are live at the time of the call.
            if (spawner)
                live.push_back(spawner.get());
        }
        return live;
    }

    static int32_t Carried() { return CoinsManager::instance->diamondCount; }
    static size_t Flying() { return FindObjectsOfType<DiamondFromMine>().size(); }

    // The first wave of the landing comes and is cleared at once.
    void ClearFirstWave()
    {
        MonsterManager::instance->WaveBegin();
        MonsterManager::instance->DestroyAliveMonsters();
        // The button starts to scale once the wave counts as cleared, which makes it the signal to
        // wait for, for at most one second.
        ASSERT_TRUE(RunUntil([] { return LunchButton::instance->scaling; }, 1)) << "the wave is cleared";
        // Keeps the next wave away, so that later counts contain only the first wave's bursts.
        MonsterManager::instance->spawnTimer = 1000;
    }

    int32_t ExpectedFromFirstWave() const
    {
        // With two spawners and a burst of 3 for wave 1 this gives 6. The spawners must exist
        // already, so it is called after Land.
        return static_cast<int32_t>(Spawners().size()) * MineDiamondAutoSpawner::BurstSize(1);
    }

    // The launch between waves, the skipped flight home and the whole transfer.
    void LaunchAndArrive()
    {
        LunchButton::instance->ShowButton();
        LunchButton::instance->Click();
        runtime->Frame(frame);
        SpaceRoot::instance->ChildShipClick();
        // The ship-go button shows again only when the transfer has ended, so the tests can read
        // the final counters.
        ASSERT_TRUE(RunUntil([] { return SpaceRoot::instance->shipGoButton->showing; }, 30));
    }
};

TEST_F(DiamondTest, SpawnersStandOnTheRingInPlaceOfTheMines)
{
    SetValue(DataManager::diamondAutoSpawnerSpawnerCountLevel, "diamondAutoSpawnerSpawnerCount", 3);
    Land();
    EXPECT_FALSE(Mine::goleMine->gameObject().activeSelf());
    EXPECT_FALSE(Mine::diamondMine->gameObject().activeSelf());
    EXPECT_FALSE(MinesManager::instance->mineDiamondAutoSpawnerPrefab->gameObject().activeSelf());
    const std::vector<GameObject*> spawners = Spawners();
    ASSERT_EQ(spawners.size(), 3u);
    for (size_t i = 0; i < spawners.size(); ++i) {
        // Spreads the spawners evenly over the circle: with three of them number 1 stands at 120
        // degrees, at about x = -1.33 and z = 2.29.
        const float a = 2 * Mathf::PI * static_cast<float>(i) / 3;
        const Vector3 at = spawners[i]->transform().position();
        EXPECT_NEAR(at.x, std::cos(a) * 2.65f, 1e-4f) << i;
        EXPECT_NEAR(at.y, 0, 1e-4f) << i;
        EXPECT_NEAR(at.z, std::sin(a) * 2.65f, 1e-4f) << i;
        EXPECT_TRUE(spawners[i]->activeInHierarchy()) << i;
    }
}

TEST_F(DiamondTest, TheNormalModeHidesTheSpawnerTemplateAndBuildsNone)
{
    DataManager::gameModeIndex = 0;
    Land();
    EXPECT_TRUE(Mine::goleMine->gameObject().activeSelf());
    EXPECT_FALSE(MinesManager::instance->mineDiamondAutoSpawnerPrefab->gameObject().activeSelf());
    EXPECT_TRUE(Spawners().empty());
    ClearFirstWave();
    RunSeconds(1);
    // A cleared wave releases nothing, since there is no spawner to send a burst.
    EXPECT_EQ(Flying(), 0u);
}

// A first start laid the spawners out for pickDiamond; the player then picks the normal mode.
TEST_F(DiamondTest, ASwitchToTheNormalModeTakesTheSpawnersAway)
{
    Load();
    ASSERT_FALSE(Spawners().empty());
    DataManager::gameModeIndex = 0;
    Depart();
    // The checks come one frame later, which leaves room for objects that are removed at the end
    // of a frame.
    runtime->Frame(frame);
    EXPECT_TRUE(Spawners().empty());
    EXPECT_TRUE(FindObjectsOfType<MineDiamondAutoSpawner>().empty());
    EXPECT_TRUE(Mine::diamondMine->gameObject().activeSelf());
}

TEST_F(DiamondTest, TheBurstGrowsWithTheRunningWaveNumber)
{
    const struct {
        int32_t wave;
        int32_t diamonds;
    } cases[] = {{1, 3}, {5, 6}, {10, 11}, {16, 19}};
    for (const auto& c : cases)
        EXPECT_EQ(MineDiamondAutoSpawner::BurstSize(c.wave), c.diamonds) << "wave " << c.wave;
}

// Each spawner releases its own burst, one diamond every 0.1 s; each diamond that reaches the
// base pays a whole load and is booked as diamonds from mines.
TEST_F(DiamondTest, AClearedWaveSendsEverySpawnersBurstIntoTheBase)
{
    SetValue(DataManager::diamondAutoSpawnerSpawnerCountLevel, "diamondAutoSpawnerSpawnerCount", 2);
    SetValue(DataManager::miningMineralValueLevel, "miningMineralValue", 4);
    Land();
    ClearFirstWave();
    const int32_t diamonds = ExpectedFromFirstWave();
    ASSERT_EQ(diamonds, 6);
    EXPECT_EQ(Flying(), 2u) << "the first diamond of each burst leaves at once";
    RunSeconds(0.15f);
    // After 0.15 s one interval of 0.1 s has passed and the second has not, so each of the two
    // spawners has released 2 diamonds.
    EXPECT_EQ(Flying(), 4u);
    for (DiamondFromMine* diamond : FindObjectsOfType<DiamondFromMine>())
        EXPECT_NEAR(diamond->transform().position().magnitude(), std::sqrt(2.65f * 2.65f + 1), 0.5f);
    // Waits for both conditions, because the sum alone would not show that the air is empty. Six
    // diamonds at 4 each make 24.
    ASSERT_TRUE(RunUntil([&] { return Carried() == 4 * diamonds && Flying() == 0; }, 10));
    EXPECT_EQ(MonsterManager::instance->currentWaveDataSettement()->diamondFromMine, 4 * diamonds);
}

// A launch right after a wave: the diamonds not yet released and those still flying are paid at
// once and reach the mother ship's saved store.
TEST_F(DiamondTest, TheLaunchPaysEveryPendingAndFlyingDiamond)
{
    SetValue(DataManager::diamondAutoSpawnerSpawnerCountLevel, "diamondAutoSpawnerSpawnerCount", 3);
    Land();
    ClearFirstWave();
    const int32_t diamonds = ExpectedFromFirstWave();
    const int32_t storeBefore = DataManager::motherShipDiamondCount;
    RunSeconds(0.1f);
    ASSERT_GT(Flying(), 0u);
    // Makes sure that part of the 9 diamonds is still unpaid, or the launch would have nothing to
    // settle.
    ASSERT_LT(Carried(), diamonds);
    LunchButton::instance->ShowButton();
    LunchButton::instance->Click();
    // No frame has run since the click, so the payment must happen within it.
    EXPECT_EQ(Carried(), diamonds) << "every diamond of the bursts is paid at the launch";
    SpaceRoot::instance->ChildShipClick();
    ASSERT_TRUE(RunUntil([] { return SpaceRoot::instance->shipGoButton->showing; }, 30));
    RunSeconds(1);
    EXPECT_EQ(Flying(), 0u);
    EXPECT_EQ(Carried(), 0);
    // Reads the file again, so the comparison is with what was saved and not with the value in
    // memory.
    DataManager::LoadData();
    EXPECT_EQ(DataManager::motherShipDiamondCount, storeBefore + diamonds) << "saved";
}

// Huge bursts (levels of an edited save) are paid as one delivery per spawner at the launch: one
// floating text each, and the carried count stops at the 32-bit limit instead of going negative.
TEST_F(DiamondTest, HugePendingBurstsArePaidAsOneDeliveryPerSpawnerAndSaturate)
{
    SetValue(DataManager::diamondAutoSpawnerSpawnerCountLevel, "diamondAutoSpawnerSpawnerCount", 3);
    Land();
    ClearFirstWave();
    const std::vector<GameObject*> spawners = Spawners();
    ASSERT_EQ(spawners.size(), 3u);
    for (GameObject* spawner : spawners)
        spawner->GetComponent<MineDiamondAutoSpawner>()->SpawnDiamondByWaveIndex(1);
    CoinsManager::instance->diamondCount = 5;
    // Every burst still has diamonds to release.
    for (GameObject* spawner : spawners)
        ASSERT_GT(spawner->GetComponent<MineDiamondAutoSpawner>()->pendingCount(), 0);
    // Each diamond already in flight lands on its own; the rest comes as one delivery a spawner.
    const size_t textsBefore = FindObjectsOfType<GetMineralValueText>().size() + Flying();
    MinesManager::instance->PayAllDiamondsNow();
    EXPECT_EQ(FindObjectsOfType<GetMineralValueText>().size(), textsBefore + spawners.size());
    EXPECT_GT(Carried(), 5);
    CoinsManager::instance->diamondCount = INT32_MAX - 10;
    Base::instance->GetDiamondMineral(int64_t{1} << 40);
    EXPECT_EQ(Carried(), INT32_MAX) << "never wraps round";
}

// The base's defeat throws out half the carried diamonds; they fall, lie on the ground and go
// with the battlefield's clearing, together with the diamonds still flying.
TEST_F(DiamondTest, ADefeatThrowsOutHalfTheDiamondsWhichLieUntilTheFieldIsCleared)
{
    Land();
    ClearFirstWave();
    ASSERT_GT(Flying(), 0u);
    // An odd number shows the rounding: half of 9 is cut to 4 drops.
    CoinsManager::instance->diamondCount = 9;
    Base::instance->Dead();
    runtime->Frame(frame);
    std::vector<DiamondDrop*> drops = FindObjectsOfType<DiamondDrop>();
    ASSERT_EQ(drops.size(), 4u);
    for (DiamondDrop* drop : drops)
        EXPECT_GT(drop->speed.y, 0) << "thrown upwards";
    RunSeconds(3);
    drops = FindObjectsOfType<DiamondDrop>();
    ASSERT_EQ(drops.size(), 4u) << "they stay on the ground";
    std::vector<float> heights;
    for (DiamondDrop* drop : drops) {
        EXPECT_LT(drop->transform().position().y, 0);
        EXPECT_GT(drop->transform().position().y, -1) << "stopped at the ground";
        heights.push_back(drop->transform().position().y);
    }
    RunSeconds(1);
    // Exact equality is intended: a drop at rest must not move at all. The pointers are still
    // valid because the field is cleared only further down.
    for (size_t i = 0; i < drops.size(); ++i)
        EXPECT_EQ(drops[i]->transform().position().y, heights[i]) << "lying still";
    const int32_t kept = Carried();
    MonsterManager::instance->DestroyAliveMonsters();
    runtime->Frame(frame);
    EXPECT_TRUE(FindObjectsOfType<DiamondDrop>().empty());
    EXPECT_EQ(Flying(), 0u);
    RunSeconds(3);
    EXPECT_EQ(Carried(), kept) << "no burst pays after the defeat";
}

// The share is cut to a whole number: 13 gives 3.9 and offers 3, 14 gives 4.2 and offers 4. Below
// 10 the minimum of three applies, even with an empty ledger.
TEST_F(DiamondTest, TheOfferIsThirtyPercentOfTheLedgerButAtLeastThree)
{
    Load();
    AdditionalDiamondsButton& offer = *AdditionalDiamondsButton::instance;
    EXPECT_FALSE(offer.show) << "withdrawn at the start";
    const struct {
        int32_t inLedger;
        int32_t offered;
    } cases[] = {{0, 3}, {10, 3}, {13, 3}, {14, 4}, {20, 6}, {1000, 300}};
    for (const auto& c : cases) {
        CoinsManager::instance->diamondCount = c.inLedger;
        offer.Show();
        EXPECT_EQ(offer.diamondCount, c.offered) << c.inLedger;
        EXPECT_EQ(offer.diamondCountText->text, "+ " + std::to_string(c.offered));
        EXPECT_TRUE(offer.show);
    }
}

// Offered at the arrival, taken once with one advert, withdrawn at the next departure so that a
// click during the next flight home does nothing.
TEST_F(DiamondTest, TheOfferIsGrantedOnceAndWithdrawnAtTheDeparture)
{
    Land();
    CoinsManager::instance->AddDiamond(20);
    const int32_t storeBefore = DataManager::motherShipDiamondCount;
    LaunchAndArrive();
    AdditionalDiamondsButton& offer = *AdditionalDiamondsButton::instance;
    ASSERT_TRUE(offer.show);
    // The offer is worked out from the 10 diamonds still in the ledger, 30 percent of which is 3;
    // the full 20 would have given 6.
    EXPECT_EQ(offer.diamondCount, 3) << "the first pack of 10 had left the ledger";
    runtime->Frame(frame);
    EXPECT_GT(offer.transform().localScale.x, 0.9f);
    // Two clicks in a row within one frame must lead to a single advert and a single grant.
    offer.OnMouseUp();
    offer.OnMouseUp();
    EXPECT_EQ(AdvertHook::requestCount(), 1);
    EXPECT_FALSE(offer.show);
    runtime->Frame(frame);
    EXPECT_EQ(offer.transform().localScale.x, 0);
    ASSERT_TRUE(RunUntil([] { return SpaceRoot::instance->shipGoButton->showing; }, 10));
    RunSeconds(1);
    DataManager::LoadData();
    // The 20 carried diamonds and the 3 granted ones, counted once.
    EXPECT_EQ(DataManager::motherShipDiamondCount, storeBefore + 20 + 3);

    // Arrive again and leave the offer alone.
    Depart();
    LaunchAndArrive();
    ASSERT_TRUE(offer.show);
    Depart();
    EXPECT_FALSE(offer.show) << "withdrawn at the departure";
    LunchButton::instance->ShowButton();
    LunchButton::instance->Click();
    runtime->Frame(frame);
    ASSERT_EQ(ChildShip::instance->thisShipState, ShipState::backToMotherShip);
    // Clicks the withdrawn offer in mid-flight; a second request, or a ship-go button showing
    // before the arrival, would mean it was still active.
    offer.Click();
    EXPECT_EQ(AdvertHook::requestCount(), 1);
    EXPECT_FALSE(SpaceRoot::instance->shipGoButton->showing) << "the ship-go button is not re-armed";
}

} // namespace
