/*
 * Runs the sound generator once for the whole suite and checks the WAV files it writes to a
 * temporary folder. The folder and the exit status are static, so the tests share one run, and
 * SetUp fails each of them when that run did not succeed. ReadWav turns a file into samples for
 * the checks of loudness, length and loop seams, while the last test has the game's own decoder
 * open every file.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClipDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Wav {
    bool valid = false;
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;
    // The samples of all channels lie in one list, so the count is divided by channels and rate.
    // 88200 samples in 2 channels at 44100 make 1 second; a header not yet read gives 0.
    float Seconds() const { return channels && rate ? static_cast<float>(samples.size()) / channels / rate : 0; }
    int Peak() const
    {
        int peak = 0;
        // Widened to int before the absolute value, because 32768, the magnitude of the lowest
        // sample, does not fit in 16 bits.
        for (int16_t s : samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak;
    }
};

// Reads a little-endian number of up to four bytes, starting from the highest. 44 AC 00 00 gives
// 0, 0, AC and then AC44, which is 44100. The caller must make sure that the bytes exist.
uint32_t Le(const std::string& b, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Reads a canonical 16-bit PCM WAV; anything else reads as invalid.
Wav ReadWav(const fs::path& file)
{
    // A file that cannot be opened gives an empty string and is turned away by the size check
    // below.
    std::ifstream in(file, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav w;
    // compare returns 0 on a match, so any other result means that the tag is wrong. 44 is the
    // length of the header, which makes all the fixed offsets below readable.
    if (b.size() < 44 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE") || b.compare(12, 4, "fmt "))
        return w;
    if (Le(b, 20, 2) != 1 || Le(b, 34, 2) != 16 || b.compare(36, 4, "data"))
        return w;
    w.channels = static_cast<int>(Le(b, 22, 2));
    w.rate = static_cast<int>(Le(b, 24, 4));
    uint32_t bytes = Le(b, 40, 4);
    // The data may not run past the end of the file, and the RIFF size must be the data plus 36:
    // 1000 data bytes need 1036. The subtraction cannot wrap, since at least 44 bytes are present.
    if (bytes > b.size() - 44 || Le(b, 4, 4) != 36 + bytes)
        return w;
    w.samples.resize(bytes / 2);
    for (size_t i = 0; i < w.samples.size(); ++i)
        w.samples[i] = static_cast<int16_t>(Le(b, 44 + 2 * i, 2));
    // Set last, so a file rejected earlier stays invalid even if its channels and rate were
    // already filled in.
    w.valid = w.channels >= 1 && w.rate >= 22050;
    return w;
}

class GeneratedSoundsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
#ifdef MOTHERLODE_SOUNDGEN
        // The process id keeps test runs at the same time apart, and a folder left under the same
        // name is cleared first.
        dir = fs::temp_directory_path() / ("motherlode-soundgen-" + std::to_string(getpid()));
        fs::remove_all(dir);
        std::string command = std::string("\"") + MOTHERLODE_SOUNDGEN + "\" \"" + dir.string() + "\" > /dev/null";
        status = std::system(command.c_str());
#endif
    }
    static void TearDownTestSuite()
    {
        // The error_code overload reports a failed removal without throwing.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    void SetUp() override
    {
#ifndef MOTHERLODE_SOUNDGEN
        FAIL() << "the sound generator is not part of this build: include tools/soundgen/soundgen.cmake";
#endif
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test reads a folder
        // that was not fully written.
        ASSERT_EQ(status, 0) << "soundgen failed";
    }

    static std::vector<fs::path> AllWavs()
    {
        std::vector<fs::path> files;
        for (auto& e : fs::recursive_directory_iterator(dir)) {
            if (e.path().extension() == ".wav")
                files.push_back(e.path());
        }
        // Directory iteration has no fixed order; sorting keeps the order of failures the same
        // from run to run.
        std::sort(files.begin(), files.end());
        return files;
    }

    // The music lies directly in "Clips/"; the effects' variant folders are below it.
    static bool IsMusic(const fs::path& file) { return file.parent_path().filename() == "Clips"; }

    static inline fs::path dir;
    static inline int status = -1;
};

TEST_F(GeneratedSoundsTest, EverySoundTheGamePlaysExists)
{
    const char* single[] = {"Sounds/dialogue", "Sounds/childShipSlowDown", "Sounds/gold", "Sounds/diamond",
                            "Sounds/fighterPlane", "Sounds/rootContainer", "Sounds/upgradeCompleted",
                            "Sounds/upgradeFail", "Sounds/showUpgrade", "Sounds/hideUpgrade",
                            "Sounds/childShipEngine", "Sounds/waveStart", "Sounds/waveCleared", "Sounds/relicShow",
                            "Sounds/relicChosen", "Sounds/shipLaunch", "Clips/outpost2", "Clips/outpost2fast",
                            "Clips/spaceAmbient", "Clips/voyageEnd"};
    for (const char* name : single)
        EXPECT_TRUE(fs::is_regular_file(dir / (std::string(name) + ".wav"))) << name;

    for (const char* folder : {"Clips/monsterDeadBody", "Clips/baseHitted", "Clips/gunShot"}) {
        size_t variants = 0;
        // directory_iterator throws on a missing folder; with this check the count stays 0 and the
        // expectation names the folder.
        if (fs::is_directory(dir / folder)) {
            for (auto& e : fs::directory_iterator(dir / folder))
                variants += e.path().extension() == ".wav";
        }
        EXPECT_GE(variants, 2u) << folder << " needs variants to choose from";
    }
}

TEST_F(GeneratedSoundsTest, EveryFileIsAudibleBelowFullScaleAndOfItsLength)
{
    auto files = AllWavs();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        Wav w = ReadWav(file);
        ASSERT_TRUE(w.valid);
        // 32767 / 20 is 1638 in whole numbers, and 95 percent of full scale is about 31128, so
        // peaks from 1639 to 31128 pass.
        EXPECT_GT(w.Peak(), 32767 / 20) << "audible (above -26 dBFS at its loudest)";
        EXPECT_LT(w.Peak(), 32767 * 0.95) << "headroom below full scale";
        if (IsMusic(file)) {
            EXPECT_GE(w.Seconds(), 30);
            EXPECT_LE(w.Seconds(), 45);
            // The limit is 4194304 bytes. 45 seconds of 16-bit mono at 44100 take 3969000 bytes
            // and fit; the same in stereo does not.
            EXPECT_LT(fs::file_size(file), 4u << 20);
        } else {
            EXPECT_GT(w.Seconds(), 0.03f);
            EXPECT_LE(w.Seconds(), 1.5f);
        }
    }
}

TEST_F(GeneratedSoundsTest, LoopsHaveNoSeam)
{
    for (const char* name : {"Clips/outpost2", "Clips/outpost2fast", "Clips/spaceAmbient", "Sounds/childShipEngine"}) {
        Wav w = ReadWav(dir / (std::string(name) + ".wav"));
        ASSERT_TRUE(w.valid) << name;
        std::vector<int> steps;
        for (size_t i = 1; i < w.samples.size(); ++i)
            steps.push_back(std::abs(w.samples[i] - w.samples[i - 1]));
        std::sort(steps.begin(), steps.end());
        // The step that 99 percent of the sorted steps do not exceed: with 200000 steps, the one
        // at index 198000. Taking the largest instead would let one sharp jump inside the file
        // excuse an equally sharp one at the seam.
        int typicalLoud = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), typicalLoud)
            << name << ": the jump from the last sample back to the first is a click";
    }
}

TEST_F(GeneratedSoundsTest, SdlMixerDecodesEveryFile)
{
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    std::string previous = driver ? driver : "";
    // SDL's dummy driver needs no sound device, so this also runs on a machine without one.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    bool opened = Audio::Open();
    // The variable is put back, or removed if it was not set, before the assertion, so a failed
    // opening does not leave it changed for later tests.
    if (driver)
        setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(opened);
    for (const fs::path& file : AllWavs()) {
        AudioClip clip;
        clip.path = file.string();
        clip.file = file.string();
        EXPECT_NE(AudioClipDecoder::Chunk(clip), nullptr) << file;
    }
    Audio::Close();
}

} // namespace
