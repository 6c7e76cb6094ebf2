/*
 * Checks the laser from its spawner to the damage of its beams. Tests of the spawner land with the
 * laser unlocked and watch or set its timer; tests of the sweep land with it locked and launch a
 * beam by hand, so no other beam adds damage. Frames of exactly one fixed step let a test stop a
 * sweep part way and change a monster or the damage level.
 */
#include "WeaponFixture.h"
#include "engine/render/LineRenderer.h"
#include "weapons/LaserBullet.h"
#include "weapons/LaserSpawnerController.h"

namespace {

class LaserTest : public WeaponFixture {
protected:
    // The roster's own spawner object is used directly, so writing its timer affects the next
    // shot.
    LaserSpawnerController& Spawner() { return *WeaponsManager::instance->laserSpawnerPrefab; }

    // A beam of the test's own, sweeping along +z through `centre`.
    LaserBullet& Beam(Vector3 centre)
    {
        LaserBullet& beam = *Instantiate(*Resources::LoadTemplate("Bullets/laserBullet"), {0.6f, 0.7f, 0.2f},
                                         Quaternion::identity())
                                 .GetComponent<LaserBullet>();
        // Sets the line of the sweep before the beam gets its first step; the place passed to
        // Instantiate lies off that line.
        beam.SetStartPosAndDir(centre, {0, 0, 1});
        return beam;
    }
};

TEST_F(LaserTest, TheSpawnerIsShownOnlyWhileTheLaserIsUnlocked)
{
    LandWith(false, false, false, false);
    EXPECT_FALSE(Spawner().gameObject().activeSelf());
    DataManager::weaponLaserUnlocked = true;
    // The unlock flag is data only; the rebuild is what brings the spawner and its row in line
    // with it.
    Rebuild();
    EXPECT_TRUE(Spawner().gameObject().activeSelf());
    EXPECT_GT(WeaponDamageSlider::laserWeaponDamageSlider->transform().localScale.x, 0) << "its row is shown";
}

TEST_F(LaserTest, FirstShotAndRateAtLevel0AndAtLevel15)
{
    for (const int level : {0, 15}) {
        DataManager::laserSpeedLevel = level;
        LandWith(false, true, false, false);
        LaserSpawnerController& spawner = Spawner();
        spawner.timer = 0;
        Place({2, 0, 0});
        const float speed = DataManager::laserSpeedValueFunc(level);
        const double start = Time::time();
        std::vector<float> shots;
        float last = spawner.timer;
        // A shot is recognised by the timer falling, since it otherwise only climbs. The 20 second
        // limit ends the loop if the laser never fires.
        while (shots.size() < 2 && Time::time() - start < 20) {
            Step();
            if (spawner.timer < last)
                shots.push_back(Time::time() - start);
            last = spawner.timer;
        }
        ASSERT_EQ(shots.size(), 2u) << "level " << level;
        // The first shot waits a full interval too: at a speed of 2 a second the shots would come
        // at 0.5 and 1.0.
        EXPECT_NEAR(shots[0], 1 / speed, 0.05f) << "level " << level;
        EXPECT_NEAR(shots[1] - shots[0], 1 / speed, 0.05f) << "level " << level;
        // The second level needs a fresh game. The old runtime is released first, because a plain
        // assignment would build the new one while the old still existed.
        runtime.reset();
        DataManager::ResetTest();
        runtime = std::make_unique<Runtime>(seed);
        RegisterGameScenes(*runtime);
    }
}

TEST_F(LaserTest, ThreeBeamsWantedTwoMonstersInViewTwoBeams)
{
    DataManager::laserCountLevel = 2;
    LandWith(false, true, false, false);
    Place({2, 0, 0});
    Place({0, 0, -2.5f});
    Place({7, 0, 0}); // out of view
    Step();
    // Past the charge time at level 0, so the next step fires.
    Spawner().timer = 1.01f;
    Step();
    EXPECT_EQ(Live<LaserBullet>(), 2u);
}

// A beam of "laserLength" 10 makes 11 steps of 0.2 centred on its point; the tip hurts the
// monsters in view closer than 0.25, so one on the line is hit by two or three steps.
TEST_F(LaserTest, TheSweepHitsWhatTheTipPassesNear)
{
    struct Case {
        Vector3 offset; // from the sweep's centre
        int hits;
    };
    // Tips at -0.2, 0 and 0.2 all reach offset 0, giving 3 hits. At 0.1 only the tips at 0 and 0.2
    // are near enough. At 0.2 to the side the neighbouring tips are about 0.28 away, leaving 1
    // hit.
    const Case cases[] = {
        {{0, 0, 0}, 3}, {{0, 0, 0.1f}, 2}, {{0.2f, 0, 0}, 1}, {{0.3f, 0, 0}, 0}, {{0, 0, 1.3f}, 1}, {{0, 0, 1.5f}, 0},
    };
    LandWith(false, false, false, false);
    const Vector3 centre{-2, 0, 0.3f};
    std::vector<Monster*> monsters;
    for (const Case& c : cases)
        monsters.push_back(&Place(centre + c.offset));
    LaserBullet& beam = Beam(centre);
    ASSERT_EQ(beam.laserLength, 10);
    // More frames than the 11 steps, so the sweep is surely over, yet the beam still exists to be
    // read.
    runtime->RunFrames(20, Time::fixedDeltaTime());
    const float damage = DataManager::getCurrentValueByString("laserDamage");
    for (size_t i = 0; i < monsters.size(); ++i)
        EXPECT_FLOAT_EQ(LifeLost(*monsters[i]), cases[i].hits * damage) << "case " << i;
    EXPECT_EQ(beam.pointCount, 11);
    EXPECT_EQ(beam.lineB->positionCount(), 11) << "one trail point per step";
    EXPECT_FALSE(beam.lineA->gameObject().activeSelf()) << "the emitter's line goes with the last step";
    // The hits of the six cases add up: 3 + 2 + 1 + 0 + 1 + 0 = 7.
    EXPECT_FLOAT_EQ(RowTotal(WeaponDamageSliderType::laser), 7 * damage);
}

TEST_F(LaserTest, ABeamReadsTheDamageAtEveryStepAndGoesASecondAfterItsSweep)
{
    LandWith(false, false, false, false);
    const Vector3 centre{2, 0, 0};
    Monster& early = Place(centre + Vector3(0, 0, -0.6f));
    Monster& late = Place(centre + Vector3(0, 0, 0.8f));
    Handle<LaserBullet> beam = &Beam(centre);
    runtime->RunFrames(4, Time::fixedDeltaTime());
    const float before = LifeLost(early);
    EXPECT_GT(before, 0);
    // Raised in mid-sweep, after the tip has hit `early` and before it nears `late`. A beam that
    // fixed its damage at launch would charge `late` the old value.
    DataManager::laserDamageLevel = 10;
    runtime->RunFrames(12, Time::fixedDeltaTime());
    EXPECT_FLOAT_EQ(LifeLost(early), before) << "passed already";
    EXPECT_FLOAT_EQ(LifeLost(late), 3 * DataManager::laserDamageValueFunc(10));
    ASSERT_TRUE(beam);
    RunSeconds(1.1f);
    EXPECT_FALSE(beam) << "the trail stays a second";
}

TEST_F(LaserTest, AMonsterThatStepsOntoTheLineBehindTheTipIsNotHit)
{
    LandWith(false, false, false, false);
    const Vector3 centre{0, 0, 2.5f};
    Monster& walker = Place({3, 0, 3});
    LaserBullet& beam = Beam(centre);
    runtime->RunFrames(8, Time::fixedDeltaTime());
    // Moved onto a stretch the tip has already covered, so only a trail that still hurts could
    // take life here.
    walker.transform().SetPosition(centre + Vector3(0, 0, -0.8f));
    runtime->RunFrames(8, Time::fixedDeltaTime());
    EXPECT_FLOAT_EQ(LifeLost(walker), 0);
    EXPECT_GT(beam.pointCount, 10);
}

TEST_F(LaserTest, ABeamWhoseMonsterDiesCompletesItsSweep)
{
    LandWith(false, true, false, false);
    Monster& target = Place({2, 0, 0});
    Step();
    Spawner().timer = 1.01f;
    Step();
    ASSERT_EQ(Live<LaserBullet>(), 1u);
    LaserBullet& beam = *FindObjectsOfType<LaserBullet>().front();
    // Killed after the launch: the sweep must run on along its line without a living target.
    target.Dead();
    runtime->RunFrames(14, Time::fixedDeltaTime());
    EXPECT_EQ(beam.pointCount, beam.laserLength + 1);
}

} // namespace
