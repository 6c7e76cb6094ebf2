/*
 * Plays sounds through AudioManager's static calls and checks which voices are left sounding, from
 * which clip and at what volume. Most tests run in the scenes of LandingFixture and set
 * OptionsManager::audioVolumeValue, a static, before a sound starts. AudioFilesTest instead writes
 * a small asset folder and registers a scene holding just a camera and an AudioManager. Voices are
 * read by name through VoicesOf, while Audio::PlayedCount is read before and after an action so
 * that only the difference matters. Likeness compares decoded samples, and the log tests count
 * lines in captured stderr.
 */
#include "../content/LandingFixture.h"
#include "WavSamples.h"

#include "options/AudioManager.h"
#include "options/OptionsManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClipDecoder.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives copies in the order SoundingVoices lists them, so the result is a snapshot: a test has to
// call it again after playing something or letting time pass.
std::vector<AudioManager::Voice> VoicesOf(const std::string& name)
{
    std::vector<AudioManager::Voice> found;
    for (const AudioManager::Voice& voice : AudioManager::SoundingVoices()) {
        if (voice.name == name)
            found.push_back(voice);
    }
    return found;
}

// The number of lines of `log` that mention `word`.
size_t LinesNaming(const std::string& log, const std::string& word)
{
    // Cuts the log at each newline and counts a line once however often the word stands in it. A
    // last line without a newline is closed at the end of the log. For "a gold\ngold gold" and
    // "gold" the lines are [0, 6) and [7, 16), then start becomes 17 and the result is 2. An empty
    // log gives 0.
    size_t n = 0;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        if (end == std::string::npos)
            end = log.size();
        if (log.substr(start, end - start).find(word) != std::string::npos)
            ++n;
        start = end + 1;
    }
    return n;
}

// The effect volume is the option times the sound's own factor, for every option value.
struct VolumeCase {
    // The other two fields are the expected voice volumes: option times 0.75 for a base hit and
    // option times 0.5 for a monster's death, so 0.5 gives 0.375 and 0.25.
    float option;
    float baseHitted;
    float monsterDeadBody;
};

class EffectVolumeTest : public LandingFixture, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(EffectVolumeTest, BaseHitsAndDeathsPlayAVariantAtTheOptionTimesTheirFactor)
{
    Land();
    // Set after landing and before the hit, because the volume expected of the voice is worked out
    // from this value.
    OptionsManager::audioVolumeValue = GetParam().option;

    Base::instance->Hitted(0.1f);
    std::vector<AudioManager::Voice> hits = VoicesOf("baseHitted");
    ASSERT_EQ(hits.size(), 1u);
    // rfind with position 0 can match only at the start, which makes this a prefix test. The
    // variant's own name is left open because it is drawn from the folder.
    EXPECT_EQ(hits.back().clipPath.rfind("Clips/baseHitted/", 0), 0u) << hits.back().clipPath;
    EXPECT_FLOAT_EQ(hits.back().volume, GetParam().baseHitted);

    // The landing itself may already have deaths sounding, so the test looks for one voice more
    // than before. That works only below the cap of voices per name; at the cap a new death would
    // add none.
    const size_t deathsBefore = VoicesOf("monsterDeadBody").size();
    ASSERT_LT(deathsBefore, static_cast<size_t>(AudioManager::voicesPerName));
    Monster& slime = Spawn("slime", {3, 0, 0});
    slime.Hitted(1000);
    std::vector<AudioManager::Voice> deaths = VoicesOf("monsterDeadBody");
    ASSERT_EQ(deaths.size(), deathsBefore + 1);
    EXPECT_EQ(deaths.back().clipPath.rfind("Clips/monsterDeadBody/", 0), 0u) << deaths.back().clipPath;
    // back() is the new death only as long as SoundingVoices lists a later voice after the earlier
    // ones.
    EXPECT_FLOAT_EQ(deaths.back().volume, GetParam().monsterDeadBody);
}

INSTANTIATE_TEST_SUITE_P(Options, EffectVolumeTest,
                         ::testing::Values(VolumeCase{0, 0, 0}, VolumeCase{0.5f, 0.375f, 0.25f},
                                           VolumeCase{0.75f, 0.5625f, 0.375f}, VolumeCase{1, 0.75f, 0.5f}),
                         [](const ::testing::TestParamInfo<VolumeCase>& info) {
                             // The suffix makes each instance's name unique, for example Percent75
                             // for 0.75. The four options are exact in binary, so the cast to int
                             // cuts nothing off.
                             return "Percent" + std::to_string(static_cast<int>(info.param.option * 100));
                         });

