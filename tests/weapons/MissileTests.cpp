/*
 * Follows missiles from the launchers on their ring to the blast that hurts monsters. Some tests
 * let a launcher fire at placed monsters, while others lock every weapon and create a missile by
 * hand, so that it is the only source of damage. Removed launchers and missiles are watched
 * through handles, which turn empty once the object is gone. Tests that land several times start
 * each pass from a new runtime or a restart, because levels and options are static.
 */
#include "WeaponFixture.h"
#include "engine/app/WindowSettings.h"
#include "engine/math/Mathf.h"
#include "options/OptionsManager.h"
#include "weapons/Missile.h"
#include "weapons/MissileBlast.h"
#include "weapons/MissileLuncherController.h"

#include <cmath>
#include <string>

namespace {

class MissileTest : public WeaponFixture {
protected:
    // Empty handles are skipped and list order is kept, so index i in the result is also the
    // launcher's place on the ring. The pointers hold only until the next Rebuild(), which
    // replaces the launchers.
    std::vector<MissileLuncherController*> Launchers()
    {
        std::vector<MissileLuncherController*> live;
        for (Handle<MissileLuncherController>& l : WeaponsManager::instance->missileLuncherList) {
            if (l)
                live.push_back(l.get());
        }
        return live;
    }
};

TEST_F(MissileTest, TheRosterPlacesMissileCountLaunchersOnTheirRing)
{
    struct Case {
        int level;
        bool unlocked;
        size_t launchers;
    };
    // Level n gives n + 1 launchers up to maxMissileLuncherCount, and a locked weapon gives none
    // whatever its level.
    const Case cases[] = {{0, true, 1}, {2, true, 3}, {4, false, 0},
        {DataManager::maxLevel, true, WeaponsManager::maxMissileLuncherCount}};
    LandWith(true, false, false, false);
    for (const Case& c : cases) {
        DataManager::missileCountLevel = c.level;
        DataManager::weaponMissileUnlocked = c.unlocked;
        Rebuild();
        // One frame lets the removal of the replaced launchers finish before the scene is counted.
        runtime->Frame(frame);
        const std::vector<MissileLuncherController*> launchers = Launchers();
        ASSERT_EQ(launchers.size(), c.launchers) << "missileCount level " << c.level;
        // The list alone could look right while an old launcher still stood in the scene, so the
        // scene is counted as well.
        EXPECT_EQ(Live<MissileLuncherController>(), c.launchers) << "the old launchers are gone";
        EXPECT_FALSE(WeaponsManager::instance->missileLuncherPrefab->gameObject().activeSelf());
        for (size_t i = 0; i < launchers.size(); ++i) {
            // Each launcher takes an equal share of the circle, turned back by an eighth. For i =
            // 1 of 3 that is 0.3333 - 0.125 = 0.2083 of a turn, or 75 degrees, at radius 1.
            const float a = 2 * Mathf::PI * (static_cast<float>(i) / launchers.size() - 0.125f);
            const Vector3 p = launchers[i]->transform().localPosition;
            EXPECT_NEAR(p.x, std::cos(a), 1e-5f) << i;
            EXPECT_NEAR(p.z, std::sin(a), 1e-5f) << i;
            EXPECT_EQ(launchers[i]->transform().localScale, Vector3::one());
        }
    }
    // Three launchers stand at -45, 75 and 195 degrees.
    DataManager::missileCountLevel = 2;
    Rebuild();
    const std::vector<MissileLuncherController*> three = Launchers();
    ASSERT_EQ(three.size(), 3u);
    // Written out by hand so that the placement is also checked against plain angles, not just
    // against the same formula.
    const float degrees[] = {-45, 75, 195};
    for (size_t i = 0; i < 3; ++i) {
        const float a = degrees[i] * Mathf::Deg2Rad;
        EXPECT_NEAR(three[i]->transform().localPosition.x, std::cos(a), 1e-5f);
        EXPECT_NEAR(three[i]->transform().localPosition.z, std::sin(a), 1e-5f);
    }
}

TEST_F(MissileTest, APurchaseReplacesEveryLauncherAndItsTimerStartsAgainAt19)
{
    DataManager::missileCountLevel = 1;
    LandWith(true, false, false, false);
    std::vector<Handle<MissileLuncherController>> before;
    for (MissileLuncherController* l : Launchers()) {
        // A value far from the starting charge, so a timer carried over to the new launcher would
        // be noticed.
        l->timer = 0.3f;
        before.emplace_back(l);
    }
    Rebuild();
    runtime->Frame(frame);
    const std::vector<MissileLuncherController*> after = Launchers();
    ASSERT_EQ(after.size(), 2u);
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_FALSE(before[i]) << "launcher " << i << " was replaced";
        // The margin of 0.01 leaves room for the charge gained in the one frame since the rebuild.
        EXPECT_NEAR(after[i]->timer, MissileLuncherController::startTimer, 0.01f) << "no monster: charging from 1.9";
    }
}

