/*
 * Plays stretches of the game scene and counts, by name, the voices that AudioManager reports as
 * sounding at that moment. The wave, launch and relic tests act first and count straight
 * afterwards, so each count belongs to the step just before it. The gun test samples the voices in
 * every frame for six seconds instead, and compares what was heard with what was fired.
 */
#include "../relics/RelicSceneFixture.h"
#include "../weapons/WeaponFixture.h"

#include "core/GameSpeedManager.h"
#include "options/AudioManager.h"
#include "options/OptionsManager.h"
#include "space/LunchButton.h"
#include "weapons/GunController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// The sounds of the game's moments, heard through the real scene: a wave beginning and being
// cleared, the launch, the relic choice and the main gun.
namespace {

size_t Sounding(const std::string& name)
{
    // The list is held in a local so that begin() and end() belong to the same vector; two calls
    // would give iterators into two different ones.
    const std::vector<AudioManager::Voice> voices = AudioManager::SoundingVoices();
    return static_cast<size_t>(std::count_if(voices.begin(), voices.end(), [&](const AudioManager::Voice& v) { return v.name == name; }));
}

class LandingSoundsTest : public LandingFixture {};

TEST_F(LandingSoundsTest, AWaveBeginsWithTheHornIsClearedWithTheJingleAndTheLaunchRoars)
{
    Land();
    Time::SetTimeScale(4);
    MonsterManager& waves = *MonsterManager::instance;
    // The index is read after landing and the test waits for it to grow, so it doesn't matter at
    // which number the waves start.
    const int32_t first = waves.waveIndex;
    ASSERT_TRUE(RunUntil([&] { return waves.waveIndex > first; }, 120)) << "a wave begins";
    EXPECT_EQ(Sounding("waveStart"), 1u);
    EXPECT_EQ(Sounding("waveCleared"), 0u);

    // A cleared wave shows as one more entry in the settlement list. Only growth is tested, so
    // entries that are already there do no harm.
    const size_t records = waves.waveDataSettlementList.size();
    ASSERT_TRUE(RunUntil([&] { return waves.waveDataSettlementList.size() > records; }, 240)) << "the wave is cleared";
    Time::SetTimeScale(1);
    EXPECT_EQ(Sounding("waveCleared"), 1u);
    EXPECT_EQ(Sounding("shipLaunch"), 0u);

    LunchButton::instance->Click();
    EXPECT_EQ(Sounding("shipLaunch"), 1u);
    EXPECT_NE(GameManager::instance->thisGameState, GameState::playing) << "the ship is on its way home";
    // The first roar is still sounding here, so a second launch sound would make the count 2.
    LunchButton::instance->Click();
    EXPECT_EQ(Sounding("shipLaunch"), 1u) << "a press with no battle launches nothing and is silent";
}

TEST_F(LandingSoundsTest, AWaveEmptiedAfterADefeatPlaysNoJingle)
{
    Land();
    MonsterManager& waves = *MonsterManager::instance;
    // The defeat has to come while a monster is alive; otherwise there would be no wave left to
    // empty after it.
    ASSERT_TRUE(RunUntil([] { return MonsterManager::AnyMonsterExists(); }, 120));
    Base::instance->Dead();
    ASSERT_EQ(GameManager::instance->thisGameState, GameState::gameOver);
    // Taken after the defeat, so only a wave booked from here on ends the wait. Without that
    // proof, a count of zero jingles could simply mean that the wave had not ended yet.
    const size_t records = waves.waveDataSettlementList.size();
    for (Monster* monster : FindObjectsOfType<Monster>())
        monster->Hitted(1e9f);
    ASSERT_TRUE(RunUntil([&] { return waves.waveDataSettlementList.size() > records; }, 5)) << "the emptied wave is booked";
    EXPECT_EQ(Sounding("waveCleared"), 0u);
}

class RelicSoundsTest : public RelicSceneFixture {};

TEST_F(RelicSoundsTest, TheChoiceOpensWithAShimmerAndAPickRings)
{
    Land();
    RelicBootyPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Frame();
    EXPECT_EQ(Sounding("relicShow"), 1u);
    Frames(0.8f);
    // front() on an empty vector is undefined, so the list is checked before its first entry is
    // pressed.
    ASSERT_FALSE(panel->relicBootyContainerList.empty());
    EXPECT_EQ(Sounding("relicChosen"), 0u);
    Press(CentreOf(panel->relicBootyContainerList.front()->gameObject()));
    EXPECT_TRUE(panel->chosen());
    EXPECT_EQ(Sounding("relicChosen"), 1u);
}

class GunShotSoundTest : public WeaponFixture {};

// Eight guns at x4 fire many times a second; what is heard is a patter of at most one shot per
// spacing of real time, each a variant of the shot a little softer or louder than the last.
TEST_F(GunShotSoundTest, AtFourTimesSpeedEightGunsAreAPatterNotAMachineGun)
{
    // The level counts from zero: 7 stands for the eight guns asserted below. It is set before
    // landing, ahead of everything that reads it in the scene.
    DataManager::gunCountLevel = 7;
    Land();
    HoldWaves();
    // Two rows of positions: even i at z -1, odd i at z 1, with x running from 1.5 to 2.6.
    for (int i = 0; i < 12; ++i)
        Place({1.5f + 0.1f * static_cast<float>(i), 0, i % 2 ? 1.0f : -1.0f});
    SceneRig rig = Rig();
    rig.Key(KeyCode::Tab);
    rig.Key(KeyCode::Tab);
    ASSERT_EQ(GameSpeedManager::instance->thisGameSpeedState, GameSpeedState::FourTimes);
    ASSERT_FLOAT_EQ(Time::timeScale(), 4);

    std::vector<GunController*> guns = FindObjectsOfType<GunController>();
    ASSERT_EQ(guns.size(), 8u);
    // Guns charged at different moments fire one after another rather than in volleys.
    std::vector<float> timers;
    // Gun g starts at g/8 of its interval: gun 0 at nothing, gun 4 at half, gun 7 at seven
    // eighths. `timers` keeps the last value seen of each gun for the comparison in the loop.
    for (size_t g = 0; g < guns.size(); ++g) {
        guns[g]->shootTimer = guns[g]->shootInterval * static_cast<float>(g) / static_cast<float>(guns.size());
        timers.push_back(guns[g]->shootTimer);
    }
    int shots = 0;
    int volleys = 0; // frames in which any gun fired
    // Shots are told apart by their end time, so a voice that sounds through many frames is still
    // counted once.
    std::set<double> heard;
    std::set<std::string> clips;
    std::vector<float> volumes;
    const float seconds = 6;
    const int frames = static_cast<int>(seconds / frame);
    for (int f = 0; f < frames; ++f) {
        rig.Frame();
        const int before = shots;
        for (size_t g = 0; g < guns.size(); ++g) {
            // A timer that is lower than in the frame before has been used up by a shot, because
            // charging only raises it.
            shots += guns[g]->shootTimer < timers[g] ? 1 : 0;
            timers[g] = guns[g]->shootTimer;
        }
        // Three guns firing in one frame add 3 to `shots` but 1 to `volleys`.
        volleys += shots > before ? 1 : 0;
        for (const AudioManager::Voice& voice : AudioManager::SoundingVoices()) {
            // The name is tested first, so the end times of other sounds never enter the set.
            // insert().second is true only for a new end time, which gives one volume per shot
            // heard.
            if (voice.name == "gunShot" && heard.insert(voice.endTime).second) {
                clips.insert(voice.clipPath);
                volumes.push_back(voice.volume);
            }
        }
    }
    // With a spacing of 0.1 s, for example, six seconds would hold 60 shots: at least 45 and at
    // most 61 must be heard. The extra one is the shot at the very start.
    const double spacing = GunController::shotSoundSpacing;
    EXPECT_GT(volleys, 2 * static_cast<int>(heard.size())) << "the guns fire far more often than a shot is heard";
    EXPECT_GE(heard.size(), static_cast<size_t>(seconds / spacing * 0.75)) << "the guns are heard all along";
    EXPECT_LE(heard.size(), static_cast<size_t>(seconds / spacing) + 1) << "at most one shot sound per spacing";
    for (const std::string& clip : clips)
        EXPECT_EQ(clip.rfind("Clips/gunShot/", 0), 0u) << clip;
    EXPECT_GE(clips.size(), 2u) << "the variants take turns";
    const auto [softest, loudest] = std::minmax_element(volumes.begin(), volumes.end());
    // With no volumes both iterators would be end(), so this check must stay ahead of the lines
    // that read through them.
    ASSERT_FALSE(volumes.empty());
    // Variation goes downwards only: from the set volume to volumeSpread below it. The 1e-6 allows
    // for float rounding.
    EXPECT_GE(*softest, OptionsManager::audioVolumeValue * (1 - AudioManager::volumeSpread) - 1e-6f);
    EXPECT_LE(*loudest, OptionsManager::audioVolumeValue + 1e-6f);
    EXPECT_LT(*softest, *loudest) << "the level varies a little";
}

} // namespace