class AudioManagerTest : public LandingFixture {};

TEST_F(AudioManagerTest, OnlyHitsThatTakeLifePlayTheBaseHitSound)
{
    Land();
    Base& base = *Base::instance;
    struct Case {
        const char* what;
        std::function<void()> hit;
        size_t voices;
    };
    // The order matters, because all cases hit the same base: the third takes its last life and
    // the fourth needs the ruin that this leaves. The shield goes on and off inside the first case
    // so that the second hit counts.
    const Case cases[] = {
        {"a hit behind the shield", [&] { base.InvincibleShieldSwitchOn(); base.Hitted(1); base.InvincivleShieldSwitchOff(); }, 0},
        {"an ordinary hit", [&] { base.Hitted(1); }, 1},
        {"the hit that destroys the base", [&] { base.Hitted(base.lifeCurrent + 1); }, 1},
        {"a hit on the ruin", [&] { base.Hitted(1); }, 0},
    };
    for (const Case& c : cases) {
        RunSeconds(1); // every earlier hit sound has ended
        ASSERT_TRUE(VoicesOf("baseHitted").empty()) << c.what;
        c.hit();
        EXPECT_EQ(VoicesOf("baseHitted").size(), c.voices) << c.what;
    }
    // Confirms that the third hit really ended the game, without which the silent fourth case
    // would prove nothing about a ruin.
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::gameOver);
}

TEST_F(AudioManagerTest, EveryNamedEffectPlaysItsOneClipAtTheEffectVolume)
{
    Load();
    OptionsManager::audioVolumeValue = 0.6f;
    // No name appears twice, so each VoicesOf below sees only the voice its own PlayClip started,
    // even while earlier effects still sound.
    const char* names[] = {"dialogue", "childShipSlowDown", "gold", "diamond", "fighterPlane", "rootContainer",
                           "upgradeCompleted", "upgradeFail", "showUpgrade", "hideUpgrade", "coin", "waveStart",
                           "waveCleared", "relicShow", "relicChosen", "shipLaunch"};
    for (const char* name : names) {
        const long before = Audio::PlayedCount();
        AudioManager::PlayClip(name);
        EXPECT_EQ(Audio::PlayedCount(), before + 1) << name;
        std::vector<AudioManager::Voice> voices = VoicesOf(name);
        ASSERT_EQ(voices.size(), 1u) << name;
        EXPECT_EQ(voices[0].clipPath, std::string("Sounds/") + name);
        // These effects have a factor of 1, unlike base hits and deaths, so the voice's volume is
        // the option itself.
        EXPECT_FLOAT_EQ(voices[0].volume, 0.6f) << name;
    }
}

TEST_F(AudioManagerTest, AnUnknownNamePlaysNothingAndSaysNothing)
{
    Load();
    const long before = Audio::PlayedCount();
    testing::internal::CaptureStderr();
    // The last two names lead to things that do exist: "../Sounds/gold" would reach a real clip if
    // it were followed as a path, and monsterDeadBody is a folder of variants, which PlayClips
    // draws from and PlayClip does not.
    for (const char* name : {"noSuchSound", "", "../Sounds/gold", "monsterDeadBody"})
        AudioManager::PlayClip(name);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Audio::PlayedCount(), before);
    EXPECT_EQ(log, "");
}

TEST_F(AudioManagerTest, AVariantFolderWithoutClipsPlaysNothingAndIsLoggedOnce)
{
    Load();
    const long before = Audio::PlayedCount();
    const char* folders[] = {"noSuchFolder", "outpost2", "../Sounds"};
    testing::internal::CaptureStderr();
    // Three rounds over the same names show that the log line comes once per folder and not once
    // per call.
    for (int round = 0; round < 3; ++round) {
        for (const char* folder : folders)
            AudioManager::PlayClips(folder, 1);
        AudioManager::PlayClips("");
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Audio::PlayedCount(), before);
    // The quotes are part of the searched text. Without the closing one, the search for "Clips/
    // below would also match the lines of the other folders.
    for (const char* folder : folders)
        EXPECT_EQ(LinesNaming(log, std::string("\"Clips/") + folder + "\""), 1u) << log;
    EXPECT_EQ(LinesNaming(log, "\"Clips/\""), 1u) << log;
}

