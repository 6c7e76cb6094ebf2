/*
 * Exercises playback at four depths: the mixer's levels alone, sources without a device, sources
 * on SDL's dummy device, and the sound that SDL's disk driver writes to a file. Most tests build a
 * one-object scene, start its AudioSource or a one-shot, let time pass and then ask what is
 * playing or how loud the recording is. Without a device time passes through simulated frames;
 * with one the tests have to sleep. The device and the mixer levels are shared by the whole
 * process, so fixtures that change them put them back in TearDown. The SDL variables must be set
 * before Audio::Open and are restored after Audio::Close.
 */
#include "../assets/AssetBytes.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioChannels.h"
#include "engine/audio/AudioClipDecoder.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folder is made on demand: create_directories accepts one that already exists, so helpers can
// call this in any order. The process id keeps parallel runs apart.
fs::path TempDir()
{
    fs::path dir = fs::temp_directory_path() / ("motherlode-audio-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

// A mono 16-bit 44.1 kHz sine of `amplitude` (0..1), as a WAV file.
std::string WriteSine(const std::string& name, float seconds, float amplitude, float frequency = 440)
{
    const uint32_t rate = 44100;
    const uint32_t frames = static_cast<uint32_t>(seconds * rate);
    std::string file = (TempDir() / (name + ".wav")).string();
    std::ofstream out(file, std::ios::binary);
    // Writes the low `bytes` bytes of v, lowest first, as WAV stores its numbers on any machine.
    auto put = [&out](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data chunk's header, then the samples. A 0.25 s tone has 11,025 frames, so 22,050 bytes of
    // data and a size of 22,086.
    put(36 + frames * 2, 4);
    out.write("WAVEfmt ", 8);
    // The format chunk in order: its length of 16 bytes, PCM, one channel, frames per second,
    // bytes per second, bytes per frame, bits per sample. The byte rate is rate * 2 because a mono
    // 16-bit frame takes 2 bytes.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    out.write("data", 4);
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        double s = amplitude * std::sin(2 * 3.14159265358979 * frequency * i / rate);
        // Going through int16_t and uint16_t gives put the two's complement bits of a negative
        // sample: -1 becomes 0xFFFF. An amplitude above 1 would not fit the 16 bits.
        put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767))), 2);
    }
    return file;
}

// Builds a clip by hand, without reading the file. The length is whatever the caller states, so it
// has to match the file where a test depends on both.
std::shared_ptr<AudioClip> Clip(const std::string& path, const std::string& file, float length)
{
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->file = file;
    clip->length = length;
    return clip;
}

// A one-object scene with an audio source on it, driven frame by frame.
class SpeakerScene {
public:
    // Runs `author` on the new source while the scene is being built, so settings such as
    // playOnAwake are there before the scene's first frame. One frame has run when the constructor
    // returns. The registered function holds `this`, so the object must stay where it was built.
    explicit SpeakerScene(std::function<void(AudioSource&)> author = {})
    {
        runtime.RegisterScene("Main", [this, author](Scene& scene) {
            GameObject& o = scene.CreateObject("speaker");
            AudioSource& s = o.AddComponent<AudioSource>();
            if (author)
                author(s);
            speaker = &o;
        });
        runtime.LoadScene("Main");
        runtime.Frame(0.02f);
    }

    AudioSource& source() { return *speaker->GetComponent<AudioSource>(); }
    // Advances simulated time in frames of 20 ms without sleeping: 0.3 s is 15 frames. Rounding
    // keeps a quotient that falls just under a whole number from losing a frame.
    void Seconds(float seconds) { runtime.RunFrames(static_cast<int>(std::lround(seconds / 0.02f)), 0.02f); }

    Runtime runtime{3};
    GameObject* speaker = nullptr;
};

// Sets an environment variable for the life of a fixture and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied before setenv, which may invalidate the pointer getenv returned.
    ScopedEnv(const char* name, const std::string& value) : name(name)
    {
        const char* old = std::getenv(name);
        had = old != nullptr;
        if (had)
            previous = old;
        setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again rather than left empty, since the two
    // can mean different things to the code that reads it.
    ~ScopedEnv()
    {
        if (had)
            setenv(name, previous.c_str(), 1);
        else
            unsetenv(name);
    }

private:
    // Only the pointer is kept, so the name has to outlive this object; the tests pass string
    // literals.
    const char* name;
    std::string previous;
    bool had = false;
};

