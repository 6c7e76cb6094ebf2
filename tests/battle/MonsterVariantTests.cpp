/*
 * Plays short landings and checks what sets bombs, diggers, oxen and shooters apart from a plain
 * monster, then reads the shipped wave texts in a final test. A battle test typically calls
 * LandQuietly, places a monster at a chosen distance, runs frames until a state or time is
 * reached, and compares the base's life, the gold and what still exists. Distances are measured
 * from the origin, where the base stands. The landing, its managers and the time scale are static
 * state, so baselines are read after LandQuietly and the time scale is put back at the end of a
 * test.
 */
#include "battle/LifeSlider.h"
#include "battle/MonsterBomb.h"
#include "battle/MonsterDig.h"
#include "battle/MonsterOX.h"
#include "battle/MonsterShooter.h"
#include "battle/MonsterShooterBullet.h"
#include "LevelFileFixture.h"
#include "content/SceneBuilding.h"
#include "economy/CoinsManager.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// A landing without guns, with the base's regeneration off, so every change of its life is a hit.
class VariantTest : public LevelFileTest {
protected:
    // The gun flag is cleared after the inherited set-up, so nothing written there can turn it on
    // again, and before the test body starts its landing.
    void SetUp() override
    {
        LevelFileTest::SetUp();
        DataManager::weaponGunUnlocked = false;
    }
    // The time scale is static and would carry over into the next test; the bomb test leaves it at
    // 4.
    void TearDown() override
    {
        Time::SetTimeScale(1);
        LevelFileTest::TearDown();
    }
    // Regeneration is set to zero after Land, so that it reaches the base of the landing just
    // started. Tests that loop over cases call this once per case, which gives each case its own
    // landing and its own baselines.
    void LandQuietly()
    {
        Land();
        Base::instance->baseLifeRestoreSpeed = 0;
    }
    // Spawns by template name and returns the monster as its variant type. The cast yields null
    // when the template carries another component type, and the expectation then names that
    // template.
    template <class T>
    T& SpawnAs(const std::string& name, Vector3 position)
    {
        T* variant = dynamic_cast<T*>(&Spawn(name, position));
        EXPECT_NE(variant, nullptr) << name;
        return *variant;
    }
    // The list of monsters in view may itself be absent, and that counts as not in view.
    static bool InView(const Monster* monster)
    {
        const auto inView = MonsterManager::monstersInView();
        return inView && std::find(inView->begin(), inView->end(), monster) != inView->end();
    }
    // Kill gold over every record (clearing a wave starts a new one).
    static int GoldFromMonsters()
    {
        int gold = 0;
        for (const WaveDataSettlement& record : MonsterManager::instance->waveDataSettlementList)
            gold += record.goldFromMonster;
        return gold;
    }
    static size_t Projectiles() { return FindObjectsOfType<MonsterShooterBullet>().size(); }
};

// The third case calls the attack methods again after the explosion, to show that a bomb hurts the
// base once however often it is told to attack.
TEST_F(VariantTest, ABombReachingTheBaseDealsThreeOnceAndPaysNothing)
{
    struct Case {
        const char* what;
        float speed;
        bool detonateAgain;
    };
    const Case cases[] = {{"normal speed", 1, false}, {"x4", 4, false}, {"x4, told to explode again", 4, true}};
    for (const Case& c : cases) {
        LandQuietly();
        Time::SetTimeScale(c.speed);
        auto& bomb = SpawnAs<MonsterBomb>("bomb", {1.6f, 0, 0});
        // The handle turns false once the bomb is destroyed, which can happen inside RunUntil.
        // After that point only the handle may be asked, not the reference.
        Handle<MonsterBomb> handle = &bomb;
        const float life = Base::instance->lifeCurrent;
        const int gold = GoldFromMonsters();
        // Either outcome ends the wait, because at x4 the bomb may explode and be gone before the
        // condition is looked at again.
        ASSERT_TRUE(RunUntil([&] { return !handle || handle->exploded(); }, 5)) << c.what;
        // Skipped when the bomb is already gone, since there is nothing left to call.
        if (c.detonateAgain && handle) {
            handle->BombAttack();
            handle->MeleeAttackMent();
        }
        // These frames give the bomb time to be removed and any second hit or payment time to show
        // up before the checks.
        runtime->RunFrames(30, frame);
        EXPECT_FALSE(handle) << c.what;
        EXPECT_FLOAT_EQ(Base::instance->lifeCurrent, life - MonsterBomb::bombDamage) << c.what;
        EXPECT_EQ(GoldFromMonsters(), gold) << c.what;
        // A payment may sit in the running total instead of a wave record, so both places must be
        // unchanged.
        EXPECT_FLOAT_EQ(MonsterManager::instance->monsterValueTotal, 0) << c.what;
        EXPECT_TRUE(FindObjectsOfType<LifeSlider>().empty()) << c.what << ": the bomb's bar is gone";
    }
}