TEST_F(AudioManagerTest, VariantsAreDrawnFromTheWholeFolder)
{
    Load();
    std::set<std::string> heard;
    // The draw is random, so the loop needs enough rounds to meet all four variants. With even,
    // independent draws the chance of missing one in 24 rounds is about 4 * 0.75^24, or 0.4
    // percent.
    for (int i = 0; i < 24; ++i) {
        AudioManager::PlayClips("monsterDeadBody");
        for (const AudioManager::Voice& voice : VoicesOf("monsterDeadBody"))
            heard.insert(voice.clipPath);
        // Gives sounding voices time to end, since plays that pile up to the cap for this name
        // would add no new variant.
        RunSeconds(0.6f);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"Clips/monsterDeadBody/1", "Clips/monsterDeadBody/2",
                                            "Clips/monsterDeadBody/3", "Clips/monsterDeadBody/4"}));
}

TEST_F(AudioManagerTest, ABurstOfOneSoundIsCappedWithoutSilencingOthers)
{
    Load();
    const long before = Audio::PlayedCount();
    for (int i = 0; i < 10; ++i)
        AudioManager::PlayClip("coin");
    EXPECT_EQ(VoicesOf("coin").size(), static_cast<size_t>(AudioManager::voicesPerName));
    // Calls beyond the cap are not counted as played either: ten calls raise the count by
    // voicesPerName only.
    EXPECT_EQ(Audio::PlayedCount(), before + AudioManager::voicesPerName);

    AudioManager::PlayClip("gold");
    EXPECT_EQ(VoicesOf("gold").size(), 1u) << "another name still plays";

    RunSeconds(0.2f); // the coin tick is 0.15 s long
    EXPECT_TRUE(VoicesOf("coin").empty());
    AudioManager::PlayClip("coin");
    EXPECT_EQ(VoicesOf("coin").size(), 1u) << "a voice is free again once a tick has ended";
}

TEST_F(AudioManagerTest, ALandingIsHeardAndItsCoinsNeverPileUp)
{
    Land();
    // Keeps the base from losing life, so that a defeat cannot cut the landing short during the
    // long run below.
    Base::instance->InvincibleShieldSwitchOn();
    std::set<std::string> heard;
    size_t mostCoins = 0;
    const long before = Audio::PlayedCount();
    // 2400 frames, which is 40 seconds at 60 frames per second. The voices are read after every
    // frame because a short sound such as the coin would be missed by a look at the end.
    for (int i = 0; i < 60 * 40; ++i) {
        runtime->Frame(frame);
        size_t coins = 0;
        for (const AudioManager::Voice& voice : AudioManager::SoundingVoices()) {
            heard.insert(voice.name);
            // The comparison adds 1 for a coin voice and 0 for another, so coins is the number
            // sounding in this one frame and mostCoins keeps the peak.
            coins += voice.name == "coin";
        }
        mostCoins = std::max(mostCoins, coins);
    }
    EXPECT_TRUE(heard.count("monsterDeadBody")) << "kills are heard";
    EXPECT_TRUE(heard.count("coin")) << "coins are heard";
    EXPECT_GT(Audio::PlayedCount(), before);
    EXPECT_LE(mostCoins, static_cast<size_t>(AudioManager::voicesPerName));
}

TEST_F(AudioManagerTest, WithoutManagerOrCameraNothingPlays)
{
    // Nothing is loaded yet, so there is no AudioManager instance and the static calls have to
    // cope with a null one.
    const long before = Audio::PlayedCount();
    ASSERT_EQ(AudioManager::instance, nullptr);
    AudioManager::PlayClip("gold");
    AudioManager::PlayClips("monsterDeadBody", 1);
    EXPECT_TRUE(AudioManager::SoundingVoices().empty());

    Load();
    ASSERT_NE(Camera::main(), nullptr);
    runtime->scene().Destroy(Camera::main()->gameObject());
    // Runs a frame so that the destroyed camera is gone before Camera::main is expected to be
    // null.
    runtime->Frame(frame);
    ASSERT_EQ(Camera::main(), nullptr);
    AudioManager::PlayClip("gold");
    AudioManager::PlayClips("monsterDeadBody", 1);
    // Measured from before Load, so this covers both halves of the test and also demands that
    // loading the scene plays nothing.
    EXPECT_EQ(Audio::PlayedCount(), before);
}