// Sleeps for real, cut to whole milliseconds. An open device plays on its own clock, which
// simulated frames do not move.
void WaitReal(float seconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
}

// The mixer's levels outlive a test, so both go back to 0 dB afterwards. Resetting "volume" covers
// "effectVolume" too, as they are one level.
class AudioMixerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        AudioMixer::SetFloat("volume", 0);
        AudioMixer::SetFloat("musicVolume", 0);
    }
};

TEST_F(AudioMixerTest, DecibelsToGain)
{
    struct Case {
        float decibels;
        float gain;
    };
    // The gain is 10^(dB / 20): -6 dB gives 0.501 and 20 dB gives 10. The input stops counting
    // above 20 dB, so 45 dB also gives 10, and from -80 dB down the expected gain is 0. NaN has to
    // come out as silence, not spread into the samples.
    const Case cases[] = {
        {0, 1},         {-6, 0.501f}, {-20, 0.1f},  {-5, 0.562f}, {-80, 0},
        {-200, 0},      {20, 10},     {45, 10},     {-std::numeric_limits<float>::infinity(), 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 0.002f) << c.decibels << " dB";
}

TEST_F(AudioMixerTest, ParametersKeepTheLastValueWithinTheMixerRange)
{
    // This relies on earlier tests having put the level back to 0 dB.
    EXPECT_EQ(AudioMixer::GetFloat("musicVolume"), 0);
    AudioMixer::SetFloat("effectVolume", -5);
    EXPECT_EQ(AudioMixer::GetFloat("effectVolume"), -5);
    EXPECT_EQ(AudioMixer::GetFloat("volume"), -5) << "both names drive the one effect level";
    EXPECT_EQ(AudioMixer::GetFloat("musicVolume"), 0) << "the music level is separate";

    AudioMixer::SetFloat("musicVolume", -300);
    EXPECT_EQ(AudioMixer::GetFloat("musicVolume"), -80);
    AudioMixer::SetFloat("volume", 35);
    EXPECT_EQ(AudioMixer::GetFloat("volume"), 20);
    // NaN compares false with both ends of the range, so a plain range check can let it through.
    // The level has to keep its last value, 20.
    AudioMixer::SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(AudioMixer::GetFloat("volume"), 20) << "a NaN is refused";

    AudioMixer::SetFloat("reverbSend", -3);
    EXPECT_EQ(AudioMixer::GetFloat("reverbSend"), 0) << "an unknown parameter holds nothing";
}

// Without a device (tests, headless runs) sounds are bookkeeping only, with the same answers.
class HeadlessAudioTest : public ::testing::Test {
protected:
    // These tests count on simulated time and on nothing being decoded; a device left open by
    // another test would break both, so it stops them here.
    void SetUp() override { ASSERT_FALSE(Audio::IsOpen()); }
    std::shared_ptr<AudioClip> tone = Clip("Sounds/tone", "", 0.5f);
};

TEST_F(HeadlessAudioTest, OneShotsAreCountedButNeverDecoded)
{
    SpeakerScene scene;
    // The count runs on for the whole process, so the test compares it with its value at the
    // start. Three requests are made, but the one with a null clip does not count.
    long before = Audio::PlayedCount();
    Audio::PlayClipAtPoint(tone, {1, 0, 2}, 0.75f);
    Audio::PlayClipAtPoint(nullptr, {}, 1);
    scene.source().PlayOneShot(tone, 0.5f);
    EXPECT_EQ(Audio::PlayedCount(), before + 2);
    EXPECT_FALSE(tone->chunk) << "nothing is decoded without a device";

    scene.source().SetEnabled(false);
    scene.source().PlayOneShot(tone);
    EXPECT_EQ(Audio::PlayedCount(), before + 2) << "a disabled source plays nothing";
}

TEST_F(HeadlessAudioTest, WithoutASoundDeviceOpenFailsWithOneLogLine)
{
    // SDL has no driver of this name, so opening fails even on a machine with working sound.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Audio::Open());
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("runs silent"), std::string::npos) << log;
    EXPECT_FALSE(Audio::IsOpen());
}