TEST_F(VariantTest, ABombShotOnTheWayPaysItsValue)
{
    LandQuietly();
    auto& bomb = SpawnAs<MonsterBomb>("bomb", {3, 0, 0});
    const float life = Base::instance->lifeCurrent;
    const int gold = GoldFromMonsters();
    // Copied now, because the bomb is destroyed during the frames below and its reference can no
    // longer be read then.
    const float value = bomb.monsterValue;
    bomb.Hitted(100);
    // Read before another frame runs: a bomb that is shot must die without counting as exploded.
    EXPECT_FALSE(bomb.exploded());
    runtime->RunFrames(60, frame);
    EXPECT_FLOAT_EQ(Base::instance->lifeCurrent, life);
    // Adding the record and the running total makes the check independent of whether the wave has
    // been settled yet. A value of 2 passes as 2 + 0 and as 0 + 2.
    EXPECT_FLOAT_EQ(static_cast<float>(GoldFromMonsters() - gold) + MonsterManager::instance->monsterValueTotal, value);
}

// Follows the digger through its three phases: tunnelling, breaking the surface and walking. The
// same underground checks run in the first two, and their opposites in the third.
TEST_F(VariantTest, ADiggerIsNeitherInViewNorHurtUntilItHasDugOut)
{
    LandQuietly();
    auto& digger = SpawnAs<MonsterDig>("digger", {3.5f, 0, 0});
    Handle<MonsterDig> handle = &digger;
    Step();
    const float life = digger.lifeCurrent;
    // Uses a hit of 100, the same amount that kills the digger at the end of the test, so
    // unchanged life means that the hit was ignored and not merely small.
    auto underground = [&](const char* when) {
        EXPECT_FALSE(InView(&digger)) << when;
        EXPECT_FALSE(digger.monsterSpriteRenderer->gameObject().activeSelf()) << when;
        digger.Hitted(100);
        EXPECT_FLOAT_EQ(digger.lifeCurrent, life) << when;
    };
    underground("tunnelling inside the gun range");
    ASSERT_TRUE(RunUntil([&] { return digger.thisDigMonsterState != MonsterDig::DigMonsterState::digging; }, 10));
    // The two bounds leave a window of 0.05 below digOutDistance. The digger must change state as
    // it crosses the line, neither before it nor well past it.
    EXPECT_LT(digger.distanceToBase(), MonsterDig::digOutDistance);
    EXPECT_GT(digger.distanceToBase(), MonsterDig::digOutDistance - 0.05f);
    const Vector3 surfacedAt = digger.transform().position();
    // Stops 0.1 seconds short of digOutTime. The 0.2 seconds run further down end 0.1 seconds
    // beyond it, so the change to walking is caught between the two.
    RunSeconds(MonsterDig::digOutTime - 0.1f);
    underground("breaking the surface");
    EXPECT_EQ(digger.transform().position(), surfacedAt) << "it stands still while it digs out";
    RunSeconds(0.2f);
    EXPECT_EQ(digger.thisDigMonsterState, MonsterDig::DigMonsterState::moveOnGround);
    EXPECT_TRUE(InView(&digger));
    EXPECT_TRUE(digger.monsterSpriteRenderer->gameObject().activeSelf());
    digger.Hitted(100);
    // The removal is looked for after one more frame, through the handle, because the reference is
    // no longer valid by then.
    runtime->Frame(frame);
    EXPECT_FALSE(handle) << "on the ground it dies like any monster";
}

