#include "battle/Monster.h"
#include "../content/LandingFixture.h"
#include "economy/Coin.h"
#include "platform/LineRenderer.h"
#include "platform/Mathf.h"
#include "platform/SpriteRenderer.h"
#include "weapons/Bullet.h"
#include "weapons/GunController.h"
#include "weapons/GunRangeManager.h"
#include "weapons/WeaponsManager.h"

#include <cmath>

namespace {

class GunTest : public LandingFixture {
protected:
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
};

TEST_F(GunTest, TheRosterBuildsGunCountGunsOnARing)
{
    struct Case {
        int level;
        bool unlocked;
        size_t guns;
    };
    const Case cases[] = {{0, true, 1}, {1, true, 2}, {3, true, 4}, {5, false, 0}};
    Land();
    WeaponsManager& roster = *WeaponsManager::instance;
    for (const Case& c : cases) {
        DataManager::gunCountLevel = c.level;
        DataManager::weaponGunUnlocked = c.unlocked;
        roster.GetWeapons();
        roster.UpdateWeaponDatas();
        runtime->Frame(frame);
        const std::vector<GunController*> guns = LiveGuns();
        ASSERT_EQ(guns.size(), c.guns) << "gunCount level " << c.level;
        EXPECT_EQ(FindObjectsOfType<GunController>().size(), c.guns) << "old guns are gone";
        EXPECT_FALSE(roster.gunControllerPrefab->gameObject().activeSelf()) << "the template stays hidden";
        for (size_t i = 0; i < guns.size(); ++i) {
            const float a = 2 * Mathf::PI * (static_cast<float>(i) / guns.size() + 0.375f);
            const Vector3 p = guns[i]->transform().localPosition;
            EXPECT_NEAR(p.x, 0.4f * std::cos(a), 1e-5f);
            EXPECT_NEAR(p.z, 0.4f * std::sin(a), 1e-5f);
        }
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
    EXPECT_GT(gun.shootTimer, gun.shootInterval) << "charged and waiting";
    ASSERT_TRUE(RunUntil([&] { return BulletsInFlight() > 0; }, 3));
    Handle<Bullet> bullet = FindObjectsOfType<Bullet>().front();
    EXPECT_EQ(bullet->targetMonster.get(), &beetle);
    EXPECT_FLOAT_EQ(gun.gunTopSpriteRenderer->transform().localRotation.y,
                    (Quaternion::Euler(0, 180, 0) * Quaternion::Euler(90, -90, 0)).y)
        << "the turret turns to the -x side";
    float distance = bullet->distanceToMonster();
    const float life = beetle.lifeCurrent;
    for (int i = 0; i < 5; ++i) {
        Step();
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
    GameObject& shot = Instantiate(*Resources::LoadTemplate("Bullets/gunBullet"), {0.5f, 0, -2}, Quaternion::identity());
    Bullet& bullet = *shot.GetComponent<Bullet>();
    bullet.targetMonster = &target;
    target.Hitted(1000);
    Step();
    Step();
    EXPECT_EQ(bullet.targetMonster.get(), &nearBullet);
}

TEST_F(GunTest, ABulletWithNothingLeftInViewIsRemoved)
{
    Load();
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
    GameObject& shot = Instantiate(*Resources::LoadTemplate("Bullets/gunBullet"), {1.9f, 0, 0}, Quaternion::identity());
    Bullet& bullet = *shot.GetComponent<Bullet>();
    bullet.targetMonster = &first;
    bullet.SetCatapultTime(1);
    Step();
    EXPECT_LT(first.lifeCurrent, static_cast<float>(first.lifeMax));
    std::vector<Bullet*> bullets = FindObjectsOfType<Bullet>();
    ASSERT_EQ(bullets.size(), 1u) << "the hit bullet is gone, its bounce flies on";
    EXPECT_EQ(bullets.front()->targetMonster.get(), &second);
    EXPECT_EQ(bullets.front()->catapultTime, 0);
}

TEST_F(GunTest, TwoBulletsHittingInTheSameStepPayTheKillOnce)
{
    Load();
    Monster& slime = Spawn("slime", {2, 0, 0});
    slime.lifeCurrent = 1;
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
    bullet.bulletFromPlane = true;
    Step();
    EXPECT_FLOAT_EQ(brute.lifeCurrent, brute.lifeMax * 0.75f);
}

TEST_F(GunTest, RangeRingFollowsTheGunRange)
{
    DataManager::gunRangeLevel = 2;
    Land();
    GunRangeManager& range = *GunRangeManager::instance;
    const float R = 4 + 0.3f * 2;
    range.UpdateRange();
    const LineRenderer& ring = *range.rangeLineRenderer;
    ASSERT_EQ(ring.positionCount(), 40);
    for (const Vector3& p : ring.positions)
        EXPECT_NEAR(p.magnitude(), R, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(ring.positions.front(), ring.positions.back()), 0, 1e-4f) << "the ring closes";
    RunSeconds(1.1f);
    EXPECT_NEAR(range.viewRange->localScale.x, R / 4, 1e-4f);
    EXPECT_FLOAT_EQ(ring.startColor.a, range.color2b.first.a);
    range.HideRange();
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(ring.startColor.a, 0);
}

} // namespace