TEST_F(MissileTest, LockingTheLauncherShrinksItAndHidesItsRow)
{
    LandWith(true, false, false, false);
    MissileLuncherController& launcher = *Launchers().front();
    WeaponDamageSlider& row = *WeaponDamageSlider::missileWeaponDamageSlider;
    EXPECT_GT(row.transform().localScale.x, 0);
    DataManager::weaponMissileUnlocked = false;
    // Called directly on the launcher, because Rebuild() with the weapon locked would remove it
    // and leave the reference dangling.
    launcher.CheckWeaponActive();
    EXPECT_EQ(launcher.transform().localScale, Vector3::zero());
    EXPECT_EQ(row.transform().localScale, Vector3::zero());
}

// The first launch comes 0.1 of charge after the launcher is built, then one every 2 / speed.
TEST_F(MissileTest, FirstLaunchAndRateAtLevel0AndAtLevel15)
{
    struct Case {
        int level;
    };
    for (const Case c : {Case{0}, Case{15}}) {
        DataManager::missileSpeedLevel = c.level;
        LandWith(true, false, false, false);
        Place({2.5f, 0, 0});
        // The rebuild comes after the monster is placed, so a new launcher starts at 1.9 with a
        // target already in view and the time to the first launch can be measured.
        Rebuild();
        const float speed = DataManager::missileSpeedValueFunc(c.level);
        const double start = Time::time();
        std::vector<float> launches;
        MissileLuncherController& launcher = *Launchers().front();
        float last = launcher.timer;
        // The limit of 30 s ends the loop if launches stop coming, and the count below then fails.
        while (launches.size() < 3 && Time::time() - start < 30) {
            runtime->Frame(frame);
            // Charge only grows between launches, so a smaller timer than in the last frame means
            // that a missile left.
            if (launcher.timer < last)
                launches.push_back(Time::time() - start);
            last = launcher.timer;
        }
        ASSERT_EQ(launches.size(), 3u) << "level " << c.level;
        // The launcher goes from 1.9 to 2, which takes 0.1 / speed. Launches are seen only at
        // frame ends, hence the margin of two frames.
        EXPECT_NEAR(launches[0], 0.1f / speed, 2 * frame) << "level " << c.level;
        EXPECT_NEAR(launches[1] - launches[0], 2 / speed, 2 * frame) << "level " << c.level;
        EXPECT_NEAR(launches[2] - launches[1], 2 / speed, 2 * frame) << "level " << c.level;
        // The old runtime is dropped before the data is reset and a new one is built, so nothing
        // of this level reaches the next pass.
        runtime.reset();
        DataManager::ResetTest();
        runtime = std::make_unique<Runtime>(seed);
        RegisterGameScenes(*runtime);
    }
}

// The blast hurts every monster strictly inside "missileRadius", in view or not, once each,
// and the missile row counts each hit.
TEST_F(MissileTest, TheBlastHitsEveryMonsterInsideTheRadiusOnce)
{
    LandWith(true, false, false, false);
    Monster& target = Place({3.8f, 0, 0});           // the only monster in view
    Monster& outside = Place({4.3f, 0, 0});          // out of view, 0.5 from the blast
    Monster& beyond = Place({4.5f, 0, 0.3f});        // out of view, 0.76 from the blast
    ASSERT_TRUE(RunUntil([&] { return LifeLost(target) > 0; }, 5));
    // Waiting a little longer gives a blast that hurt the same monster repeatedly time to show it.
    RunSeconds(0.2f);
    const float damage = DataManager::getCurrentValueByString("missileDamage");
    EXPECT_FLOAT_EQ(LifeLost(target), damage);
    EXPECT_FLOAT_EQ(LifeLost(outside), damage);
    EXPECT_FLOAT_EQ(LifeLost(beyond), 0);
    // Target and outside are hit and beyond is not, so the row must hold exactly two hits, one of
    // them on a monster out of view.
    EXPECT_FLOAT_EQ(RowTotal(WeaponDamageSliderType::missile), 2 * damage);
}

