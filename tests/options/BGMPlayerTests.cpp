#include "../content/LandingFixture.h"
#include "WavSamples.h"

#include "options/BGMPlayer.h"
#include "options/OptionsManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class BGMPlayerTest : public LandingFixture {
protected:
    AudioSource& Music() { return *BGMPlayer::instance->audioSource; }
    std::string Track() { return Music().clip ? Music().clip->path : std::string(); }

    // What the music switch of the options does.
    void SwitchMusic(bool on)
    {
        OptionsManager::bgmOn = on;
        BGMPlayer::instance->LoadData();
    }
};

struct ModeCase {
    int32_t gameModeIndex;
    const char* track;
};

class BGMTrackTest : public BGMPlayerTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(BGMTrackTest, TheLandingPlaysTheTrackOfTheGameMode)
{
    DataManager::gameModeIndex = GetParam().gameModeIndex;
    Load();
    EXPECT_EQ(Track(), "") << "no track is chosen before the first departure";
    EXPECT_FALSE(Music().isPlaying());
    Land();
    EXPECT_EQ(Track(), GetParam().track);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_TRUE(Music().music) << "the music follows the music level, not the effect level";
    EXPECT_TRUE(Music().loop);
}

INSTANTIATE_TEST_SUITE_P(Modes, BGMTrackTest,
                         ::testing::Values(ModeCase{0, "Clips/outpost2"}, ModeCase{1, "Clips/outpost2fast"},
                                           ModeCase{7, "Clips/outpost2"}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             return "ModeIndex" + std::to_string(info.param.gameModeIndex);
                         });

TEST_F(BGMPlayerTest, SwitchingTheMusicOffInALandingStopsItAndOnAgainRestartsTheTrack)
{
    Land();
    Base::instance->InvincibleShieldSwitchOn(); // the landing lasts as long as the test needs
    // Played once through instead of looping, the track ends after its length: that shows
    // where it was started.
    Music().loop = false;
    SwitchMusic(false);
    SwitchMusic(true);
    const float length = Music().clip->length;
    ASSERT_GT(length, 10);

    RunSeconds(length - 5);
    ASSERT_TRUE(Music().isPlaying());
    SwitchMusic(false);
    EXPECT_FALSE(Music().isPlaying()) << "off stops at once";
    EXPECT_FALSE(Music().enabled());
    EXPECT_FALSE(BGMPlayer::instance->bgmOn);
    RunSeconds(1);
    EXPECT_FALSE(Music().isPlaying());

    SwitchMusic(true);
    EXPECT_TRUE(Music().enabled());
    RunSeconds(10);
    EXPECT_TRUE(Music().isPlaying()) << "restarted from the beginning, not resumed 5 s before its end";
}

TEST_F(BGMPlayerTest, SwitchingTheMusicOnInSpaceDoesNotStartIt)
{
    Load();
    SwitchMusic(false);
    BGMPlayer::instance->GetBGM();
    EXPECT_EQ(Track(), "Clips/outpost2");
    SwitchMusic(true);
    EXPECT_TRUE(Music().enabled());
    EXPECT_FALSE(Music().isPlaying()) << "choosing a track and switching on starts nothing in space";
}

TEST_F(BGMPlayerTest, ADefeatStopsTheMusicAtOnce)
{
    Land();
    ASSERT_TRUE(Music().isPlaying());
    Base::instance->Hitted(Base::instance->lifeCurrent + 1);
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::gameOver);
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_EQ(Track(), "Clips/outpost2") << "the chosen track stays until the next departure";
}

TEST_F(BGMPlayerTest, WithTheMusicOffALandingIsSilent)
{
    Load();
    SwitchMusic(false);
    Depart();
    EXPECT_FALSE(Music().enabled());
    EXPECT_FALSE(Music().isPlaying());
}

TEST_F(BGMPlayerTest, TheMusicLeavesTheGamesSoundsOnTopAtTheDefaultOptions)
{
    Land();
    // The effect volume acts twice: on every clip and on the mixer's effect level.
    const float effectVolume = OptionsManager::defaultAudioVolumeValue *
        AudioMixer::DecibelsToGain(OptionsManager::EffectDecibels(OptionsManager::defaultAudioVolumeValue));
    ASSERT_GT(Music().volume, 0);
    const float musicDb = AverageDb(Samples(Music().clip->file)) + 20 * std::log10(Music().volume);
    ASSERT_GT(musicDb, -40) << "the music is audible";
    struct Heard {
        const char* path;
        float factor;
    };
    const Heard sounds[] = {
        {"Clips/monsterDeadBody/1", 0.5f}, {"Clips/monsterDeadBody/4", 0.5f}, {"Clips/baseHitted/1", 0.75f},
        {"Clips/baseHitted/3", 0.75f},     {"Sounds/coin", 1},              {"Sounds/gold", 1},
        {"Sounds/diamond", 1},             {"Sounds/upgradeCompleted", 1},  {"Sounds/upgradeFail", 1},
        {"Sounds/rootContainer", 1},       {"Sounds/showUpgrade", 1},       {"Sounds/hideUpgrade", 1},
        {"Sounds/dialogue", 1},            {"Sounds/childShipSlowDown", 1}, {"Sounds/fighterPlane", 1},
        {"Sounds/buttonClick", 1},
    };
    for (const Heard& sound : sounds) {
        std::shared_ptr<AudioClip> clip = Resources::LoadAudioClip(sound.path);
        ASSERT_NE(clip, nullptr) << sound.path;
        const std::vector<float> samples = Samples(clip->file);
        ASSERT_FALSE(samples.empty()) << sound.path;
        const float heardDb = LoudestDb(samples) + 20 * std::log10(effectVolume * sound.factor);
        EXPECT_GT(heardDb, musicDb - 3) << sound.path << " is buried under the music at " << musicDb << " dB";
        const float peak = *std::max_element(samples.begin(), samples.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); });
        EXPECT_LT(std::fabs(peak), 0.9f) << sound.path << " peaks above -1 dBFS";
    }
}

} // namespace