TEST_F(HeadlessAudioTest, ASoundPlaysForItsClipsLengthAndALoopUntilStopped)
{
    SpeakerScene scene([this](AudioSource& s) { s.clip = tone; });
    AudioSource& source = scene.source();
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Two steps of 0.3 s put one check before the end of the 0.5 s clip and one after it. The loop
    // below then runs for ten clip lengths.
    scene.Seconds(0.3f);
    EXPECT_TRUE(source.isPlaying());
    scene.Seconds(0.3f);
    EXPECT_FALSE(source.isPlaying()) << "the 0.5 s clip has ended";

    source.loop = true;
    source.Play();
    scene.Seconds(5);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    source.clip = nullptr;
    source.Play();
    EXPECT_FALSE(source.isPlaying()) << "no clip, no sound";
}

TEST_F(HeadlessAudioTest, PlayOnAwakeStartsTheSourceWithTheScene)
{
    SpeakerScene scene([this](AudioSource& s) {
        s.clip = tone;
        s.loop = true;
        s.playOnAwake = true;
    });
    // The source already plays after the constructor's single frame, with no call to Play.
    EXPECT_TRUE(scene.source().isPlaying());
}

TEST_F(HeadlessAudioTest, HidingOrDisablingASourceStopsIt)
{
    SpeakerScene scene([this](AudioSource& s) {
        s.clip = tone;
        s.loop = true;
    });
    AudioSource& source = scene.source();
    source.Play();
    // No frame runs between hiding the object and the check, so the stop has to happen within
    // SetActive itself. The same holds for SetEnabled below.
    scene.speaker->SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    scene.speaker->SetActive(true);
    EXPECT_FALSE(source.isPlaying()) << "showing the object again does not resume it";

    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying()) << "a disabled source can't be started";
}

TEST_F(HeadlessAudioTest, ACopiedSourceDoesNotControlTheOriginalsSound)
{
    SpeakerScene scene([this](AudioSource& s) {
        s.clip = tone;
        s.loop = true;
    });
    scene.source().Play();
    // The copy is made while the original sounds. If it took over the original's hold on its
    // channel, stopping or destroying the copy would cut the original off.
    GameObject& copy = scene.runtime.scene().Instantiate(*scene.speaker);
    AudioSource& copied = *copy.GetComponent<AudioSource>();
    EXPECT_FALSE(copied.isPlaying());
    copied.Stop();
    scene.runtime.scene().Destroy(copy);
    // A frame runs after Destroy so that the check also covers whatever the runtime does with the
    // destroyed copy during a frame.
    scene.runtime.Frame(0.02f);
    EXPECT_TRUE(scene.source().isPlaying());
}

// Effects made in a burst (explosions at x4) share their clip: a few copies sound, the rest are
// dropped, and every other sound still finds a channel.
TEST_F(HeadlessAudioTest, AtMostFourCopiesOfOneClipSoundAtOnce)
{
    SpeakerScene scene([this](AudioSource& s) { s.clip = tone; });
    std::vector<AudioSource*> copies;
    // Two copies more than the cap, so two of the Play calls below have to be dropped. The
    // original stays silent for now and does not use up a place.
    for (int i = 0; i < AudioChannels::voicesPerClip + 2; ++i)
        copies.push_back(scene.runtime.scene().Instantiate(*scene.speaker).GetComponent<AudioSource>());
    for (AudioSource* copy : copies)
        copy->Play();
    const auto playing = [&copies] {
        return std::count_if(copies.begin(), copies.end(), [](const AudioSource* s) { return s->isPlaying(); });
    };
    EXPECT_EQ(playing(), AudioChannels::voicesPerClip);
    EXPECT_FALSE(copies.back()->isPlaying()) << "the extra copies are dropped, not the first ones";

    AudioSource& other = scene.source();
    other.clip = Clip("Sounds/otherTone", "", 0.5f);
    other.Play();
    EXPECT_TRUE(other.isPlaying()) << "another clip plays";
    // The clip is still at its cap here, so this shows that a loop is not held to it.
    copies.back()->loop = true;
    copies.back()->Play();
    EXPECT_TRUE(copies.back()->isPlaying()) << "a loop of the clip plays";

    // 0.6 s outlasts the 0.5 s clip, so the first copies have ended and freed their places, while
    // the loop goes on.
    scene.Seconds(0.6f);
    copies.front()->Play();
    EXPECT_TRUE(copies.front()->isPlaying()) << "once the burst has ended the clip plays again";
}