// At game speed x4 several fixed steps run in one frame; the missile stays within reach of its
// target for the rest of them, but it has exploded already.
TEST_F(MissileTest, AMissileExplodesOnceAtSpeedX4)
{
    LandWith(false, false, false, false);
    Monster& target = Place({1.5f, 0, 0});
    const GameObject* missile = Resources::LoadTemplate("Bullets/missile");
    ASSERT_NE(missile, nullptr);
    // It starts 0.05 above the target, already within reach, so the first fixed step can set it
    // off and the later ones could do so again.
    Handle<Missile> m = Instantiate(*missile, {1.5f, 0.05f, 0}, Quaternion::identity()).GetComponent<Missile>();
    Time::SetTimeScale(4);
    runtime->Frame(frame);
    runtime->Frame(frame);
    // The time scale is static, so it is put back before anything else runs.
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(LifeLost(target), DataManager::getCurrentValueByString("missileDamage"));
    EXPECT_FALSE(m) << "removed at the end of the frame";
}

TEST_F(MissileTest, AMissileWhoseTargetIsGoneFliesAtANewRandomTarget)
{
    LandWith(false, false, false, false);
    Monster& first = Place({1, 0, 0});
    Monster& second = Place({-3, 0, 0});
    Missile& m = *Instantiate(*Resources::LoadTemplate("Bullets/missile"), {0, 0.2f, 0}, Quaternion::identity())
                      .GetComponent<Missile>();
    // The missile picks its target during this frame; before it there is nothing to read from
    // targetMonster.
    runtime->Frame(frame);
    ASSERT_TRUE(m.targetMonster);
    // The pick is random, so the test finds out which monster was chosen and removes that one.
    // Both stand within the range of 4, which leaves the other as the only possible new target.
    Monster& gone = m.targetMonster.get() == &first ? first : second;
    Monster& other = &gone == &first ? second : first;
    Destroy(gone.gameObject());
    // The removal takes effect with this frame, after which the missile has to choose again.
    runtime->Frame(frame);
    ASSERT_TRUE(RunUntil([&] { return LifeLost(other) > 0; }, 5));
    EXPECT_FLOAT_EQ(LifeLost(other), DataManager::getCurrentValueByString("missileDamage"));
}

// The blast's flash and ring are an effect: they show only with the effects option on and
// without reduced motion, which takes every flash away; the damage is the same either way.
TEST_F(MissileTest, TheBlastIsShownOnlyWithEffectsOnAndMotionNotReduced)
{
    // Either switch is enough to hide the blast, so one is expected only in the first case.
    const struct {
        bool effectOn;
        bool reducedMotion;
        size_t blasts;
    } cases[] = {{true, false, 1}, {false, false, 0}, {true, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("effects ") + (c.effectOn ? "on" : "off") + (c.reducedMotion ? ", reduced motion" : ""));
        LandWith(true, false, false, false);
        // Both switches are set after the landing and before a monster is placed, so no missile
        // can have exploded under the old values.
        OptionsManager::effectOn = c.effectOn;
        WindowSettings::Current().reducedMotion = c.reducedMotion;
        Monster& target = Place({2, 0, 0});
        ASSERT_TRUE(RunUntil([&] { return LifeLost(target) > 0; }, 25));
        // Counted right after the first damage, while the short effect is still in the scene.
        EXPECT_EQ(Live<MissileBlast>(), c.blasts);
        EXPECT_FLOAT_EQ(LifeLost(target), DataManager::getCurrentValueByString("missileDamage"));
        Restart();
    }
    // The window settings outlive the test, so the last case must not leave reduced motion on.
    WindowSettings::Current().reducedMotion = false;
}

TEST_F(MissileTest, AMissileWithNothingInViewGoesWithoutEffect)
{
    LandWith(false, false, false, false);
    // At 6 it is beyond the range of 4, so the missile finds no target although a monster exists.
    Monster& far = Place({6, 0, 0});
    Handle<Missile> m = Instantiate(*Resources::LoadTemplate("Bullets/missile"), {0, 0.2f, 0}, Quaternion::identity())
                            .GetComponent<Missile>();
    runtime->RunFrames(3, frame);
    EXPECT_FALSE(m);
    EXPECT_FLOAT_EQ(LifeLost(far), 0);
}

} // namespace
