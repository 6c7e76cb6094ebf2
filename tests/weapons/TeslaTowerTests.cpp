/*
 * Fires lightning chains from the tower and checks which monsters they link, in what order and how
 * often. The chain tests call Fire() themselves and inspect the bullet after one fixed step, while
 * the timing tests let the tower charge and watch its timer or count the chains in the scene. A
 * chain starts at the monster nearest the centre, and each jump goes to the nearest one not yet
 * hit, until the wanted length is reached or no monster is left.
 */
#include "WeaponFixture.h"
#include "engine/render/LineRenderer.h"
#include "weapons/LightningChainBullet.h"
#include "weapons/TeslaTowerController.h"

#include <algorithm>

namespace {

class TeslaTowerTest : public WeaponFixture {
protected:
    TeslaTowerController& Tower() { return *WeaponsManager::instance->teslaTowerControllerPrefab; }

    // One chain fired now; its work is done in the next frame's first step.
    LightningChainBullet& Chain()
    {
        // Fire() skips the charge, so a test gets its chain at a known moment. The callers fire a
        // single chain, which is why back() is sure to be the new one.
        Tower().Fire();
        runtime->Frame(Time::fixedDeltaTime());
        return *FindObjectsOfType<LightningChainBullet>().back();
    }

    // The result keeps the order of the jumps. A monster that has been removed leaves a null in
    // its place, so the later links do not move up.
    std::vector<Monster*> Links(const LightningChainBullet& chain)
    {
        std::vector<Monster*> links;
        for (const Handle<Monster>& m : chain.chain)
            links.push_back(m.get());
        return links;
    }
};

TEST_F(TeslaTowerTest, TheChainStartsNearestTheCentreNotTheTowerAndJumpsToTheNearest)
{
    LandWith(false, false, false, true);
    const Vector3 tower = Tower().transform().position();
    Monster& byTower = Place(tower + Vector3(-0.6f, 0, 0.1f)); // 1.2 from the centre
    Monster& first = Place({1.1f, 0, 0});
    Monster& second = Place({1.6f, 0, 0.2f});
    Monster& far = Place({-3, 0, -2});
    // Checks the layout itself: the test means something only if byTower is nearer to the tower
    // than first is, while first is nearer to the centre.
    ASSERT_LT(Vector3::Distance(byTower.transform().position(), tower), Vector3::Distance(first.transform().position(), tower));
    LightningChainBullet& chain = Chain();
    // From the centre first is at 1.1 and byTower at 1.2; from first the nearest is second, 0.54
    // away. The third link goes to byTower, and the length of 3 ends the chain before far.
    EXPECT_EQ(Links(chain), (std::vector<Monster*>{&first, &second, &byTower})) << "\"teslaTowerLength\" 3";
    const LineRenderer& line = *chain.lightningLine;
    // Three links need four points, one for the start and one for each monster, so positions[1] is
    // the first monster.
    ASSERT_EQ(line.positionCount(), 4);
    EXPECT_NEAR(Vector3::Distance(line.transform().TransformPoint(line.positions[1]), first.transform().position()), 0, 1e-4f);
    const float damage = DataManager::getCurrentValueByString("teslaTowerDamage");
    for (Monster* m : {&first, &second, &byTower}) {
        EXPECT_FLOAT_EQ(LifeLost(*m), damage);
        EXPECT_TRUE(m->stuned);
    }
    EXPECT_FLOAT_EQ(LifeLost(far), 0);
    EXPECT_FLOAT_EQ(RowTotal(WeaponDamageSliderType::teslaTower), 3 * damage);
}

TEST_F(TeslaTowerTest, AChainNeverHitsOneMonsterTwice)
{
    DataManager::teslaTowerLengthLevel = 5; // 8 links wanted
    LandWith(false, false, false, true);
    Monster& a = Place({1, 0, 0});
    Monster& b = Place({1.3f, 0, 0});
    LightningChainBullet& chain = Chain();
    // Eight links are wanted but only two monsters exist, so the chain stops at two instead of
    // jumping back and forth.
    EXPECT_EQ(Links(chain), (std::vector<Monster*>{&a, &b}));
    EXPECT_EQ(chain.lightningLine->positionCount(), 3);
    EXPECT_FLOAT_EQ(LifeLost(a), DataManager::getCurrentValueByString("teslaTowerDamage"));
    EXPECT_FLOAT_EQ(LifeLost(b), DataManager::getCurrentValueByString("teslaTowerDamage"));
}

// A monster killed by its link is still there for the rest of the step: the chain jumps on
// from where it stood.
TEST_F(TeslaTowerTest, AMonsterKilledByALinkIsTheNextStartingPoint)
{
    LandWith(false, false, false, true);
    // With 5 life it dies from one link. The handle shows its removal, where a reference would be
    // left dangling.
    Handle<Monster> weak = &Place({1, 0, 0}, 5);
    // This one is 1 away from weak but 2 from the centre, while nearCentre is 2.5 and 1.5 away. A
    // chain that started again from the centre would take them in the other order.
    Monster& nearWeak = Place({2, 0, 0});
    Monster& nearCentre = Place({-1.5f, 0, 0});
    LightningChainBullet& chain = Chain();
    EXPECT_FALSE(weak) << "killed by the first link and removed with the frame";
    // The dead monster still counts as the first link, and its emptied handle reads as null.
    EXPECT_EQ(Links(chain), (std::vector<Monster*>{nullptr, &nearWeak, &nearCentre}));
}

TEST_F(TeslaTowerTest, WithoutMonstersAChainDrawsNothingAndGoesAfterASecond)
{
    LandWith(false, false, false, true);
    Handle<LightningChainBullet> chain = &Chain();
    EXPECT_TRUE(chain->chain.empty());
    EXPECT_EQ(chain->lightningLine->positionCount(), 0);
    // The two checks fall at about 0.7 s and 1.1 s, on either side of the second that an empty
    // chain stays.
    RunSeconds(0.7f);
    EXPECT_TRUE(chain) << "no target: it stays for a second";
    RunSeconds(0.4f);
    EXPECT_FALSE(chain);
}

TEST_F(TeslaTowerTest, FirstShotAndRateAtLevel0AndAtLevel15)
{
    for (const int level : {0, 15}) {
        DataManager::teslaTowerSpeedLevel = level;
        LandWith(false, false, false, true);
        Place({2, 0, 0});
        // Charging from 0 makes the first shot take a full 2 / speed, the same as the gap between
        // shots.
        Tower().timer = 0;
        const float speed = DataManager::teslaTowerSpeedValueFunc(level);
        const double start = Time::time();
        std::vector<float> shots;
        float last = Tower().timer;
        while (shots.size() < 2 && Time::time() - start < 20) {
            Step();
            // Only a shot lowers the timer, so each drop from one step to the next is recorded as
            // one.
            if (Tower().timer < last)
                shots.push_back(Time::time() - start);
            last = Tower().timer;
        }
        ASSERT_EQ(shots.size(), 2u) << "level " << level;
        EXPECT_NEAR(shots[0], 2 / speed, 0.05f) << "level " << level;
        EXPECT_NEAR(shots[1] - shots[0], 2 / speed, 0.05f) << "level " << level;
        runtime.reset();
        DataManager::ResetTest();
        runtime = std::make_unique<Runtime>(seed);
        RegisterGameScenes(*runtime);
    }
}

// "teslaTowerTriggerAgain" is the chance of a second chain 0.2 s after the first.
TEST_F(TeslaTowerTest, ASecondChainFollowsByTheTriggerAgainChance)
{
    struct Case {
        int level;
        size_t chains;
    };
    for (const Case c : {Case{0, 1}, Case{10, 2}}) {
        DataManager::teslaTowerTriggerAgainLevel = c.level;
        LandWith(false, false, false, true);
        Place({2, 0, 0});
        // This step lets the waiting monster count as a running wave before the charge is set.
        Step();
        // Just over the 2 that a shot needs, so the first chain comes in the next step and the 20
        // steps leave time for the one 0.2 s later.
        Tower().timer = 2.01f;
        size_t fired = 0;
        std::vector<LightningChainBullet*> seen;
        for (int i = 0; i < 20; ++i) {
            Step();
            for (LightningChainBullet* chain : FindObjectsOfType<LightningChainBullet>()) {
                // A chain stays in the scene for several steps, so those already seen are
                // remembered and each is counted once.
                if (std::find(seen.begin(), seen.end(), chain) == seen.end()) {
                    seen.push_back(chain);
                    ++fired;
                }
            }
        }
        EXPECT_EQ(fired, c.chains) << "trigger-again level " << c.level;
        runtime.reset();
        DataManager::ResetTest();
        runtime = std::make_unique<Runtime>(seed);
        RegisterGameScenes(*runtime);
    }
}

} // namespace