// With SDL's dummy driver: a real device that plays in real time into nothing.
class DeviceAudioTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Audio::Open()); }
    void TearDown() override
    {
        Audio::Close();
        // The decoder remembers files that failed in order to log them once. Without this, a later
        // test could miss the log line it expects.
        AudioClipDecoder::ForgetFailures();
    }
    // As a member it is set before SetUp opens the device and restored only after TearDown has
    // closed it.
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(DeviceAudioTest, OpensOnceAndCloses)
{
    EXPECT_TRUE(Audio::IsOpen());
    // Opening an open device succeeds and closing a closed one does nothing. The last Open leaves
    // a device for TearDown to close.
    EXPECT_TRUE(Audio::Open());
    Audio::Close();
    EXPECT_FALSE(Audio::IsOpen());
    Audio::Close();
    EXPECT_TRUE(Audio::Open());
}

TEST_F(DeviceAudioTest, PlaysOneShotsAndLoopsOnTheDevice)
{
    auto shortTone = Clip("Sounds/short", WriteSine("short", 0.1f, 0.5f), 0.1f);
    auto hum = Clip("Sounds/hum", WriteSine("hum", 0.2f, 0.5f), 0.2f);
    SpeakerScene scene([&](AudioSource& s) {
        s.clip = hum;
        s.loop = true;
    });
    Audio::PlayClipAtPoint(shortTone, {}, 1);
    EXPECT_TRUE(shortTone->chunk) << "decoded on first play";

    AudioSource& source = scene.source();
    source.Play();
    // 0.5 s is two and a half times the length of the clip, so only a loop can still be playing.
    WaitReal(0.5f);
    scene.runtime.Frame(0.02f);
    EXPECT_TRUE(source.isPlaying()) << "the loop outlasts its 0.2 s clip";
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    source.clip = shortTone;
    source.loop = false;
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Polls for up to 5 s instead of sleeping once for the clip's length, because the device may
    // finish somewhat later than that. The loop leaves as soon as the source stops.
    for (int i = 0; i < 100 && source.isPlaying(); ++i)
        WaitReal(0.05f);
    EXPECT_FALSE(source.isPlaying()) << "a clip without loop ends on the device";
}