// This ox is placed directly instead of by the oxGroup way, and so has no charge to run.
TEST_F(VariantTest, AnOxFromAnotherSpawnWayStandsStillAndLeavesAfter25Seconds)
{
    LandQuietly();
    auto& ox = SpawnAs<MonsterOX>("ox", {2.5f, 0, 2.5f});
    Handle<MonsterOX> handle = &ox;
    const Vector3 placed = ox.transform().position();
    const int gold = GoldFromMonsters();
    // Checks half a second before runAwayTime, then half a second after it, so leaving too early
    // and leaving too late both fail.
    RunSeconds(MonsterOX::runAwayTime - 0.5f);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->transform().position(), placed);
    // With regeneration off, a single hit at any time during the wait would still be missing from
    // the base's life here.
    EXPECT_FLOAT_EQ(Base::instance->lifeCurrent, Base::instance->lifeMax) << "an ox never attacks";
    RunSeconds(1);
    EXPECT_FALSE(handle);
    // Leaving must not count as a kill, so neither the wave records nor the running total may
    // grow.
    EXPECT_EQ(GoldFromMonsters(), gold);
    EXPECT_FLOAT_EQ(MonsterManager::instance->monsterValueTotal, 0);
    EXPECT_TRUE(FindObjectsOfType<LifeSlider>().empty());
}

TEST_F(VariantTest, TheOxGroupChargesInRowsOfThreeAcrossTheField)
{
    LandQuietly();
    UseWave("ox_2_oxGroup");
    // Brings the spawn on at once instead of waiting for the timer.
    MonsterManager::instance->spawnTimer = 0;
    ASSERT_TRUE(RunUntil([] { return MonsterManager::AllMonsters().size() == 2; }, 2));
    std::vector<MonsterOX*> herd;
    for (Monster* m : MonsterManager::AllMonsters())
        herd.push_back(dynamic_cast<MonsterOX*>(m));
    ASSERT_NE(herd[0], nullptr);
    const Vector3 from = herd[0]->transform().position();
    const Vector3 run = herd[0]->monsterRunDir;
    // Towards the base, a fifth of a unit to the side for each unit forward.
    const Vector3 back = -Vector3(from.x, 0, from.z).normalized();
    // The run vector is one unit towards the base plus 0.2 sideways, so its dot product with the
    // unit vector to the base is 1. Its length is the root of 1 + 0.04, about 1.02, and it is not
    // normalized.
    EXPECT_NEAR(Vector3::Dot(run, back), 1, 1e-4f);
    EXPECT_NEAR(run.magnitude(), std::sqrt(1.04f), 1e-4f);
    EXPECT_EQ(herd[1]->monsterRunDir, run);
    RunSeconds(2);
    const Vector3 moved = herd[0]->transform().position() - from;
    // Both vectors are normalized here, so only the direction is compared; the distance follows
    // below.
    EXPECT_NEAR(Vector3::Dot(moved.normalized(), run.normalized()), 1, 1e-3f);
    // The path is the run vector's length times 0.5, times speed, times two seconds. At a speed of
    // 1 that is 1.02 * 0.5 * 2, or about 1.02 units.
    EXPECT_NEAR(moved.magnitude(), run.magnitude() * 0.5f * herd[0]->speed * 2, 0.05f);
}

