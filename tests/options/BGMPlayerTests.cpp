/*
 * Follows the three sources of BGMPlayer, namely the landing's music, the ambient bed and the end
 * theme, through departures, defeats, the music option and the end of the game. The tests move the
 * game along by calling its own buttons and methods, let time run, then read what each source
 * plays and how loud. The player exists only once a scene is loaded, so Load or Land comes first.
 * Two further tests decode the sound files and compare their levels in decibels at the default
 * options.
 */
#include "../content/LandingFixture.h"
#include "WavSamples.h"

#include "options/AudioManager.h"
#include "options/BGMPlayer.h"
#include "options/OptionsManager.h"
#include "panels/DialoguePanel.h"
#include "panels/GameEndPanel.h"
#include "space/ChildShip.h"
#include "space/LunchButton.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The accessors go through BGMPlayer::instance on each call instead of keeping a source, so they
// follow a new player when the scene is built again. They dereference it unchecked and therefore
// need a loaded scene.
class BGMPlayerTest : public LandingFixture {
protected:
    AudioSource& Music() { return *BGMPlayer::instance->audioSource; }
    AudioSource& Bed() { return *BGMPlayer::instance->ambientSource; }
    AudioSource& Theme() { return *BGMPlayer::instance->themeSource; }
    // Long enough for the bed to come in or to give way.
    void LetTheBedSettle() { RunSeconds(BGMPlayer::ambientFadeSeconds + 0.25f); }
    // Gives an empty string while no clip is chosen, so tests can compare it in every state.
    std::string Track() { return Music().clip ? Music().clip->path : std::string(); }

    // What the music switch of the options does.
    void SwitchMusic(bool on)
    {
        // The option is written first because LoadData is what brings the player into line with
        // it; the static alone changes nothing that is sounding.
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
    // Chosen before the scene loads, though the track itself is picked only at the departure
    // inside Land.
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

// Index 7 is a mode without a track of its own and is expected to get the same one as index 0.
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
    // Switching off and on restarts the track with looping already off, which sets its start to a
    // known moment.
    SwitchMusic(false);
    SwitchMusic(true);
    const float length = Music().clip->length;
    // The restarted track has to be still running after the 10 s at the end of the test, so a
    // shorter one could not show anything.
    ASSERT_GT(length, 10);

    // Stops 5 s before the end. For a 60 s track that is at 55 s: resumed, it would fall silent 5
    // s after switching on, while restarted it is at 10 s when the last check looks.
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
    // Picks the track without a departure. This leaves a clip ready to play, so the silence
    // checked below does not come from a missing clip.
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
    // One more than the life that is left, so this single hit is sure to destroy the base. No
    // frame runs before the music is checked, which is what "at once" means here.
    Base::instance->Hitted(Base::instance->lifeCurrent + 1);
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::gameOver);
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_EQ(Track(), "Clips/outpost2") << "the chosen track stays until the next departure";
}

TEST_F(BGMPlayerTest, WithTheMusicOffALandingIsSilent)
{
    Load();
    // Load and Depart are called separately so that the option can change between them, before the
    // landing would start its music.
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
    // log10 of 0 is minus infinity, so a silent source has to be ruled out before its volume is
    // turned into decibels.
    ASSERT_GT(Music().volume, 0);
    // A volume multiplies samples, which in decibels is an addition: 0.5 adds about -6 dB to the
    // average level of the file.
    const float musicDb = AverageDb(Samples(Music().clip->file)) + 20 * std::log10(Music().volume);
    ASSERT_GT(musicDb, -40) << "the music is audible";
    struct Heard {
        const char* path;
        float factor;
    };
    // The factors are those the game applies to each sound, 0.5 for deaths and 0.75 for base hits.
    // Gun shots vary in volume, so they are entered at the lower end of their spread, the hardest
    // case for being heard.
    const Heard sounds[] = {
        {"Clips/monsterDeadBody/1", 0.5f}, {"Clips/monsterDeadBody/4", 0.5f}, {"Clips/baseHitted/1", 0.75f},
        {"Clips/baseHitted/3", 0.75f},     {"Sounds/coin", 1},              {"Sounds/gold", 1},
        {"Sounds/diamond", 1},             {"Sounds/upgradeCompleted", 1},  {"Sounds/upgradeFail", 1},
        {"Sounds/rootContainer", 1},       {"Sounds/showUpgrade", 1},       {"Sounds/hideUpgrade", 1},
        {"Sounds/dialogue", 1},            {"Sounds/childShipSlowDown", 1}, {"Sounds/fighterPlane", 1},
        {"Sounds/buttonClick", 1},         {"Sounds/waveStart", 1},         {"Sounds/waveCleared", 1},
        {"Sounds/relicShow", 1},           {"Sounds/relicChosen", 1},       {"Sounds/shipLaunch", 1},
        {"Clips/gunShot/1", 1 - AudioManager::volumeSpread},               {"Clips/gunShot/4", 1 - AudioManager::volumeSpread},
    };
    for (const Heard& sound : sounds) {
        std::shared_ptr<AudioClip> clip = Resources::LoadAudioClip(sound.path);
        ASSERT_NE(clip, nullptr) << sound.path;
        const std::vector<float> samples = Samples(clip->file);
        ASSERT_FALSE(samples.empty()) << sound.path;
        // The loudest part of an effect is set against the average of the music, because a short
        // sound needs only its peak stretch to stand out. It may lie at most 3 dB below.
        const float heardDb = LoudestDb(samples) + 20 * std::log10(effectVolume * sound.factor);
        EXPECT_GT(heardDb, musicDb - 3) << sound.path << " is buried under the music at " << musicDb << " dB";
        // Compares by size but returns the sample with its sign, hence the fabs in the check. Full
        // scale is 1.
        const float peak = *std::max_element(samples.begin(), samples.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); });
        EXPECT_LT(std::fabs(peak), 0.9f) << sound.path << " peaks above -1 dBFS";
    }
}

