#include "economy/Coin.h"

#include "../persistence/SaveFolderFixture.h"
#include "economy/CoinsManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// The ledger, a base at the origin, and coins dropped where monsters die.
class CoinFlightTest : public SaveFolderTest {
protected:
    void SetUp() override
    {
        SaveFolderTest::SetUp();
        runtime.RegisterScene("Main", [](Scene& scene) {
            scene.CreateObject("CoinsManager").AddComponent<CoinsManager>();
            scene.CreateObject("Base");
        });
        runtime.LoadScene("Main");
        runtime.Frame(step);
    }

    Coin& DropCoin(Vector3 where)
    {
        GameObject& coin = runtime.scene().CreateObject("Coin");
        coin.AddComponent<SpriteRenderer>();
        coin.transform().SetPosition(where);
        return coin.AddComponent<Coin>();
    }

    // Frames until every coin has landed, with a generous bound so a lost coin fails the test.
    void RunUntilCoinsLand()
    {
        for (int i = 0; i < 2000 && !FindObjectsOfType<Coin>().empty(); ++i)
            runtime.Frame(step);
    }

    static constexpr float step = 0.02f;
    Runtime runtime{21};
};

TEST_F(CoinFlightTest, ACoinFliesToTheBaseAndPaysOneGold)
{
    DropCoin({3, 0, 2});
    RunUntilCoinsLand();
    EXPECT_TRUE(FindObjectsOfType<Coin>().empty());
    EXPECT_EQ(CoinsManager::instance->coinCount, 1);
    runtime.RunFrames(50, step);
    EXPECT_EQ(CoinsManager::instance->coinCount, 1);
}

TEST_F(CoinFlightTest, ACoinSetsOffUpwardsAndOutwardsBeforeCurvingIn)
{
    Coin& coin = DropCoin({4, 0, 0});
    Transform& flying = coin.transform();
    runtime.Frame(step);
    EXPECT_GT(flying.position().y, 0);
    EXPECT_GT(flying.position().x, 3.9f); // the radial part of the start still points away from the base
    EXPECT_GT(coin.dir.magnitude(), 0.4f);
    EXPECT_EQ(CoinsManager::instance->coinCount, 0);
}

TEST_F(CoinFlightTest, EveryCoinArrivesAndPaysOnceWhereverItDrops)
{
    const Vector3 drops[] = {{5, 0, 0}, {-4, 0, 3}, {0, 0, -6}, {0.1f, 0, 0}, {7, 0, 7}, {-2, 0, -2}};
    for (Vector3 where : drops)
        DropCoin(where);
    RunUntilCoinsLand();
    EXPECT_TRUE(FindObjectsOfType<Coin>().empty());
    EXPECT_EQ(CoinsManager::instance->coinCount, static_cast<int32_t>(std::size(drops)));
    EXPECT_EQ(CoinsManager::instance->goldCountText.get(), nullptr);
}

TEST_F(CoinFlightTest, EachFixedStepSteersThenMovesAndJudgesArrivalFromWhereItWas)
{
    // Half a fixed step: the coin starts (picks its direction) but does not move yet.
    Coin& coin = DropCoin({4, 0, 0});
    runtime.Frame(step / 2);
    coin.dir = Vector3::up();
    runtime.Frame(step / 2);
    // dir = up + (towards base - up) * 0.075, then the move is dir * 0.02 s * speed 5.
    EXPECT_NEAR(coin.dir.x, -0.075f, 1e-6f);
    EXPECT_NEAR(coin.dir.y, 0.925f, 1e-6f);
    EXPECT_NEAR(coin.transform().position().x, 3.9925f, 1e-5f);
    EXPECT_NEAR(coin.transform().position().y, 0.0925f, 1e-5f);
    EXPECT_NEAR(coin.transform().position().z, 0, 1e-6f);
    Destroy(coin.gameObject());

    struct Row {
        float startX;
        int32_t goldAfterFirstStep;
    };
    // Heading straight in at 0.1 per step: from 0.26 the coin ends inside 0.25 but was outside
    // when the step began, so it pays one step later; from 0.24 it pays at once.
    const Row rows[] = {{0.26f, 0}, {0.24f, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.startX);
        CoinsManager::instance->coinCount = 0;
        Coin& near = DropCoin({row.startX, 0, 0});
        runtime.Frame(step / 2);
        near.dir = Vector3(-1, 0, 0);
        runtime.Frame(step / 2);
        EXPECT_EQ(CoinsManager::instance->coinCount, row.goldAfterFirstStep);
        RunUntilCoinsLand();
        EXPECT_EQ(CoinsManager::instance->coinCount, 1);
    }
}

TEST_F(CoinFlightTest, TheCoinPictureIsTurnedByAWholeNumberOfDegrees)
{
    Coin& coin = DropCoin({2, 0, 2});
    runtime.Frame(step);
    const float angle = coin.GetComponent<SpriteRenderer>()->transform().localEulerAngles().z;
    EXPECT_NEAR(angle, std::round(angle), 0.01f);
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 360);
}

} // namespace
