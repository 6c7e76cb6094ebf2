/*
 * Checks the one-line text that LandingSummary() builds from the state of a landing: waves
 * cleared, gold earned, base life and damage per weapon. Two tests play long runs through
 * PlayAndSummarise, with and without a departure. The others land first, then feed the wave
 * director, the base and the damage sliders by hand, so that the expected numbers are exact.
 */
#include "LandingFixture.h"
#include "content/LandingSummary.h"
#include "weapons/WeaponDamageSlider.h"

#include <regex>

namespace {

class LandingSummaryTest : public LandingFixture {
protected:
    // Replaces the fixture's runtime, so one test can play several runs. The catalogue must be
    // reset before Load(), which remembers the current levels as the ones a reload falls back to.
    std::string PlayAndSummarise(uint64_t runSeed, int frames, bool depart = true)
    {
        runtime.reset();
        DataManager::ResetTest();
        DataManager::weaponGunUnlocked = true;
        runtime = std::make_unique<Runtime>(runSeed);
        RegisterGameScenes(*runtime);
        Load();
        if (depart)
            Depart();
        runtime->RunFrames(frames, frame);
        return LandingSummary();
    }
};

TEST_F(LandingSummaryTest, OneLineThatTheSameSeedRepeats)
{
    // 4000 frames of 1/60 s are about 67 s of game time. Only the gun is unlocked, so it must hold
    // 100% of the damage.
    const std::string first = PlayAndSummarise(5, 4000);
    EXPECT_TRUE(std::regex_match(first, std::regex(R"(waves cleared: \d+, gold earned: \d+, base life: \d+/10, damage: gun \d+\.\d \(100%\))"))) << first;
    EXPECT_EQ(first.find("gold earned: 0,"), std::string::npos) << "kills were paid";
    EXPECT_EQ(PlayAndSummarise(5, 4000), first);
}

TEST_F(LandingSummaryTest, WithoutInputTheShipWaitsAndTheLineSaysSo)
{
    EXPECT_EQ(PlayAndSummarise(5, 3000, false),
              "no landing: the child ship waits at the mother ship (nothing happens without input)");
}

TEST_F(LandingSummaryTest, CountsClearedWavesGoldAndLife)
{
    Land();
    MonsterManager& director = *MonsterManager::instance;
    // Gold from monsters and from the mine goes into one sum: 30 + 8 + 3 = 41.
    director.CurrentWaveDataSettlementAddGoldFromMonster(30);
    director.AddWaveDataSettlement();
    director.CurrentWaveDataSettlementAddGoldFromMonster(8);
    director.CurrentWaveDataSettlementAddGoldFromMine(3);
    director.AddWaveDataSettlement();
    // Life is cut down to whole points, so 7.6 reads as 7 and, after Dead(), 0.4 reads as 0.
    Base::instance->lifeCurrent = 7.6f;
    EXPECT_EQ(LandingSummary(), "waves cleared: 2, gold earned: 41, base life: 7/10, damage: gun 0.0 (0%)");
    Base::instance->Dead();
    Base::instance->lifeCurrent = 0.4f;
    EXPECT_EQ(LandingSummary(), "waves cleared: 2, gold earned: 41, base life: 0/10, damage: gun 0.0 (0%)");
}

} // namespace

namespace {

// Each unlocked weapon gets its total and its share of the landing's damage; a locked weapon
// that dealt nothing is left out, one that dealt damage (a bullet still in flight) is listed.
TEST_F(LandingSummaryTest, ListsTheDamageOfEachWeaponWithItsShare)
{
    DataManager::weaponLaserUnlocked = true;
    Land();
    WeaponDamageSlider::gunWeaponDamageSlider->DealDamage(30);
    WeaponDamageSlider::laserWeaponDamageSlider->DealDamage(60);
    WeaponDamageSlider::teslaTowerWeaponDamageSlider->DealDamage(10);
    const std::string line = "waves cleared: 0, gold earned: 0, base life: 10/10, damage: gun 30.0 (30%), "
                             "laser 60.0 (60%), teslaTower 10.0 (10%)";
    EXPECT_EQ(LandingSummary(), line);
    // The next wave starts the rows again; the landing's damage stays.
    MonsterManager::instance->WaveBegin();
    EXPECT_FLOAT_EQ(WeaponDamageSlider::laserWeaponDamageSlider->damageTotal, 0);
    EXPECT_EQ(LandingSummary(), line);
    // The landing now totals 50 + 60 + 10 = 120, so the shares 41.7%, 50% and 8.3% round to 42, 50
    // and 8.
    WeaponDamageSlider::gunWeaponDamageSlider->DealDamage(20);
    EXPECT_EQ(LandingSummary(), "waves cleared: 0, gold earned: 0, base life: 10/10, damage: gun 50.0 (42%), "
                                "laser 60.0 (50%), teslaTower 10.0 (8%)");
}

} // namespace
