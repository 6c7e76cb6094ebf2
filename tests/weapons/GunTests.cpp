/*
 * Runs the gun weapon in a live scene and checks what comes out: how many guns the roster builds
 * and where, how a turret aims, recoils and fires, and how bullets home, retarget, bounce and deal
 * damage. Some tests push a gun's shootTimer past shootInterval so that the next step fires;
 * others instantiate the bullet template beside hand-placed monsters, which leaves the gun's
 * timing out of the result. Removed objects linger until the frame ends, so cases that share a
 * scene run a frame before the next case counts anything.
 */
#include "battle/Monster.h"
#include "../content/LandingFixture.h"
#include "core/GameSpeedManager.h"
#include "economy/Coin.h"
#include "economy/CoinsManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/Bullet.h"
#include "weapons/GunController.h"
#include "weapons/GunRangeManager.h"
#include "weapons/WeaponsManager.h"

#include <cmath>

namespace {

class GunTest : public LandingFixture {
protected:
    // The roster keeps handles, which turn false once their gun is removed, so such entries are
    // skipped. The raw pointers returned carry no such check: after GetWeapons rebuilds the
    // roster, take a fresh list.
    std::vector<GunController*> LiveGuns()
    {
        std::vector<GunController*> guns;
        for (Handle<GunController>& gun : WeaponsManager::instance->gunControllerList) {
            if (gun)
                guns.push_back(gun.get());
        }
        return guns;
    }
    size_t BulletsInFlight() { return FindObjectsOfType<Bullet>().size(); }
    // The turret art's barrel is its picture's up; this is where it points in the world.
    static Vector3 Barrel(const GunController& gun)
    {
        // The world rotation includes the turn of every parent, so the result can be compared with
        // world positions. It has length 1, which makes its x the cosine of the angle to the +x
        // axis.
        return gun.gunTopSpriteRenderer->transform().rotation() * Vector3::up();
    }
};

TEST_F(GunTest, TheRosterBuildsGunCountGunsOnARing)
{
    struct Case {
        int level;
        bool unlocked;
        size_t guns;
    };
    // An unlocked roster has level + 1 guns, so level 3 gives 4. The locked case has level 5 to
    // show that a level alone builds nothing, and the last case ties the top level to maxGunCount.
    const Case cases[] = {{0, true, 1}, {1, true, 2}, {3, true, 4}, {5, false, 0},
        {DataManager::maxLevel, true, WeaponsManager::maxGunCount}};
    Land();
    WeaponsManager& roster = *WeaponsManager::instance;
    for (const Case& c : cases) {
        DataManager::gunCountLevel = c.level;
        DataManager::weaponGunUnlocked = c.unlocked;
        roster.GetWeapons();
        roster.UpdateWeaponDatas();
        // Without this frame the guns of the previous case would still be found by
        // FindObjectsOfType and spoil the second count.
        runtime->Frame(frame);
        const std::vector<GunController*> guns = LiveGuns();
        ASSERT_EQ(guns.size(), c.guns) << "gunCount level " << c.level;
        EXPECT_EQ(FindObjectsOfType<GunController>().size(), c.guns) << "old guns are gone";
        EXPECT_FALSE(roster.gunControllerPrefab->gameObject().activeSelf()) << "the template stays hidden";
        for (size_t i = 0; i < guns.size(); ++i) {
            // Gun i of n sits i/n of a turn past a fixed 0.375 turn, which is 135 degrees. A lone
            // gun is therefore near (-0.283, 0.283), and two guns stand opposite each other at 135
            // and 315 degrees.
            const float a = 2 * Mathf::PI * (static_cast<float>(i) / guns.size() + 0.375f);
            const Vector3 p = guns[i]->transform().localPosition;
            EXPECT_NEAR(p.x, 0.4f * std::cos(a), 1e-5f);
            EXPECT_NEAR(p.z, 0.4f * std::sin(a), 1e-5f);
        }
    }
}

TEST_F(GunTest, EveryRebuildMakesNewGunsInTheSamePlacesWithTheTemplatesTimer)
{
    DataManager::gunCountLevel = 1;
    Land();
    WeaponsManager& roster = *WeaponsManager::instance;
    std::vector<Handle<GunController>> before;
    std::vector<Vector3> places;
    for (GunController* gun : LiveGuns()) {
        // Marks the old guns, so that a rebuild carrying their timers over would differ from the
        // template's value checked below.
        gun->shootTimer = 0.05f; // as if it had just fired
        before.emplace_back(gun);
        places.push_back(gun->transform().localPosition);
    }
    ASSERT_EQ(before.size(), 2u);
    roster.GetWeapons();
    roster.UpdateWeaponDatas();
    const std::vector<GunController*> after = LiveGuns();
    ASSERT_EQ(after.size(), places.size());
    for (size_t i = 0; i < after.size(); ++i) {
        // Compared before the next frame runs, because the handles in `before` are empty after it
        // and the check would then prove nothing.
        EXPECT_NE(after[i], before[i].get()) << "gun " << i << " is a new one";
        EXPECT_NEAR(Vector3::Distance(after[i]->transform().localPosition, places[i]), 0, 1e-5f) << "gun " << i;
        EXPECT_FLOAT_EQ(after[i]->shootTimer, roster.gunControllerPrefab->shootTimer) << "gun " << i;
    }
    runtime->Frame(frame);
    for (const Handle<GunController>& old : before)
        EXPECT_FALSE(old) << "the old guns are removed at the end of the frame";
}

TEST_F(GunTest, TheTurretTurnsToTheTargetsSideMovesTheFirePointAndRecoilsBack)
{
    struct Case {
        float x;
        bool turned;
        float firePointX;
        float recoilX;
    };
    // A monster at x = 0 exactly counts as being on the negative side.
    const Case cases[] = {{2, false, 0.3f, -0.05f}, {-2, true, -0.3f, 0.05f}, {0, true, -0.3f, 0.05f}};
    Land();
    GunController& gun = *LiveGuns().front();
    Transform& turret = gun.gunTopSpriteRenderer->transform();
    const Quaternion rest = turret.localRotation;
    // The half turn stands on the left of the product, so it is applied about the parent's
    // vertical axis after the resting rotation, not about the sprite's own tilted axis.
    const Quaternion turned = Quaternion::Euler(0, 180, 0) * rest;
    for (const Case& c : cases) {
        Monster& monster = Spawn("brute", {c.x, 0, 2});
        // Just past the interval, so the gun fires in the very next step and the assertion can
        // demand exactly one bullet.
        gun.shootTimer = gun.shootInterval + 0.01f;
        Step();
        ASSERT_EQ(BulletsInFlight(), 1u) << "x " << c.x;
        const Quaternion expected = c.turned ? turned : rest;
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1;
        // its absolute value accepts both.
        EXPECT_NEAR(std::fabs(Quaternion::Dot(turret.localRotation, expected)), 1, 1e-5f) << "x " << c.x;
        EXPECT_FLOAT_EQ(gun.firePoint->localPosition.x, c.firePointX) << "x " << c.x;
        EXPECT_FLOAT_EQ(gun.firePoint->localPosition.y, gun.firePoint->position().y) << "x " << c.x;
        Bullet& bullet = *FindObjectsOfType<Bullet>().front();
        EXPECT_EQ(bullet.targetMonster.get(), &monster);
        EXPECT_NEAR(Vector3::Distance(bullet.transform().position(), gun.firePoint->position()), 0, 1e-5f)
            << "the bullet starts at the fire point";
        // The recoil is caught part way: for x = 2 the turret must be between -0.07 and -0.03
        // after five frames, against the direction of fire. A tenth of a second later it must be
        // back at 0.
        runtime->RunFrames(5, frame);
        EXPECT_NEAR(turret.localPosition.x, c.recoilX, 0.02f) << "recoiling, x " << c.x;
        RunSeconds(0.1f);
        EXPECT_FLOAT_EQ(turret.localPosition.x, 0) << "back in place, x " << c.x;
        EXPECT_FLOAT_EQ(turret.localPosition.y, turret.position().y);
        // The next case reuses this gun and again expects a single bullet, so both the old target
        // and the old shot have to go, and the frame lets the removals take effect.
        Destroy(monster.gameObject());
        for (Bullet* b : FindObjectsOfType<Bullet>())
            Destroy(b->gameObject());
        runtime->Frame(frame);
    }
}

TEST_F(GunTest, BarrelFirePointAndBulletAllPointAtTheTargetsSide)
{
    Land();
    GunController& gun = *LiveGuns().front();
    // Multiplying by x folds both sides into one check. For x = -2.5 a barrel pointing along -x
    // gives 2.5, above the bound of 2.25; one pointing the wrong way gives -2.5.
    for (const float x : {2.5f, -2.5f}) {
        Monster& monster = Spawn("brute", {x, 0, 1});
        gun.shootTimer = gun.shootInterval + 0.01f;
        Step();
        ASSERT_EQ(BulletsInFlight(), 1u) << "x " << x;
        const Vector3 gunPosition = gun.transform().position();
        // The 0.9 allows about 25 degrees off the x axis. The monster also stands 1 away in z, yet
        // the barrel is held to the side, not to the exact direction.
        EXPECT_GT(Barrel(gun).x * x, 0.9f * std::fabs(x)) << "the barrel points away from a target at x " << x;
        EXPECT_NEAR(Barrel(gun).y, 0, 1e-4f) << "the turret stays flat on the deck";
        EXPECT_GT((gun.firePoint->position().x - gunPosition.x) * x, 0) << "fire point behind the barrel, x " << x;
        const Bullet& bullet = *FindObjectsOfType<Bullet>().front();
        EXPECT_GT((bullet.transform().position().x - gunPosition.x) * x, 0) << "the bullet leaves backwards, x " << x;
        Destroy(monster.gameObject());
        for (Bullet* b : FindObjectsOfType<Bullet>())
            Destroy(b->gameObject());
        runtime->Frame(frame);
    }
}

TEST_F(GunTest, AChargedGunWaitsForTheRangeThenTheBulletHomesAndHits)
{
    Land();
    GunController& gun = *LiveGuns().front();
    Monster& beetle = Spawn("beetle", {-6, 0, 0}); // in view only once it walks inside the range
    beetle.speed = 4;
    RunSeconds(0.7f);
    EXPECT_EQ(BulletsInFlight(), 0u);
    // The timer goes on past the interval while there is nothing to shoot at, so the charge is
    // kept and not restarted.
    EXPECT_GT(gun.shootTimer, gun.shootInterval) << "charged and waiting";
    ASSERT_TRUE(RunUntil([&] { return BulletsInFlight() > 0; }, 3));
    Handle<Bullet> bullet = FindObjectsOfType<Bullet>().front();
    EXPECT_EQ(bullet->targetMonster.get(), &beetle);
    EXPECT_LT(Barrel(gun).x, 0) << "the turret turns to the -x side";
    float distance = bullet->distanceToMonster();
    // Read while the bullet is still flying, so the later comparison sees just the damage of its
    // hit.
    const float life = beetle.lifeCurrent;
    for (int i = 0; i < 5; ++i) {
        Step();
        // The bullet removes itself when it hits; the handle is tested before each read so an
        // early hit fails the test instead of reading a removed object.
        ASSERT_TRUE(bullet);
        EXPECT_LT(bullet->distanceToMonster(), distance);
        distance = bullet->distanceToMonster();
    }
    ASSERT_TRUE(RunUntil([&] { return beetle.lifeCurrent < life; }, 2));
    EXPECT_FLOAT_EQ(beetle.lifeCurrent, life - DataManager::getCurrentValueByString("gunDamage"));
}

TEST_F(GunTest, ABulletWhoseTargetDiesTakesTheMonsterNearestToItself)
{
    Load();
    Monster& target = Spawn("brute", {3, 0, 0});
    Monster& nearBullet = Spawn("brute", {0, 0, -2});
    Spawn("brute", {1.5f, 0, 0.5f}); // nearer the origin, farther from the bullet
    // From here `nearBullet` is 0.5 away and the third brute about 2.69. Measured from the origin
    // the order is reversed, 2 against about 1.58, so a search centred on the wrong point picks
    // the wrong monster.
    GameObject& shot = Instantiate(*Resources::LoadTemplate("Bullets/gunBullet"), {0.5f, 0, -2}, Quaternion::identity());
    Bullet& bullet = *shot.GetComponent<Bullet>();
    bullet.targetMonster = &target;
    // Must exceed the brute's life: a target that survived would simply stay the target.
    target.Hitted(1000);
    Step();
    Step();
    EXPECT_EQ(bullet.targetMonster.get(), &nearBullet);
}

TEST_F(GunTest, ABulletWithNothingLeftInViewIsRemoved)
{
    Load();
    // This bullet is given no target at all. The slime exists but is out of view, which shows that
    // the search looks at monsters in view and not at all monsters.
    Handle<GameObject> shot = &Instantiate(*Resources::LoadTemplate("Bullets/gunBullet"), {0, 0, 0}, Quaternion::identity());
    Spawn("slime", {6, 0, 0}); // out of view
    Step();
    EXPECT_FALSE(shot);
}

TEST_F(GunTest, CatapultBouncesToTheNearestOtherMonster)
{
    DataManager::gunCatapultLevel = 1;
    Load();
    Monster& first = Spawn("brute", {2, 0, 0});
    Monster& second = Spawn("brute", {2, 0, 1.5f});
    Spawn("brute", {-3, 0, 0});
    // Only 0.1 from `first`, so the hit comes within one step. The bounce then chooses between
    // `second`, 1.5 from the hit monster, and the brute 5 away on the other side.
    GameObject& shot = Instantiate(*Resources::LoadTemplate("Bullets/gunBullet"), {1.9f, 0, 0}, Quaternion::identity());
    Bullet& bullet = *shot.GetComponent<Bullet>();
    bullet.targetMonster = &first;
    bullet.SetCatapultTime(1);
    Step();
    EXPECT_LT(first.lifeCurrent, static_cast<float>(first.lifeMax));
    std::vector<Bullet*> bullets = FindObjectsOfType<Bullet>();
    ASSERT_EQ(bullets.size(), 1u) << "the hit bullet is gone, its bounce flies on";
    EXPECT_EQ(bullets.front()->targetMonster.get(), &second);
    // The one bounce granted was spent on this flight, so the next hit ends it.
    EXPECT_EQ(bullets.front()->catapultTime, 0);
}

TEST_F(GunTest, ABulletHitsAtMostOneTimeMoreThanItsBounces)
{
    struct Case {
        int32_t bounces;
        size_t monsters;
        float hits;
    };
    // Two monsters take turns; a lone monster gives the bounce nowhere to go.
    const Case cases[] = {{0, 3, 1}, {2, 1, 1}, {2, 2, 3}, {2, 4, 3}};
    Load();
    const float damage = DataManager::getCurrentValueByString("gunDamage");
    for (const Case& c : cases) {
        std::vector<Monster*> monsters;
        for (size_t i = 0; i < c.monsters; ++i)
            monsters.push_back(&Spawn("brute", {2, 0, 0.6f * static_cast<float>(i)}));
        // Life is summed over the group because bounces may return to a monster: with two monsters
        // and two bounces the order is first, second, first, which makes 3 hits in total.
        float lifeBefore = 0;
        for (Monster* m : monsters)
            lifeBefore += m->lifeCurrent;
        GameObject& shot =
            Instantiate(*Resources::LoadTemplate("Bullets/gunBullet"), {1.5f, 0, 0}, Quaternion::identity());
        shot.GetComponent<Bullet>()->targetMonster = monsters.front();
        shot.GetComponent<Bullet>()->SetCatapultTime(c.bounces);
        // No bullet left means the whole chain is over, including the bounces that replace a
        // bullet after its hit.
        ASSERT_TRUE(RunUntil([&] { return BulletsInFlight() == 0; }, 3)) << "bounces " << c.bounces;
        float lifeAfter = 0;
        for (Monster* m : monsters)
            lifeAfter += m->lifeCurrent;
        EXPECT_FLOAT_EQ(lifeBefore - lifeAfter, c.hits * damage)
            << "bounces " << c.bounces << ", monsters " << c.monsters;
        // Survivors would offer the next case extra places to bounce to, so the scene is emptied
        // and a frame is run.
        MonsterManager::instance->DestroyAliveMonsters();
        runtime->Frame(frame);
    }
}

// At four times the speed a frame holds three or four fixed steps: a bullet that hits and a
// coin that arrives remove themselves in one of them and get none of the others.
TEST_F(GunTest, AtFourTimesSpeedEachBulletHitsOnceAndEachCoinPaysOnce)
{
    Land();
    MonsterManager::instance->spawnTimer = 1000;
    // The speed control's up button, twice.
    GameSpeedManager::instance->SpeedDownOrUpButton(true);
    GameSpeedManager::instance->SpeedDownOrUpButton(true);
    runtime->Frame(frame);
    ASSERT_EQ(Time::timeScale(), 4);
    const float damage = DataManager::getCurrentValueByString("gunDamage");
    Monster& brute = Spawn("brute", {1.2f, 0, 0});
    // A standing target keeps the distance the same for each of the four shots.
    brute.speed = 0;
    const float life = brute.lifeCurrent;
    for (int shot = 0; shot < 4; ++shot) {
        GameObject& bullet =
            Instantiate(*Resources::LoadTemplate("Bullets/gunBullet"), {0.9f, 0, 0.05f}, Quaternion::identity());
        bullet.GetComponent<Bullet>()->targetMonster = &brute;
        Handle<GameObject> flying = &bullet;
        ASSERT_TRUE(RunUntil([&] { return !flying; }, 2));
        // Checked after each shot, so a bullet that hit twice shows up at once: after shot 0 the
        // loss must be one damage, after shot 1 two.
        EXPECT_FLOAT_EQ(brute.lifeCurrent, life - static_cast<float>(shot + 1) * damage) << "shot " << shot;
    }

    CoinsManager& ledger = *CoinsManager::instance;
    // The balance before the kill; the 12 gold must be added exactly once, however many coins
    // carry it.
    const int32_t gold = ledger.coinCount;
    MonsterManager::instance->MonsterDead({2, 0, 1}, 12);
    ASSERT_TRUE(RunUntil([] { return FindObjectsOfType<Coin>().empty(); }, 10));
    EXPECT_EQ(ledger.coinCount, gold + 12);
    EXPECT_EQ(Time::timeScale(), 4) << "the whole scenario ran at four times the speed";
}

TEST_F(GunTest, TwoBulletsHittingInTheSameStepPayTheKillOnce)
{
    Load();
    Monster& slime = Spawn("slime", {2, 0, 0});
    slime.lifeCurrent = 1;
    // Both bullets start about 0.07 from the slime, one on each side, so both strike in the same
    // step. With a life of 1 the first hit kills, and the second finds a monster already dead.
    for (float z : {-0.05f, 0.05f}) {
        GameObject& shot = Instantiate(*Resources::LoadTemplate("Bullets/gunBullet"), {1.95f, 0, z}, Quaternion::identity());
        shot.GetComponent<Bullet>()->targetMonster = &slime;
    }
    Handle<Monster> target(&slime);
    Step();
    // The killed monster may already be removed at the end of the step's frame.
    if (Monster* m = target.get()) {
        EXPECT_TRUE(m->IsDead());
    }
    EXPECT_EQ(FindObjectsOfType<Bullet>().size(), 0u) << "both bullets hit";
    // A kill counted twice would show here as 2 gold and below as a second coin.
    EXPECT_EQ(MonsterManager::instance->currentWaveDataSettement()->goldFromMonster, 1);
    EXPECT_EQ(FindObjectsOfType<Coin>().size(), 1u);
}

TEST_F(GunTest, PlaneBulletsTakeAQuarterOfTheMaximumLife)
{
    Load();
    Monster& brute = Spawn("brute", {2, 0, 0});
    GameObject& shot = Instantiate(*Resources::LoadTemplate("Bullets/gunBullet"), {1.95f, 0, 0}, Quaternion::identity());
    Bullet& bullet = *shot.GetComponent<Bullet>();
    bullet.targetMonster = &brute;
    // The flag switches the damage from the gun's own value to a share of lifeMax, so an unhurt
    // brute is left with three quarters.
    bullet.bulletFromPlane = true;
    Step();
    EXPECT_FLOAT_EQ(brute.lifeCurrent, brute.lifeMax * 0.75f);
}

TEST_F(GunTest, RangeRingFollowsTheGunRange)
{
    DataManager::gunRangeLevel = 2;
    Land();
    GunRangeManager& range = *GunRangeManager::instance;
    // Level 2 gives 4.6.
    const float R = 4 + 0.3f * 2;
    range.UpdateRange();
    const LineRenderer& ring = *range.rangeLineRenderer;
    ASSERT_EQ(ring.positionCount(), 40);
    for (const Vector3& p : ring.positions)
        EXPECT_NEAR(p.magnitude(), R, 1e-4f);
    // Point k lies at the angle 2 pi k / 39.
    for (size_t k = 0; k < ring.positions.size(); ++k) {
        // Dividing by 39, not by the 40 points, puts the last point at a full turn, on top of the
        // first, and so closes the ring.
        const float a = 2 * Mathf::PI * static_cast<float>(k) / 39;
        EXPECT_NEAR(ring.positions[k].x, std::cos(a) * R, 1e-4f) << k;
        EXPECT_NEAR(ring.positions[k].z, std::sin(a) * R, 1e-4f) << k;
    }
    EXPECT_NEAR(Vector3::Distance(ring.positions.front(), ring.positions.back()), 0, 1e-4f) << "the ring closes";
    // Scale and colour need time to reach their end values, so they are read after the wait. The
    // scale is relative to the base range of 4: 4.6 / 4 = 1.15.
    RunSeconds(1.1f);
    EXPECT_NEAR(range.viewRange->localScale.x, R / 4, 1e-4f);
    EXPECT_FLOAT_EQ(ring.startColor.a, range.color2b.first.a);
    range.HideRange();
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(ring.startColor.a, 0);
}

} // namespace