TEST_F(VariantTest, AShooterStopsJustInsideTheGunRangeButNoCloserThanTwo)
{
    struct Case {
        float distanceFromGunRadius;
        float stop;
    };
    // The gun range at a fresh install is 4: stops at 3.5, or at 2 when that range is "less than 2.5".
    const Case cases[] = {{0.5f, 3.5f}, {3, MonsterShooter::closestStop}};
    for (const Case& c : cases) {
        LandQuietly();
        // The stops in the table are worked out from a range of 4, so any other range ends the
        // test here.
        ASSERT_FLOAT_EQ(DataManager::gunRangeValueCurrent(), 4);
        auto& shooter = SpawnAs<MonsterShooter>("shooter", {5, 0, 0});
        // Set before the first frame moves the shooter. In the first case 4 - 0.5 gives a stop at
        // 3.5; in the second 4 - 3 gives 1, which is too close, so closestStop applies.
        shooter.distanceFromGunRadius = c.distanceFromGunRadius;
        ASSERT_TRUE(RunUntil([&] { return shooter.thisMonsterShooterState == MonsterShooter::MonsterShooterState::shooting; }, 20));
        const double stoppedAt = Time::time();
        EXPECT_LT(shooter.distanceToBase(), c.stop);
        EXPECT_GT(shooter.distanceToBase(), c.stop - 0.02f);
        const Vector3 standing = shooter.transform().position();
        ASSERT_TRUE(RunUntil([&] { return Projectiles() > 0; }, 5));
        EXPECT_NEAR(Time::time() - stoppedAt, shooter.attackInterval, 0.05f) << "first shot after one interval";
        RunSeconds(4);
        // Four more seconds of shooting must neither move it closer nor send it back to walking.
        EXPECT_EQ(shooter.transform().position(), standing);
        EXPECT_EQ(shooter.thisMonsterShooterState, MonsterShooter::MonsterShooterState::shooting);
    }
}

// Runs the same fight with and without stuns and compares the number of shots. Each run lands
// afresh, so the first shooter and its projectiles do not count in the second.
TEST_F(VariantTest, AStunnedShooterKeepsItsRate)
{
    auto shotsIn = [this](bool stunned) {
        LandQuietly();
        // 3.4 lies just inside the usual stop at 3.5, so shooting starts almost at once and the
        // walk takes no part in the count.
        auto& shooter = SpawnAs<MonsterShooter>("shooter", {3.4f, 0, 0});
        EXPECT_TRUE(RunUntil([&] { return shooter.thisMonsterShooterState == MonsterShooter::MonsterShooterState::shooting; }, 1));
        int shots = 0;
        size_t seen = Projectiles();
        // Over these 540 frames the stunned run is stunned nine times, at frames 0, 60 and so on
        // up to 480.
        for (int i = 0; i < 60 * 9; ++i) {
            if (stunned && i % 60 == 0)
                shooter.Stuned();
            runtime->Frame(frame);
            // A shot is counted when the number of projectiles rises from one frame to the next.
            // Refreshing the last count every frame lets it fall when one hits the base: 0, 1, 1,
            // 0, 1 gives two shots.
            if (Projectiles() > seen)
                ++shots;
            seen = Projectiles();
        }
        return shots;
    };
    const int normal = shotsIn(false);
    // Pinned to a number first, so two runs without any shots cannot pass as equal.
    EXPECT_EQ(normal, 4);
    EXPECT_EQ(shotsIn(true), normal);
}

