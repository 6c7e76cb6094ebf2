/*
 * Exercises the five relic weapons through relic counts: a held relic shows its weapon, the count
 * sets the charge rate, and a full charge releases projectiles, bombs or a shield burst. Checks on
 * a single projectile create it from its template without holding the relic, so the weapon cannot
 * fire a second one. Tests through the roster wait for times worked out from the charge rate. The
 * last tests follow resets and the flight home, where charge and idle bombs must not reach the
 * next landing.
 */
#include "RelicWeaponFixture.h"
#include "battle/Base.h"
#include "panels/MainCanvas.h"
#include "weapons/StandInPanel.h"
#include "weapons/EnergyShieldBullet.h"
#include "weapons/EnergyShieldController.h"
#include "weapons/MushRoomBomb.h"
#include "weapons/MushRoomSpawnerController.h"
#include "weapons/Shuriken.h"
#include "weapons/ShurikenSpawnerController.h"
#include "weapons/StunedMissile.h"
#include "weapons/StunedMissileLuncher.h"
#include "weapons/TopLaserBullet.h"
#include "weapons/TopLaserController.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponCDIcon.h"

#include <cmath>
#include <functional>

namespace {

class RelicWeaponTest : public RelicWeaponFixture {
protected:
    // Needs a landing first, since the roster instance is dereferenced without a check.
    static AdditionalWeaponManager& Roster() { return *AdditionalWeaponManager::instance; }

    struct Kind {
        const char* relic;
        // A function rather than a pointer, so the weapon is looked up in the current roster
        // whenever it is asked for.
        std::function<WeaponBase*()> weapon;
    };
    static std::vector<Kind> Kinds()
    {
        return {
            {"stunedMissileLuncher", [] { return Roster().stunedMissileLuncher.get(); }},
            {"energyShield", [] { return Roster().energyShieldController.get(); }},
            {"mushroomBomb", [] { return Roster().mushRoomSpawnerController.get(); }},
            {"shuriken", [] { return Roster().shurikenSpawnerController.get(); }},
            {"topLaser", [] { return Roster().topLaserController.get(); }},
        };
    }

