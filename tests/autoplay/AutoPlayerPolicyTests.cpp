#include "AutoPlayerFixture.h"

#include "autoplay/UpgradeChoice.h"
#include "battle/Base.h"
#include "core/DataManager.h"
#include "economy/CoinsManager.h"

#include <map>
#include <ostream>
#include <string>

namespace {

class AutoPlayerPolicyTest : public AutoPlayerFixture {
protected:
    // The catalogue level of every key the tree sells, as a report lists them.
    std::map<std::string, int32_t> Levels()
    {
        AutoPlayer reader;
        reader.Finish(runtime->scene());
        return reader.log().levels;
    }
};

// Over three landings, with diamonds and gold to spare, the none policy buys nothing at all.
TEST_F(AutoPlayerPolicyTest, TheNonePolicyBuysNothingOverAFewLandings)
{
    player = AutoPlayer(AutoPlayer::defaultWavesPerLanding, ShoppingPolicy::none);
    Load();
    CoinsManager::instance->motherShipDiamondCount = 10000;
    const std::map<std::string, int32_t> before = Levels();
    ASSERT_TRUE(PlayUntil(
        [&] {
            // Gold in every landing, and a base in danger so that it launches after one wave.
            if (Landed()) {
                if (CoinsManager::instance->coinCount < 1000)
                    CoinsManager::instance->AddMoney(1000);
                Base::instance->lifeCurrent = 0.3f * Base::instance->lifeMax;
            }
            return player.log().landings.size() >= 3 && Landed();
        },
        300));
    EXPECT_TRUE(player.log().goldPurchases.empty());
    EXPECT_TRUE(player.log().diamondPurchases.empty());
    EXPECT_EQ(Levels(), before);
    EXPECT_GE(CoinsManager::instance->motherShipDiamondCount, 10000) << "diamonds come home, none go out";
    for (size_t i = 0; i + 1 < player.log().landings.size(); ++i)
        EXPECT_EQ(player.log().landings[i].cause, "launch") << "landing " << i + 1;
}

// In danger and past its waves the stay policy keeps fighting; the landing ends in a defeat,
// and the report names the first wave in which the base fell below half.
TEST_F(AutoPlayerPolicyTest, TheStayPolicyNeverLaunches)
{
    player = AutoPlayer(1, ShoppingPolicy::stay);
    Load();
    ASSERT_TRUE(PlayToTheLanding());
    Base& base = *Base::instance;
    const bool left = PlayUntil(
        [&] {
            if (Landed())
                base.lifeCurrent = 0.3f * base.lifeMax;
            return !Landed() || player.log().landings.back().waves >= 3;
        },
        240);
    ASSERT_FALSE(left) << "it launched";
    ASSERT_TRUE(Landed());
    base.Hitted(1e6f);
    Frame();
    ASSERT_EQ(player.log().landings.size(), 1u);
    const VoyageLog::Landing& landing = player.log().landings[0];
    EXPECT_EQ(landing.cause, "defeat");
    EXPECT_GE(landing.waves, 3);
    EXPECT_EQ(landing.halfLifeWave, 1);
    EXPECT_NE(player.log().Json().find("\"halfLifeWave\": 1,"), std::string::npos) << player.log().Json();
}

struct PolicyCase {
    const char* label;
    ShoppingPolicy policy;
    bool incomeFirst;
};

void PrintTo(const PolicyCase& c, std::ostream* os) { *os << c.label; }

class AutoPlayerFirstBuyTest : public AutoPlayerFixture, public ::testing::WithParamInterface<PolicyCase> {};

// With diamonds for a weapon and for an income node, the default player takes the weapon and
// the income policy the income node.
TEST_P(AutoPlayerFirstBuyTest, TheFirstPurchaseFollowsThePolicy)
{
    player = AutoPlayer(AutoPlayer::defaultWavesPerLanding, GetParam().policy);
    Load();
    CoinsManager::instance->motherShipDiamondCount = 300;
    ASSERT_TRUE(PlayUntil([&] { return !player.log().diamondPurchases.empty(); }, 60));
    ASSERT_EQ(player.log().diamondPurchases.size(), 1u);
    const std::string first = player.log().diamondPurchases.begin()->first;
    EXPECT_EQ(UpgradeChoice::IsIncome(first), GetParam().incomeFirst) << first;
}

INSTANTIATE_TEST_SUITE_P(Policies, AutoPlayerFirstBuyTest,
                         ::testing::Values(PolicyCase{"standard", ShoppingPolicy::standard, false},
                                           PolicyCase{"income", ShoppingPolicy::income, true}),
                         [](const auto& info) { return std::string(info.param.label); });

}