// How alike two sounds are: the correlation of their first half second, each from its first
// audible sample on. 1 for the same sound, near 0 for unrelated ones.
float Likeness(const std::vector<float>& a, const std::vector<float>& b)
{
    // Index of the first sample above 0.01 in size. For a silent sound it is the length, which
    // leaves nothing to compare.
    auto onset = [](const std::vector<float>& s) {
        return std::find_if(s.begin(), s.end(), [](float x) { return std::fabs(x) > 0.01f; }) - s.begin();
    };
    const auto ia = onset(a), ib = onset(b);
    // The shorter remainder after the onsets limits the comparison, with 22050 samples as the
    // upper bound, so neither index runs past its vector.
    const auto n = std::min<std::ptrdiff_t>({static_cast<std::ptrdiff_t>(a.size()) - ia,
                                             static_cast<std::ptrdiff_t>(b.size()) - ib, 22050});
    double ab = 0, aa = 0, bb = 0;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const double x = a[static_cast<size_t>(ia + i)], y = b[static_cast<size_t>(ib + i)];
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    // Dividing by both energies takes loudness out, and the absolute value makes an inverted copy
    // count as the same sound. {0, 0.5, -0.5} and {0.2, -0.2} align at 1 and 0, giving ab 0.2 over
    // sqrt(0.5 * 0.08) = 0.2, so 1. If either sound is silent the answer is also 1, which fails
    // the caller's check instead of passing it.
    return aa > 0 && bb > 0 ? static_cast<float>(std::fabs(ab) / std::sqrt(aa * bb)) : 1.0f;
}

TEST_F(AudioManagerTest, EverySoundOfTheGameIsItsOwn)
{
    Load();
    std::vector<std::shared_ptr<AudioClip>> clips = Resources::LoadAllAudioClips("Sounds");
    for (const std::shared_ptr<AudioClip>& clip : Resources::LoadAllAudioClips("Clips"))
        clips.push_back(clip);
    // A lower bound on the number of clips, because with none found the pair loop would pass
    // without comparing anything.
    ASSERT_GE(clips.size(), 40u);
    std::vector<std::vector<float>> samples;
    for (const std::shared_ptr<AudioClip>& clip : clips) {
        samples.push_back(Samples(clip->file));
        ASSERT_FALSE(samples.back().empty()) << clip->path;
    }
    for (size_t i = 0; i < clips.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares a clip with itself; 40 clips
        // make 780 pairs.
        for (size_t j = i + 1; j < clips.size(); ++j)
            EXPECT_LT(Likeness(samples[i], samples[j]), 0.9f) << clips[i]->path << " sounds like " << clips[j]->path;
    }
}

// SDL's dummy driver for the scope: a real device that plays into nothing.
class ScopedDriver {
public:
    ScopedDriver()
    {
        // The old value is copied into a string before setenv runs, since the pointer from getenv
        // may not outlast a change to the environment. An unset variable leaves previous empty,
        // which the destructor takes as the sign to unset it again.
        if (const char* old = std::getenv("SDL_AUDIODRIVER"))
            previous = old;
        // The last argument lets this replace a value that is already set. SDL reads the variable
        // when audio is initialised, so the object has to exist before Audio::Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~ScopedDriver()
    {
        if (previous.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    }

private:
    std::string previous;
};

// A hand-made asset folder: sounds found in both folders, a file that is no sound and a file
// whose samples the device cannot decode.
class AudioFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLogQuiet(true);
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = fs::temp_directory_path() / ("motherlode-audiomanager-" + std::to_string(getpid()));
        // An earlier process with the same id may have left files here, and a stray clip would
        // change what the tests find.
        fs::remove_all(root);
        fs::create_directories(root / "Clips" / "emptyFolder");
        fs::create_directories(root / "Sounds");
        WriteWav(root / "Clips" / "both.wav", 1);
        WriteWav(root / "Sounds" / "both.wav", 1);
        WriteWav(root / "Sounds" / "undecodable.wav", 0x1234);
        std::ofstream(root / "Sounds" / "notASound.wav") << "not a sound";
        Application::SetDataPath(root.string());
        // Drops clips cached from another data path, so that names are looked up in the folder
        // just written.
        Resources::Clear();
        // Only registers the builder; the objects come into being when a test calls LoadScene. The
        // camera is needed because nothing plays without one.
        runtime.RegisterScene("Sound", [](Scene& scene) {
            scene.CreateObject("Camera").AddComponent<Camera>();
            scene.CreateObject("AudioManager").AddComponent<AudioManager>();
        });
        OptionsManager::audioVolumeValue = 1;
    }

