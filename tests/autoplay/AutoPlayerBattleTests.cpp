/*
 * Lets the built-in player act in the real scene and checks two of its decisions: which relic card
 * it presses, and when it calls the reinforcement. Both tests load the scene, play to a landing,
 * then force the situation of their case between frames. The results are read from the game's own
 * counters and, for relics, from the player's log as well.
 */
#include "AutoPlayerFixture.h"

#include "battle/Base.h"
#include "battle/MonsterManager.h"
#include "options/AdvertHook.h"
#include "panels/MainCanvas.h"
#include "engine/assets/Resources.h"
#include "relics/RelicBootyPanel.h"
#include "relics/RelicDataSO.h"
#include "relics/RelicManager.h"
#include "weapons/StandInPanel.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct RelicCase {
    const char* label;
    std::vector<std::string> dealt;
    std::string picked;
};

// GoogleTest finds this by the argument's namespace and prints the label in place of the struct's
// raw bytes.
void PrintTo(const RelicCase& c, std::ostream* os) { *os << c.label; }

class AutoPlayerRelicTest : public AutoPlayerFixture, public ::testing::WithParamInterface<RelicCase> {};

// A relic choice opens during a landing with the cards of the case (a fresh install deals two);
// the player presses one.
TEST_P(AutoPlayerRelicTest, ItPressesThePreferredCardAndTheReportListsTheRelicOfTheLanding)
{
    Load();
    ASSERT_TRUE(PlayToTheLanding());
    GameObject* opened = MainCanvas::SpawnRelicBooty();
    ASSERT_NE(opened, nullptr);
    const Handle<RelicBootyPanel> panel = opened->GetComponent<RelicBootyPanel>();
    // The deal has to be over before the cards are replaced below, or it could put its own relics
    // over those of the case.
    ASSERT_TRUE(PlayUntil([&] { return panel && panel->dealt(); }, 2));
    ASSERT_EQ(panel->relicBootyContainerList.size(), GetParam().dealt.size());
    for (size_t i = 0; i < GetParam().dealt.size(); ++i)
        panel->relicBootyContainerList[i]->GetData(*Resources::LoadAsset<RelicDataSO>("RelicSOs/" + GetParam().dealt[i]));
    // The wait also ends when the handle turns empty, as the panel may be gone once the choice is
    // made.
    ASSERT_TRUE(PlayUntil([&] { return !panel || panel->chosen(); }, 5));
    Play(0.5f);

    // A total of one over all names, together with the count of the picked relic, rules out a
    // second card or a second copy.
    int32_t held = 0;
    for (auto name : RelicManager::relicNames)
        held += RelicManager::instance->CountOf(name);
    EXPECT_EQ(held, 1);
    EXPECT_EQ(RelicManager::instance->CountOf(GetParam().picked), 1);
    ASSERT_EQ(player.log().landings.size(), 1u);
    EXPECT_EQ(player.log().landings[0].relics, (std::map<std::string, int>{{GetParam().picked, 1}}));
    EXPECT_NE(player.log().SummaryLines()[0].find(", relics 1 (" + GetParam().picked + " x1), "), std::string::npos)
        << player.log().SummaryLines()[0];
    EXPECT_NE(player.log().Json().find("\"relics\": {\"" + GetParam().picked + "\": 1}"), std::string::npos)
        << player.log().Json();
}

// In three cases the preferred card is dealt second and in the last one first, so a player that
// pressed by position would fail somewhere.
INSTANTIATE_TEST_SUITE_P(
    Deals, AutoPlayerRelicTest,
    ::testing::Values(RelicCase{"DamageBeforeDiamonds", {"oldDiamond", "goldBullet"}, "goldBullet"},
                      RelicCase{"AWeaponBeforeTheShield", {"energyShield", "shuriken"}, "shuriken"},
                      RelicCase{"TheStunBeforeTheBattery", {"superBattery", "hammer"}, "hammer"},
                      RelicCase{"GoldBeforeSupplies", {"moreMonsterValue", "supplyBox"}, "moreMonsterValue"}),
    [](const ::testing::TestParamInfo<RelicCase>& info) { return std::string(info.param.label); });

struct CallCase {
    const char* label;
    float lifeShare;
    // Calls expected: the free one and the advert one, or none.
    int32_t calls;
};

void PrintTo(const CallCase& c, std::ostream* os) { *os << c.label; }

class AutoPlayerCallTest : public AutoPlayerFixture, public ::testing::WithParamInterface<CallCase> {};

// The base's life is held at the case's share while a wave fights it.
TEST_P(AutoPlayerCallTest, ItCallsTheReinforcementOnlyWhenTheBaseIsInDangerWithMonstersNear)
{
    // The request count outlives a single test, so it starts from zero here for the check at the
    // end.
    AdvertHook::ResetRequests();
    // It stays however low the life: the second call comes with a later wave.
    player = AutoPlayer(0);
    Load();
    ASSERT_TRUE(PlayToTheLanding());
    Base& base = *Base::instance;
    const StandInPanel& call = *StandInPanel::instance;
    // Nothing is called before the monsters come, however low the life.
    ASSERT_TRUE(PlayUntil([&] {
        // Set again before each frame, because the fight changes the life in between.
        base.lifeCurrent = GetParam().lifeShare * base.lifeMax;
        return MonsterManager::AnyMonsterInView();
    }, 60));
    EXPECT_EQ(call.standInCount, 1);
    int32_t callsInView = 0;
    // Up to 40 seconds of frames. The count starts at 1, and two calls take it through 0 to -1,
    // which ends the loop early.
    for (int i = 0; i < static_cast<int>(40 / frame) && call.standInCount >= 0; ++i) {
        base.lifeCurrent = GetParam().lifeShare * base.lifeMax;
        const int32_t before = call.standInCount;
        // Taken before the frame, since the player acts at its start and the monsters may have
        // left the view by its end.
        const bool inView = MonsterManager::AnyMonsterInView();
        Frame();
        if (call.standInCount < before && inView)
            ++callsInView;
    }
    // With two calls the count is -1, and 1 - (-1) = 2; with none it is still 1, which gives 0.
    EXPECT_EQ(1 - call.standInCount, GetParam().calls);
    EXPECT_EQ(callsInView, GetParam().calls) << "every call is made with monsters in view";
    // Only the second call goes through an advert, so two calls make one request.
    EXPECT_EQ(AdvertHook::requestCount(), GetParam().calls > 1 ? 1 : 0);
}

// The shares 0.3 and 0.45 enclose the mark below which the player calls, and a full life is the
// plain case.
INSTANTIATE_TEST_SUITE_P(Lives, AutoPlayerCallTest,
                         ::testing::Values(CallCase{"InDanger", 0.3f, 2}, CallCase{"JustAboveTheMark", 0.45f, 0},
                                           CallCase{"Healthy", 1.0f, 0}),
                         [](const ::testing::TestParamInfo<CallCase>& info) { return std::string(info.param.label); });

}