TEST_F(DeviceAudioTest, AMissingOrBrokenFileIsLoggedOnceAndStaysSilent)
{
    std::string broken = (TempDir() / "broken.wav").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything tries to decode it.
    std::ofstream(broken) << "not a sound";
    auto missing = Clip("Sounds/missingSound", "", 0);
    auto garbage = Clip("Sounds/brokenSound", broken, 0);
    SpeakerScene scene([&](AudioSource& s) { s.clip = garbage; });
    long before = Audio::PlayedCount();

    testing::internal::CaptureStderr();
    // Three rounds repeat each request, so a failure that was not remembered would be logged
    // again. Of the nine requests only the six one-shots are expected in PlayedCount; Play on the
    // source adds nothing to it.
    for (int i = 0; i < 3; ++i) {
        Audio::PlayClipAtPoint(missing, {}, 1);
        Audio::PlayClipAtPoint(garbage, {}, 1);
        scene.source().Play();
    }
    std::string log = testing::internal::GetCapturedStderr();

    auto count = [&log](const std::string& word) {
        size_t n = 0;
        for (size_t at = log.find(word); at != std::string::npos; at = log.find(word, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("Sounds/missingSound"), 1u) << log;
    EXPECT_EQ(count("Sounds/brokenSound"), 1u) << log;
    EXPECT_FALSE(scene.source().isPlaying());
    EXPECT_EQ(Audio::PlayedCount(), before + 6) << "requests are counted even when silent";
}

TEST_F(DeviceAudioTest, ASoundThatWouldDecodeToTooMuchIsRefusedByTheDecoderToo)
{
    // The store checks what it loads by name; a clip made in code, or a file changed since it
    // was loaded, is checked again before decoding: 1 KB at 1 Hz would take 88 MB at 44.1 kHz.
    std::string slow = (TempDir() / "slow.wav").string();
    // 500 frames at 1 Hz last 500 s. Converted to 44,100 stereo 16-bit frames a second, 4 bytes
    // each, that is about 88 MB.
    AssetBytes::WriteFile(slow, AssetBytes::Wav(1, 500));
    auto clip = Clip("Sounds/slowSound", slow, 500);
    testing::internal::CaptureStderr();
    Audio::PlayClipAtPoint(clip, {}, 1);
    Audio::PlayClipAtPoint(clip, {}, 1);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(clip->chunk, nullptr);
    const std::string line = slow + " refused: its sample rate of 1 Hz is outside 8000 to 192000 Hz; 'Sounds/slowSound' stays silent";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    // The first and the last match are the same one only if the line occurs once.
    EXPECT_EQ(log.find(line), log.rfind(line)) << "logged once: " << log;
}

// With SDL's disk driver the mixed output is written to a file, which is measured here.
class RecordedAudioTest : public ::testing::Test {
protected:
    struct Recording {
        std::vector<float> left; // the left channel, -1..1
        // Both ends are clamped to the recording, so the default `to` means up to its end, and an
        // empty range gives 0.
        float Peak(size_t from = 0, size_t to = std::numeric_limits<size_t>::max()) const
        {
            to = std::min(to, left.size());
            from = std::min(from, to);
            float peak = 0;
            for (auto s = left.begin() + from; s != left.begin() + to; ++s)
                peak = std::max(peak, std::fabs(*s));
            return peak;
        }
        // Frames of sound (above -60 dBFS) from the first to the last.
        std::pair<size_t, size_t> Audible() const
        {
            // A silent recording leaves first at the size and last at 0, so first < last tells
            // callers that something was heard.
            size_t first = left.size(), last = 0;
            for (size_t i = 0; i < left.size(); ++i) {
                if (std::fabs(left[i]) > 0.001f) {
                    first = std::min(first, i);
                    last = i;
                }
            }
            return {first, last};
        }
    };

    // Opens the device into a file, runs `play`, lets `seconds` of real time pass, closes.
    Recording Record(const std::function<void()>& play, float seconds)
    {
        std::string file = (TempDir() / "out.raw").string();
        // Removes the output of an earlier recording, so that an old file can't be measured if the
        // device writes nothing.
        fs::remove(file);
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv output("SDL_DISKAUDIOFILE", file);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to return a Recording.
        EXPECT_TRUE(Audio::Open());
        play();
        WaitReal(seconds);
        // The device is closed before the file is read, so that it is no longer being written to.
        Audio::Close();
        std::ifstream in(file, std::ios::binary);
        std::vector<int16_t> frames;
        int16_t pair[2];
        // A frame is two 16-bit samples, left then right, and only the left is kept. An incomplete
        // frame at the end fails the read and is dropped.
        while (in.read(reinterpret_cast<char*>(pair), sizeof pair))
            frames.push_back(pair[0]);
        Recording r;
        for (int16_t s : frames)
            r.left.push_back(s / 32768.0f);
        return r;
    }

    void TearDown() override
    {
        AudioMixer::SetFloat("volume", 0);
        AudioMixer::SetFloat("musicVolume", 0);
    }

    // A tone with a peak of 0.5, so a recorded peak is half the gain that was applied, and a gain
    // up to 1 stays well clear of full scale.
    std::shared_ptr<AudioClip> half = Clip("Sounds/half", WriteSine("half", 0.25f, 0.5f), 0.25f);
};

TEST_F(RecordedAudioTest, OutputLevelFollowsVolumeAndMixerLevels)
{
    struct Case {
        const char* what;
        float volume;
        bool music;
        float effectDecibels;
        float musicDecibels;
        float peak;
    };
    // The peak is 0.5 times the volume times the gain of the source's group, with that product
    // held to 1. At -6 dB it is 0.5 * 0.501, about 0.25; a volume of 0.2 at 20 dB would be 2, is
    // held to 1 and gives 0.5.
    const Case cases[] = {
        {"full effect", 1, false, 0, 0, 0.5f},
        {"half volume", 0.5f, false, 0, 0, 0.25f},
        {"effects at -6 dB", 1, false, -6, 0, 0.25f},
        {"effects silenced", 1, false, -80, 0, 0},
        {"quiet clip boosted, clamped at full", 0.2f, false, 20, 0, 0.5f},
        {"music ignores the effect level", 1, true, -80, 0, 0.5f},
        {"music at -6 dB", 1, true, 0, -6, 0.25f},
    };
    for (const Case& c : cases) {
        AudioMixer::SetFloat("effectVolume", c.effectDecibels);
        AudioMixer::SetFloat("musicVolume", c.musicDecibels);
        SpeakerScene scene([&](AudioSource& s) {
            s.clip = half;
            s.volume = c.volume;
            s.music = c.music;
        });
        Recording r = Record([&] { scene.source().Play(); }, 0.45f);
        // 10,000 frames are a little under a quarter of a second at 44.1 kHz. Without this check
        // an empty recording would pass the silenced case, whose peak is 0.
        ASSERT_GT(r.left.size(), 10000u) << c.what;
        EXPECT_NEAR(r.Peak(), c.peak, 0.02f) << c.what;
    }
}

TEST_F(RecordedAudioTest, OverlappingOneShotsMixWithoutClipping)
{
    Recording r = Record([&] {
        Audio::PlayClipAtPoint(half, {}, 0.8f);
        Audio::PlayClipAtPoint(half, {}, 0.8f);
    }, 0.45f);
    // Both start together, so their sines line up: each peaks at 0.8 * 0.5 = 0.4 and the sum at
    // 0.8.
    EXPECT_NEAR(r.Peak(), 0.8f, 0.03f) << "two identical one-shots add up";
    EXPECT_LT(r.Peak(), 0.99f);
}

TEST_F(RecordedAudioTest, ManyLoudSoundsAtOnceStayBelowFullScale)
{
    std::shared_ptr<AudioClip> loud = Clip("Sounds/loud", WriteSine("loud", 0.25f, 0.9f, 110), 0.25f);
    Recording r = Record([&] {
        // Twelve tones of 0.9 in step would add up to 10.8 times full scale if all of them
        // sounded.
        for (int i = 0; i < 12; ++i)
            Audio::PlayClipAtPoint(loud, {}, 1);
    }, 0.45f);
    // Takes in both ends of the 16-bit range, 32767 and -32768.
    const auto full = std::count_if(r.left.begin(), r.left.end(), [](float s) { return std::fabs(s) >= 32767 / 32768.0f; });
    EXPECT_EQ(full, 0) << "samples at full scale";
    EXPECT_GT(r.Peak(), 0.85f) << "limited, still loud";
}

TEST_F(RecordedAudioTest, ALoopFollowsVolumeChangesAndStopsWhenHidden)
{
    SpeakerScene scene([&](AudioSource& s) {
        s.clip = half;
        s.loop = true;
    });
    Recording r = Record([&] {
        scene.source().Play();
        WaitReal(0.3f);
        scene.source().volume = 0.25f; // as a volume tween would
        // Setting the field is not enough by itself; the frame is what carries the new volume to
        // the channel that is already playing.
        scene.runtime.Frame(0.02f);
        WaitReal(0.3f);
        // Record waits another 0.3 s after this returns, so a loop that really stopped leaves
        // silence at the end of the file.
        scene.speaker->SetActive(false);
    }, 0.3f);
    auto [first, last] = r.Audible();
    ASSERT_LT(first, last);
    // 4,410 frames are 0.1 s at 44.1 kHz. The first tenth of the audible part lies within the 0.3
    // s at full volume and the last within the 0.3 s at a quarter, where the peak is 0.5 * 0.25 =
    // 0.125.
    const size_t tenth = 4410;
    EXPECT_NEAR(r.Peak(first, first + tenth), 0.5f, 0.02f);
    EXPECT_NEAR(r.Peak(last - tenth, last), 0.125f, 0.02f) << "the volume change reached the channel";
    EXPECT_LT(last + tenth, r.left.size()) << "hiding the object stopped the loop well before the end";
}

TEST_F(RecordedAudioTest, ASoundPlayedOnCreationTakesTheVolumeSetRightAfter)
{
    // An effect template: its sound plays when a copy is created, and the code that creates the
    // copy sets the player's volume on it at once.
    SpeakerScene scene([&](AudioSource& s) {
        s.clip = half;
        s.playOnAwake = true;
        // The template is hidden so that it makes no sound itself; its copy starts hidden as well
        // and plays once it is shown.
        s.gameObject().SetActive(false);
    });
    Recording r = Record([&] {
        GameObject& effect = scene.runtime.scene().Instantiate(*scene.speaker);
        effect.SetActive(true);
        AudioSource& sound = *effect.GetComponent<AudioSource>();
        EXPECT_TRUE(sound.isPlaying());
        sound.volume = 0.25f;
        // Real time passes before the next frame. A sound let out at the template's volume of 1
        // would put a peak of 0.5 into the recording during this wait, and Peak looks at the whole
        // of it.
        WaitReal(0.05f); // the rest of the frame the copy was made in
        scene.runtime.Frame(0.02f);
    }, 0.45f);
    EXPECT_NEAR(r.Peak(), 0.125f, 0.02f) << "not a single frame at the template's volume";
}

} // namespace