    static EnergyShieldController& Shield() { return *Roster().energyShieldController; }
};

TEST_F(RelicWeaponTest, EachRelicWeaponIsShownExactlyWhileItsRelicIsHeld)
{
    LandBare();
    for (const Kind& k : Kinds()) {
        // The weapon object is there before its relic is held, merely inactive, so this pointer
        // can be taken before the relic count is set.
        WeaponBase* weapon = k.weapon();
        ASSERT_NE(weapon, nullptr) << k.relic;
        EXPECT_FALSE(weapon->gameObject().activeSelf()) << k.relic << ": no relic, no weapon";
        Hold(k.relic, 1);
        EXPECT_TRUE(weapon->gameObject().activeInHierarchy()) << k.relic;
        // The ring is looked for after the shown weapon has had a frame to run.
        runtime->Frame(frame);
        EXPECT_NE(weapon->weaponCDIcon.get(), nullptr) << k.relic << " has its cool-down ring";
    }
    // The roster is not refreshed by the test here: the reset itself has to hide the weapons.
    Relics().ResetData();
    for (const Kind& k : Kinds())
        EXPECT_FALSE(k.weapon()->gameObject().activeSelf()) << k.relic << " hidden after the reset";
}

TEST_F(RelicWeaponTest, ChargeGrowsWithTheRelicsAndTheHourglassButNotForTheShield)
{
    LandBare();
    struct Case {
        int32_t count;
        int32_t hourglass;
        float rate;       // every weapon but the shield
        float shieldRate;
    };
    // The rate is 0.1 x relics x (1 + 0.2 x hourglasses). One relic and two hourglasses give 0.1 x
    // 1.4 = 0.14; three and five give 0.3 x 2 = 0.6. The shield leaves out the second factor, so
    // it stays at 0.1 and 0.3.
    const Case cases[] = {{0, 0, 0, 0}, {1, 0, 0.1f, 0.1f}, {2, 0, 0.2f, 0.2f}, {1, 2, 0.14f, 0.1f}, {3, 5, 0.6f, 0.3f}};
    for (const Case& c : cases) {
        // Set once per row, because the hourglass count acts on all the weapons measured below.
        Hold("hourglass", c.hourglass);
        for (const Kind& k : Kinds()) {
            Hold(k.relic, c.count);
            // The comparison goes through string_view because comparing two char pointers would
            // compare addresses, not text.
            const bool shield = std::string_view(k.relic) == "energyShield";
            EXPECT_NEAR(k.weapon()->ChargeRate(), shield ? c.shieldRate : c.rate, 1e-6f)
                << k.relic << " x" << c.count << ", hourglass x" << c.hourglass;
        }
    }
}

TEST_F(RelicWeaponTest, AnIdleWeaponDoesNotChargeAndAChargedOneWaitsForAMonster)
{
    LandBare();
    Hold("shuriken", 1);
    runtime->Frame(frame);
    ShurikenSpawnerController& spawner = *Roster().shurikenSpawnerController;
    EXPECT_NEAR(spawner.timer, 2.9f, 0.01f) << "starts a tenth short of its period";
    // One relic charges 0.1 per second, so the missing 0.1 is filled after one second and the
    // other second is spent waiting.
    RunSeconds(2);
    EXPECT_GT(spawner.timer, ShurikenSpawnerController::period) << "charged";
    EXPECT_EQ(Live<Shuriken>(), 0u) << "no monster in view: the charged timer waits";
    Place({2, 0, 0});
    runtime->RunFrames(2, frame);
    EXPECT_EQ(Live<Shuriken>(), 1u);
    // The throw spends the charge, so the timer is back near zero after two frames.
    EXPECT_LT(spawner.timer, 0.1f);
}

TEST_F(RelicWeaponTest, AStunSalvoHasThreeMoreMissilesThanRelicsAimedAlongTheRay)
{
    for (int32_t relics : {1, 2}) {
        LandBare();
        Monster& m = Place({3, 0, 0});
        Hold("stunedMissileLuncher", relics);
        // From 2.9 past 3 takes 1 s with one relic, half that with two; the salvo then takes
        // 0.1 s per missile.
        RunSeconds(1.0f / static_cast<float>(relics) + 0.1f * static_cast<float>(relics + 3) + 0.1f);
        // A missile that has burst is no longer found, but has taken 2 life, so half the life lost
        // counts the burst ones. One relic gives four missiles in all, two give five.
        EXPECT_EQ(FindObjectsOfType<StunedMissile>().size() + static_cast<size_t>(LifeLost(m) / 2),
                  static_cast<size_t>(relics + 3))
            << relics << " relics: missiles in flight and burst";
        // Long enough for the flights but not for another salvo: refilling 3 takes 30 s with one
        // relic and 15 s with two.
        RunSeconds(4);
        EXPECT_EQ(Live<StunedMissile>(), 0u) << "every missile burst";
        // Every missile bursts within 1.0 of the monster: each hits it once for 2.
        EXPECT_NEAR(LifeLost(m), 2.0f * static_cast<float>(relics + 3), 1e-3f) << relics << " relics";
        // The second count needs a fresh battle. Each teardown is followed by a set-up, so the
        // framework's own teardown at the end finds a fixture that is set up.
        TearDown();
        SetUp();
    }
    // The offset is -0.1 + 0.1 x i(i - 1) / 2, so the gaps grow by 0.1 from missile to missile.
    // For i = 4 it is -0.1 + 0.6 = 0.5, and the aim lies 5.5 from the centre on a ray of length 5.
    const float offsets[] = {-0.1f, -0.1f, 0, 0.2f, 0.5f, 0.9f};
    for (int32_t i = 0; i < 6; ++i) {
        const Vector3 aim = StunedMissileLuncher::AimOf({3, 0, 4}, i);
        EXPECT_NEAR(aim.magnitude(), 5 + offsets[i], 1e-5f) << i;
        EXPECT_NEAR(aim.x / aim.z, 0.75f, 1e-5f) << i << " stays on the ray";
    }
}

TEST_F(RelicWeaponTest, AStunMissileBurstsOnceHittingAndStunningWhatIsNear)
{
    LandBare();
    Monster& near = Place({2, 0, 0});
    Monster& far = Place({-2, 0, 0});
    const GameObject* t = Resources::LoadTemplate("Bullets/stunedMissile");
    ASSERT_NE(t, nullptr);
    StunedMissile& missile = *Instantiate(*t, Vector3(2, 0, 0.3f), Quaternion::identity()).GetComponent<StunedMissile>();
    missile.targetPos = {2, 0, 0};
    missile.Explosion();
    // Still a valid call, as the missile is not removed until the frame ends. It must add nothing,
    // or the life lost would be twice the damage.
    missile.Explosion();
    Step();
    EXPECT_NEAR(LifeLost(near), StunedMissile::damage, 1e-4f) << "one burst";
    EXPECT_TRUE(near.stuned);
    EXPECT_EQ(LifeLost(far), 0);
    EXPECT_FALSE(far.stuned);
}

TEST_F(RelicWeaponTest, TwoShurikenRelicsThrowAFanAtPlusMinusATenth)
{
    struct Case {
        int32_t count;
        std::vector<float> sides;
    };
    // The side offset is 0.2 x (i - (count - 1) / 2), symmetric about the aim: two shurikens get
    // -0.1 and 0.1, three get -0.2, 0 and 0.2.
    const Case cases[] = {{1, {0}}, {2, {-0.1f, 0.1f}}, {3, {-0.2f, 0, 0.2f}}};
    const Vector3 n = Vector3(1, 0, 0);
    for (const Case& c : cases) {
        for (int32_t i = 0; i < c.count; ++i) {
            const Vector3 d = ShurikenSpawnerController::FanDirection(n, i, c.count);
            EXPECT_NEAR(d.magnitude(), 1, 1e-5f);
            EXPECT_NEAR(d.y, 0, 1e-6f);
            // The side of (0,1,0) x (1,0,0) is -z.
            EXPECT_NEAR(-d.z / d.x, c.sides[i], 1e-5f) << c.count << " shurikens, #" << i;
        }
    }
    LandBare();
    Monster& m = Place({2, 0, 0});
    Hold("shuriken", 2);
    RunSeconds(0.55f);
    ASSERT_EQ(Live<Shuriken>(), 2u) << "two relics charge from 2.9 past 3 in half a second";
    RunSeconds(0.5f);
    EXPECT_GT(LifeLost(m), 0) << "the shurikens cut through the monster";
    // No second throw falls into this wait: at 0.2 per second a new charge of 3 takes 15 s.
    RunSeconds(5);
    EXPECT_EQ(Live<Shuriken>(), 0u) << "gone 5 s after the throw";
}

TEST_F(RelicWeaponTest, AStrikeBurnsItsTargetAfterASecondOrFizzlesIfItDied)
{
    LandBare();
    Monster& kept = Place({2, 0, 0});
    Monster& doomed = Place({-2, 0, 0});
    const GameObject* t = Resources::LoadTemplate("Bullets/topLaserBullet");
    ASSERT_NE(t, nullptr);
    for (Monster* m : {&kept, &doomed})
        Instantiate(*t, Vector3::zero(), Quaternion::identity()).GetComponent<TopLaserBullet>()->targetMonster = m;
    runtime->Frame(frame);
    for (TopLaserBullet* b : FindObjectsOfType<TopLaserBullet>())
        EXPECT_EQ(b->transform().position(), b->targetMonster->transform().position()) << "on its target";
    // Comes after the position check, which reads both targets, and before the second is up, so
    // this strike loses its target while it waits.
    doomed.Hitted(immortal);
    RunSeconds(1.2f);
    EXPECT_EQ(Live<TopLaserBullet>(), 0u) << "both strikes are over";
    EXPECT_NEAR(LifeLost(kept), TopLaserBullet::damage, 1e-3f);
}

TEST_F(RelicWeaponTest, TheStrikeLaserHitsAsManyMonstersAsRelics)
{
    LandBare();
    // Six monsters, more than the four relics, so the relic count is what limits the strikes.
    // Steps of one radian keep them apart, as the last angle of 5 is still short of a full turn.
    for (int i = 0; i < 6; ++i)
        Place({2 * std::cos(i * 1.0f), 0, 2 * std::sin(i * 1.0f)});
    Hold("topLaser", 4);
    // Four relics charge 0.4 per second, so the 0.12 gained here completes the first charge but
    // cannot complete a second.
    RunSeconds(0.3f);
    EXPECT_EQ(Live<TopLaserBullet>(), 4u);
}

TEST_F(RelicWeaponTest, AMushroomBombWaitsForAMonsterWithinOneAndHitsEverythingWithinTwo)
{
    LandBare();
    const GameObject* t = Resources::LoadTemplate("Bullets/mushRoomBomb");
    ASSERT_NE(t, nullptr);
    Instantiate(*t, Vector3(3, 0, 0), Quaternion::identity());
    // At 1.5 from the bomb it is too far to set it off but inside the blast, which separates the
    // two radii.
    Monster& bystander = Place({3, 0, 1.5f});
    RunSeconds(1);
    EXPECT_EQ(Live<MushRoomBomb>(), 1u) << "nothing within 1.0: the bomb waits";
    // Only 0.5 from the bomb, so this one sets it off.
    Monster& walker = Place({3.5f, 0, 0});
    RunSeconds(0.2f);
    EXPECT_EQ(Live<MushRoomBomb>(), 0u);
    EXPECT_NEAR(LifeLost(walker), MushRoomBomb::damage, 1e-4f);
    EXPECT_NEAR(LifeLost(bystander), MushRoomBomb::damage, 1e-4f) << "within 2.0 of the blast";
}

TEST_F(RelicWeaponTest, TheSpawnerLaysBombsNearTheEdgeAndIdleBombsLeaveWithTheRelic)
{
    LandBare();
    Hold("mushroomBomb", 5);
    // Five relics charge 0.5 per second, 5 in all over this time, and at least two bombs are
    // expected from it. No monster is placed, so none of them goes off.
    RunSeconds(10);
    const float R = DataManager::gunRangeValueCurrent();
    const std::vector<MushRoomBomb*> bombs = FindObjectsOfType<MushRoomBomb>();
    ASSERT_GE(bombs.size(), 2u);
    for (MushRoomBomb* b : bombs) {
        const float d = b->transform().position().magnitude();
        // With a gun range of 4 the bombs lie between 3.2 and 4.2 from the centre; the small
        // margins absorb rounding.
        EXPECT_GE(d, 0.8f * R - 1e-4f);
        EXPECT_LE(d, 1.05f * R + 1e-4f);
    }
    Relics().ResetData();
    runtime->Frame(frame);
    EXPECT_EQ(Live<MushRoomBomb>(), 0u) << "the arrival's reset removes idle bombs";
}

TEST_F(RelicWeaponTest, ClearingTheBattlefieldRemovesIdleBombs)
{
    LandBare();
    // Laid without relic or spawner, so its removal can only come from clearing the battlefield.
    Instantiate(*Resources::LoadTemplate("Bullets/mushRoomBomb"), Vector3(3, 0, 0), Quaternion::identity());
    MonsterManager::instance->DestroyAliveMonsters();
    runtime->Frame(frame);
    EXPECT_EQ(Live<MushRoomBomb>(), 0u);
}

TEST_F(RelicWeaponTest, AChargedShieldAnswersOneHitThenRechargesForFiveSeconds)
{
    LandBare();
    Monster& a = Place({2, 0, 0});
    // About 5.1 from the centre, outside the range of 4, to show that the stun does not depend on
    // view.
    Monster& b = Place({-5, 0, 1});
    Hold("energyShield", 1);
    RunSeconds(0.9f);
    EXPECT_FALSE(Shield().rechargeEnough) << "starts at 4.9 and charges at 0.1 per second";
    // The charge passes 5 one second after the relic is picked, so the checks at 0.9 s and 1.1 s
    // lie on either side of it.
    RunSeconds(0.2f);
    ASSERT_TRUE(Shield().rechargeEnough);
    const float life = Base::instance->lifeCurrent;
    Base::instance->Hitted(1);
    EXPECT_LT(Base::instance->lifeCurrent, life) << "the burst does not block the hit";
    runtime->Frame(frame);
    EXPECT_TRUE(a.stuned);
    EXPECT_TRUE(b.stuned) << "every monster, in view or not";
    EXPECT_EQ(Live<EnergyShieldBullet>(), 1u);
    Base::instance->Hitted(1);
    runtime->Frame(frame);
    EXPECT_EQ(Live<EnergyShieldBullet>(), 1u) << "recharging: the next hit does nothing";
    RunSeconds(2.1f);
    EXPECT_EQ(Live<EnergyShieldBullet>(), 0u) << "the burst is gone after 2 s";
}

TEST_F(RelicWeaponTest, AShieldWithoutItsRelicNeverBurstsAndTheResetDropsItsCharge)
{
    LandBare();
    ASSERT_NE(EnergyShieldController::instance, nullptr) << "reachable before the relic is first picked";
    Place({2, 0, 0});
    Base::instance->Hitted(1);
    runtime->Frame(frame);
    EXPECT_EQ(Live<EnergyShieldBullet>(), 0u) << "a hit on the base before any shield relic";
    Hold("energyShield", 1);
    RunSeconds(1.1f);
    ASSERT_TRUE(Shield().rechargeEnough);
    Relics().ResetData();
    EXPECT_FALSE(Shield().rechargeEnough) << "the reset drops the charge";
    // Charged by hand, since the reset has just dropped the charge. This leaves the missing relic
    // as the only thing that can hold the burst back.
    Shield().rechargeEnough = true;
    Base::instance->Hitted(1);
    runtime->Frame(frame);
    EXPECT_EQ(Live<EnergyShieldBullet>(), 0u) << "no relic: no burst, charged or not";
}

TEST_F(RelicWeaponTest, TheArrivalHomeTakesTheRelicWeaponsTheirBombsAndTheShieldsCharge)
{
    LandBare();
    // Goes through the real pick, which must refresh the roster by itself; setting a counter
    // through the fixture would do that for it.
    Relics().GetRelic("mushroomBomb");
    Relics().GetRelic("energyShield");
    EXPECT_TRUE(Roster().mushRoomSpawnerController->gameObject().activeSelf()) << "a pick shows its weapon";
    // Both weapons charge 0.1 per second from just short of full, so a bomb lies on the field and
    // the shield is ready. The two assertions below make sure that the flight home has something
    // to remove.
    RunSeconds(3);
    ASSERT_GE(Live<MushRoomBomb>(), 1u);
    ASSERT_TRUE(Shield().rechargeEnough);
    ASSERT_NE(MainCanvas::instance, nullptr);
    MainCanvas::instance->ShipLunchButtonClick();
    EXPECT_FALSE(StandInPanel::instance->Shown()) << "the launch hides the reinforcement panel";
    RunSeconds(1);
    SpaceRoot::instance->ChildShipClick();
    runtime->Frame(frame);
    EXPECT_EQ(Live<MushRoomBomb>(), 0u) << "no idle bomb waits for the next landing";
    EXPECT_FALSE(Shield().rechargeEnough);
    for (const Kind& k : Kinds())
        EXPECT_FALSE(k.weapon()->gameObject().activeSelf()) << k.relic;

    Depart();
    runtime->RunFrames(2, frame);
    Place({2, 0, 0});
    // A charge or relic that survived the flight would burst on this hit, with a monster present
    // to be stunned.
    Base::instance->Hitted(1);
    runtime->Frame(frame);
    EXPECT_EQ(Live<EnergyShieldBullet>(), 0u) << "the next landing's hits stun nothing";
}

} // namespace