TEST_F(VariantTest, AProjectileHitsTheBaseForHalfOnceItIsWithinHalfAUnit)
{
    LandQuietly();
    const float life = Base::instance->lifeCurrent;
    GameObject& glob = Instantiate(*Resources::LoadTemplate(MonsterShooter::bulletPath), {3, 0.5f, 0}, Quaternion::identity());
    Handle<GameObject> handle = &glob;
    // 3.04 units at 2.25 a second.
    RunSeconds(1.1f);
    // After 1.1 seconds it has flown about 2.48 units and has 0.57 left, just outside the half
    // unit. It crosses that line at about 1.13 seconds, well within the wait below.
    ASSERT_TRUE(handle);
    EXPECT_FLOAT_EQ(Base::instance->lifeCurrent, life);
    ASSERT_TRUE(RunUntil([&] { return !handle; }, 1));
    EXPECT_FLOAT_EQ(Base::instance->lifeCurrent, life - MonsterShooterBullet::damage);
}

TEST_F(VariantTest, AProjectileOutsideALandingInPlayDoesNothingAndRemovesItself)
{
    struct Case {
        const char* what;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"launched home", [] { Base::instance->SwitchOff(); }},
        {"base destroyed", [] { Base::instance->Dead(); }},
    };
    for (const Case& c : cases) {
        LandQuietly();
        // A count other than zero, so that a loss or a reset of the diamonds would show.
        CoinsManager::instance->diamondCount = 40;
        // Less life than the half a projectile takes. At (0.3, 0.3, 0) it is 0.42 from the origin,
        // so it is already within the half unit that makes it hit.
        Base::instance->lifeCurrent = 0.4f;
        // Close enough to hit, and the hit would destroy the base.
        GameObject& glob = Instantiate(*Resources::LoadTemplate(MonsterShooter::bulletPath), {0.3f, 0.3f, 0}, Quaternion::identity());
        Handle<GameObject> handle = &glob;
        const GameState before = GameManager::instance->thisGameState;
        const int diamonds = CoinsManager::instance->diamondCount;
        // Read before the landing is ended, so a change by the ending or by the projectile in the
        // following frame would show.
        const float life = Base::instance->lifeCurrent;
        c.end();
        runtime->Frame(frame);
        EXPECT_FALSE(handle) << c.what;
        EXPECT_FLOAT_EQ(Base::instance->lifeCurrent, life) << c.what;
        // The diamonds are compared only when the ending left the game state as it was.
        if (before == GameManager::instance->thisGameState) {
            EXPECT_EQ(CoinsManager::instance->diamondCount, diamonds) << c.what;
        }
    }
}

TEST_F(VariantTest, RemovingTheAliveMonstersTakesTheirProjectilesToo)
{
    LandQuietly();
    Spawn("shooter", {3, 0, 0});
    // Placed by hand, so the test need not wait for the shooter's first interval.
    Instantiate(*Resources::LoadTemplate(MonsterShooter::bulletPath), {3, 0.5f, 0}, Quaternion::identity());
    MonsterManager::instance->DestroyAliveMonsters();
    runtime->Frame(frame);
    EXPECT_EQ(Projectiles(), 0u);
    EXPECT_TRUE(MonsterManager::AllMonsters().empty());
}