    void TearDown() override
    {
        // Only some tests open the device, so it is closed only when it is open.
        if (Audio::IsOpen())
            Audio::Close();
        // Remembered decoding failures and cached clips outlive the fixture, so both are dropped
        // before the data path is reset.
        AudioClipDecoder::ForgetFailures();
        Resources::Clear();
        Application::SetDataPath("");
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the teardown.
        fs::remove_all(root, ignored);
        SetLogQuiet(false);
    }

    // A short 16-bit mono file; a `format` other than 1 (PCM) is one no decoder knows.
    static void WriteWav(const fs::path& file, uint16_t format)
    {
        // 2205 frames at 22050 per second last 0.1 s, and at two bytes each they take 4410 bytes.
        const uint32_t rate = 22050, frames = 2205, bytes = frames * 2;
        std::string wav;
        // Appends a value with its lowest byte first, as WAV requires: 4410 is 0x113a and becomes
        // 3a 11 00 00 in four bytes.
        auto field = [&wav](uint32_t value, int size) {
            for (int i = 0; i < size; ++i)
                wav.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
        };
        wav += "RIFF";
        // The RIFF size counts everything after itself: 4 bytes for WAVE, 24 for the fmt chunk
        // with its header and 8 for the data header make 36, plus the samples.
        field(36 + bytes, 4);
        wav += "WAVEfmt ";
        // chunk size, format, channels, rate, byte rate, block size, bits per sample
        for (auto [value, size] : {std::pair{16u, 4}, {format, 2}, {1u, 2}, {rate, 4}, {rate * 2, 4}, {2u, 2}, {16u, 2}})
            field(value, size);
        wav += "data";
        field(bytes, 4);
        // A rising ramp that wraps at 16384 and so stays positive in 16 bits: frame 8 is 16000,
        // frame 9 is 18000 - 16384 = 1616.
        for (uint32_t i = 0; i < frames; ++i)
            field((i * 2000u) & 0x3fffu, 2);
        std::ofstream(file, std::ios::binary) << wav;
    }

    fs::path root;
    Runtime runtime{1};
};

TEST_F(AudioFilesTest, ANameInBothFoldersPlaysBothClips)
{
    runtime.LoadScene("Sound");
    AudioManager::PlayClip("both");
    std::vector<std::string> paths;
    for (const AudioManager::Voice& voice : VoicesOf("both"))
        paths.push_back(voice.clipPath);
    // One call starts a voice for each folder that has the name, the one from Clips listed first.
    EXPECT_EQ(paths, (std::vector<std::string>{"Clips/both", "Sounds/both"}));
    // This folder exists but holds no clips, unlike a folder that is missing altogether.
    AudioManager::PlayClips("emptyFolder");
    EXPECT_TRUE(VoicesOf("emptyFolder").empty());
}

TEST_F(AudioFilesTest, ABrokenFileIsSilentAndNamedInOneLogLine)
{
    ScopedDriver driver;
    // The driver variable has to be in place by now. A device must be open here, because the test
    // is about decoding samples for it.
    ASSERT_TRUE(Audio::Open());
    // Capturing starts before the scene loads, so a complaint made while loading counts towards
    // the one line allowed per file.
    testing::internal::CaptureStderr();
    runtime.LoadScene("Sound");
    const long before = Audio::PlayedCount();
    for (int i = 0; i < 3; ++i) {
        AudioManager::PlayClip("notASound");
        AudioManager::PlayClip("undecodable");
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LinesNaming(log, "notASound"), 1u) << log;
    EXPECT_EQ(LinesNaming(log, "undecodable"), 1u) << log;
    EXPECT_TRUE(VoicesOf("notASound").empty()) << "a file without a length is left out";
    std::shared_ptr<AudioClip> undecodable = Resources::LoadAudioClip("Sounds/undecodable");
    ASSERT_NE(undecodable, nullptr);
    EXPECT_EQ(undecodable->chunk, nullptr) << "nothing was decoded, so nothing sounds";
    // The two broken files differ: notASound is dropped before it counts as played, while each of
    // the three plays of undecodable is counted although nothing sounds.
    EXPECT_EQ(Audio::PlayedCount(), before + 3) << "only the undecodable clip was asked for";

    AudioManager::PlayClip("both");
    EXPECT_EQ(VoicesOf("both").size(), 2u) << "good clips still play";
}

} // namespace