// Wherever the landing's music is silent the bed is heard, and it gives way to the music.
TEST_F(BGMPlayerTest, TheAmbientBedFillsEverySilenceOfTheLandingMusic)
{
    struct Step {
        const char* what;
        std::function<void()> act;
        bool music;
        bool bed;
    };
    // One continuous story: each step starts from the state the one before it left, so steps
    // cannot be reordered or dropped alone. The launch button is shown before it is clicked, and
    // the second landing is there to be lost in the defeat.
    const Step steps[] = {
        {"the mother ship before the first departure", [&] { Load(); }, false, true},
        {"a landing", [&] { Depart(); }, true, false},
        {"the flight home after the launch", [&] { LunchButton::instance->ShowButton(); LunchButton::instance->Click(); }, true, false},
        {"the arrival at the mother ship", [&] { SpaceRoot::instance->ChildShipClick(); }, false, true},
        {"the next landing", [&] { Depart(); }, true, false},
        {"a defeat: the settlement and the game-over panel", [&] { Base::instance->Hitted(Base::instance->lifeCurrent + 1); }, false, true},
        {"back at the mother ship after the defeat", [&] { GameManager::instance->BackToMotherShipButtonClick(); }, false, true},
    };
    float level = 0;
    for (const Step& step : steps) {
        step.act();
        // The bed fades, so its state is read only after it has had time to come in or to go.
        LetTheBedSettle();
        EXPECT_EQ(Music().isPlaying(), step.music) << step.what;
        EXPECT_EQ(Bed().isPlaying(), step.bed) << step.what;
        EXPECT_EQ(BGMPlayer::instance->AmbientWanted(), step.bed) << step.what;
        if (step.bed) {
            // The first step with a bed records its level, 0 meaning none recorded yet. Later
            // steps must come back to exactly that, which would reveal a fade that ends too low or
            // too high.
            level = level > 0 ? level : Bed().volume;
            EXPECT_GT(Bed().volume, 0) << step.what;
            EXPECT_FLOAT_EQ(Bed().volume, level) << step.what << ": back at its authored level";
        }
    }
    EXPECT_EQ(ChildShip::instance->thisShipState, ShipState::withMotherShip);
    EXPECT_EQ(Bed().clip ? Bed().clip->path : "", BGMPlayer::ambientTrack);
    EXPECT_TRUE(Bed().loop);
    EXPECT_FALSE(Bed().music) << "the bed follows the effect volume";
}

TEST_F(BGMPlayerTest, TheBedGivesWayOverItsFadeAndTakesTheMusicsPlaceAtOnce)
{
    Load();
    LetTheBedSettle();
    const float level = Bed().volume;
    ASSERT_GT(level, 0);
    // Speeds up the game but must not speed up the fade: at four times the pace the bed would be
    // gone after a quarter of the fade, and the check at the half would find 0.
    Time::SetTimeScale(4);
    Depart();
    RunSeconds(BGMPlayer::ambientFadeSeconds / 2);
    // The fade moves in steps of a frame, so 5 percent of the level is allowed either way.
    EXPECT_NEAR(Bed().volume, level / 2, level * 0.05f) << "half way out after half the fade, at x4 too";
    EXPECT_TRUE(Bed().isPlaying());
    // Runs the second half of the fade plus 0.1 s, so that the last step is certainly past.
    RunSeconds(BGMPlayer::ambientFadeSeconds / 2 + 0.1f);
    EXPECT_FALSE(Bed().isPlaying());
    Time::SetTimeScale(1);
    // No frame runs between this call and the checks, so the bed has to return inside the call and
    // at full level, without fading in.
    Base::instance->Dead();
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_TRUE(Bed().isPlaying()) << "in the very call that stops the music";
    EXPECT_FLOAT_EQ(Bed().volume, level);
}