TEST_F(VariantTest, AVariantTemplateMissingAFieldIsLoggedOnceAndFightsAsAPlainMonster)
{
    // Registered under "Monsters/" but spawned by the bare name. The interval of zero is the
    // missing field here; the digger below lacks a sprite child.
    Resources::RegisterTemplate("Monsters/shooterNoInterval", [](GameObject& root) {
        AddSpriteChild(root, "Sprite", "Sprites/Monsters/shooter1", Sorting::monster);
        root.AddComponent<MonsterShooter>().attackInterval = 0;
    });
    Resources::RegisterTemplate("Monsters/diggerNoSprite", [](GameObject& root) { root.AddComponent<MonsterDig>(); });
    LandQuietly();
    ::testing::internal::CaptureStderr();
    auto& shooter = SpawnAs<MonsterShooter>("shooterNoInterval", {2, 0, 0});
    // A second shooter from the same template: the message is expected once per template, not once
    // per monster.
    SpawnAs<MonsterShooter>("shooterNoInterval", {0, 0, 2});
    auto& digger = SpawnAs<MonsterDig>("diggerNoSprite", {-3, 0, 0});
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(log, "\"shooterNoInterval\" lacks a positive attackInterval"), 1) << log;
    EXPECT_EQ(Count(log, "\"diggerNoSprite\" lacks a sprite"), 1) << log;
    Step();
    EXPECT_TRUE(InView(&digger)) << "a plain monster is in view at once";
    // One point must now come off at once, whereas a working digger ignores even a hit of 100
    // while underground.
    const float life = digger.lifeCurrent;
    digger.Hitted(1);
    EXPECT_FLOAT_EQ(digger.lifeCurrent, life - 1);
    // The shooter walks into melee reach and hits the base instead of stopping to shoot.
    const float baseLife = Base::instance->lifeCurrent;
    RunSeconds(5);
    // Closer than closestStop, the nearest point at which a working shooter would halt.
    EXPECT_LT(shooter.distanceToBase(), 1);
    EXPECT_EQ(shooter.thisMonsterShooterState, MonsterShooter::MonsterShooterState::moving);
    EXPECT_EQ(Projectiles(), 0u);
    EXPECT_LT(Base::instance->lifeCurrent, baseLife);
}

} // namespace

namespace {

// The shipped level file teaches the variants: in every column each one first comes in a wave of
// its own, later ones mix them; every spawn way is used, the herd way only by oxen, and no two
// columns are the same.
TEST_F(VariantTest, TheLevelFileBringsEachVariantAloneBeforeMixingIt)
{
    // Only the level data is needed, so no landing is started.
    Load();
    LevelManager& levels = *LevelManager::instance;
    const std::string variants[] = {"bomb", "digger", "ox", "shooter"};
    std::vector<std::vector<std::string>> columns;
    for (const char* column : {"levelContent", "levelContent2", "levelContent3"}) {
        SCOPED_TRACE(column);
        levels.levelContentName = column;
        std::set<std::string> ways;
        std::map<std::string, int> firstWave;
        std::vector<std::string> waves;
        // The bound is inclusive, so the index equal to monsterLevelsCount is checked as well.
        for (int wave = 0; wave <= MonsterManager::instance->monsterLevelsCount; ++wave) {
            waves.push_back(levels.GetCurrentLevelContent(wave).value_or(""));
            const MonsterLevel parsed = levels.ParseMonsterLevel(wave);
            std::set<std::string> names;
            for (const MonsterGroup& group : parsed.monsterGroups) {
                ASSERT_TRUE(group.monsterPrefab) << waves.back();
                const std::string name = group.monsterPrefab->name;
                // A set, so several groups of one variant in the same wave still count as that
                // variant alone.
                names.insert(name);
                ways.insert(group.thisSpawnWay);
                if (group.thisSpawnWay == "oxGroup") {
                    EXPECT_NE(group.monsterPrefab->GetComponent<MonsterOX>(), nullptr) << waves.back();
                }
            }
            for (const std::string& v : variants) {
                // Only the first wave with a variant is judged. A wave of bombs alone passes; if
                // bombs first came together with shooters, the set would hold two names and fail.
                if (names.count(v) && !firstWave.count(v)) {
                    firstWave[v] = wave;
                    EXPECT_EQ(names.size(), 1u) << v << " first comes alone: " << waves.back();
                }
            }
        }
        // A variant that never appears would slip past the check above, so its presence is
        // required here.
        for (const std::string& v : variants)
            EXPECT_TRUE(firstWave.count(v)) << v;
        // Equality works both ways: a way that no wave uses fails, and so does a way missing from
        // this list.
        EXPECT_EQ(ways, (std::set<std::string>{"average", "line", "oxGroup", "random", "sector"}));
        columns.push_back(waves);
    }
    EXPECT_NE(columns[0], columns[1]);
    EXPECT_NE(columns[1], columns[2]);
    EXPECT_NE(columns[0], columns[2]);
}

} // namespace