TEST_F(BGMPlayerTest, TheMusicOptionSilencesTheBedAtOnceAndBringsItBack)
{
    Load();
    LetTheBedSettle();
    ASSERT_TRUE(Bed().isPlaying());
    SwitchMusic(false);
    EXPECT_FALSE(Bed().isPlaying()) << "off stops at once";
    EXPECT_FALSE(Bed().enabled());
    RunSeconds(3);
    EXPECT_FALSE(Bed().isPlaying());
    // Asked for directly while the option is off, to show that the theme obeys the option too.
    BGMPlayer::instance->PlayEndTheme();
    EXPECT_FALSE(Theme().isPlaying()) << "no theme with the music off";
    SwitchMusic(true);
    LetTheBedSettle();
    EXPECT_TRUE(Bed().isPlaying());
    EXPECT_FALSE(Music().isPlaying()) << "the landing's music still waits for a landing";
}

TEST_F(BGMPlayerTest, TheGameEndPlaysItsThemeOnceAndThenTheBed)
{
    Load();
    LetTheBedSettle();
    ASSERT_TRUE(Bed().isPlaying());
    const float level = Bed().volume;
    // Spawning the panel is all the test does; the theme has to be started by the panel itself.
    ASSERT_NE(DialoguePanel::instance->SpawnOnCanvas(GameEndPanel::templatePath), nullptr);
    RunSeconds(0.1f);
    EXPECT_TRUE(Theme().isPlaying());
    EXPECT_EQ(Theme().clip ? Theme().clip->path : "", BGMPlayer::endTheme);
    EXPECT_FALSE(Theme().loop);
    LetTheBedSettle();
    EXPECT_FALSE(Bed().isPlaying()) << "the bed makes way for the theme";
    const float length = Theme().clip->length;
    ASSERT_GT(length, 20);
    // The theme has already run for a while, so its full length is a generous limit for what is
    // left of it.
    ASSERT_TRUE(RunUntil([&] { return !Theme().isPlaying(); }, length)) << "the theme ends";
    // RunUntil stops when the theme does, so a quarter of the fade later the bed should stand at a
    // quarter of its level.
    RunSeconds(BGMPlayer::ambientFadeSeconds / 4);
    EXPECT_TRUE(Bed().isPlaying()) << "the bed comes back after the theme";
    EXPECT_NEAR(Bed().volume, level / 4, level * 0.05f) << "fading in";
    RunSeconds(length);
    EXPECT_FALSE(Theme().isPlaying()) << "played once";
    EXPECT_FLOAT_EQ(Bed().volume, level);
}

// The bed is heard under everything, never louder than the landing's music and never so quiet
// that a stretch of it sounds like silence, at the default options.
TEST_F(BGMPlayerTest, TheBedIsQuietButNeverSilentAtTheDefaultOptions)
{
    Load();
    LetTheBedSettle();
    // The bed follows the effect level of the mixer and not the music level, so the effect gain is
    // added to its own volume.
    const float effectGainDb = OptionsManager::EffectDecibels(OptionsManager::defaultAudioVolumeValue);
    const float bedGainDb = 20 * std::log10(Bed().volume) + effectGainDb;
    // No track is chosen before the first departure, so the normal landing track is loaded from
    // its path instead.
    const float musicDb = AverageDb(Samples(Music().clip ? Music().clip->file : Resources::LoadAudioClip(BGMPlayer::normalTrack)->file)) +
                          20 * std::log10(Music().volume);
    const std::vector<float> bed = Samples(Bed().clip->file);
    // 661,500 samples, or 30 s at 22050 per second. It also makes sure that the loop below has
    // windows to measure.
    ASSERT_GT(bed.size(), 22050u * 30) << "a bed of at least 30 s";
    EXPECT_LT(AverageDb(bed) + bedGainDb, musicDb) << "under the landing's music";
    const size_t window = 22050 * 10;
    // Windows of 10 s that start every 5 s, so a quiet patch across one border lies inside the
    // next window. A 32 s bed is measured from 0, 5, 10, 15 and 20 s; only full windows count.
    for (size_t from = 0; from + window <= bed.size(); from += window / 2) {
        const std::vector<float> stretch(bed.begin() + static_cast<long>(from), bed.begin() + static_cast<long>(from + window));
        EXPECT_GT(AverageDb(stretch) + bedGainDb, -38) << "the 10 s from " << from / 22050 << " s";
    }
}

} // namespace
