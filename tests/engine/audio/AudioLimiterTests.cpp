#include "engine/audio/AudioLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int rate = 44100;
constexpr double twoPi = 6.283185307179586;

// Interleaved stereo frames of the sum of sines (amplitude, frequency in Hz), the right channel
// a little behind the left.
std::vector<float> Voices(const std::vector<std::pair<float, float>>& voices, float seconds)
{
    const size_t frames = static_cast<size_t>(seconds * rate);
    std::vector<float> out(frames * 2, 0.0f);
    for (size_t i = 0; i < frames; ++i) {
        for (auto [amplitude, frequency] : voices) {
            const double phase = twoPi * frequency * static_cast<double>(i) / rate;
            out[2 * i] += static_cast<float>(amplitude * std::sin(phase));
            out[2 * i + 1] += static_cast<float>(amplitude * std::sin(phase - 0.3));
        }
    }
    return out;
}

float Peak(const std::vector<float>& samples, size_t from = 0)
{
    float peak = 0;
    for (size_t i = from; i < samples.size(); ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

struct LoudCase {
    const char* what;
    std::vector<std::pair<float, float>> voices;
};

// Explosions, hits and music together: sums far above full scale come out below it, and still loud.
TEST(AudioLimiterTest, SummedLoudVoicesNeverReachFullScale)
{
    const LoudCase cases[] = {
        {"two full-scale voices", {{1.0f, 220}, {1.0f, 330}}},
        {"eight loud voices", {{0.8f, 55}, {0.8f, 110}, {0.7f, 165}, {0.9f, 247}, {0.6f, 392}, {0.8f, 523}, {0.7f, 880}, {0.5f, 1760}}},
        {"one deep bass just over the knee", {{0.95f, 40}}},
        {"a sum at the mixer's limit", {{2.0f, 70}, {2.0f, 71}}},
    };
    for (const LoudCase& c : cases) {
        const std::vector<float> in = Voices(c.voices, 1.0f);
        std::vector<float> mix = in;
        ASSERT_GT(Peak(mix), 0.9f) << c.what;
        AudioLimiter limiter(rate, 2);
        limiter.Process(mix.data(), mix.size() / 2);
        EXPECT_LT(Peak(mix), AudioLimiter::ceiling + 1e-6f) << c.what;
        EXPECT_GT(Peak(mix), 0.85f) << c.what << ": limited, not muted";
        // The gain glides (at most a look-ahead's share of the way per frame): the peaks are
        // turned down ahead of time, not cut off.
        float steepest = 0;
        const size_t lag = 2 * AudioLimiter::lookaheadFrames;
        for (size_t i = lag + 2; i < mix.size(); i += 2) {
            const float before = in[i - 2 - lag], now = in[i - lag];
            if (std::fabs(before) > 0.1f && std::fabs(now) > 0.1f)
                steepest = std::max(steepest, std::fabs(mix[i] / now - mix[i - 2] / before));
        }
        EXPECT_LT(steepest, 1.5f / AudioLimiter::lookaheadFrames) << c.what;
        EXPECT_LT(limiter.Gain(), 1.0f) << c.what;
    }
}

// Music, a dialogue blip, a few effects: what stays under the knee comes out sample for sample,
// only later by the look-ahead.
TEST(AudioLimiterTest, QuietSignalsPassUnchanged)
{
    const std::vector<std::vector<std::pair<float, float>>> quiet = {
        {{0.1f, 440}}, {{0.3f, 60}, {0.3f, 90}, {0.2f, 3000}}, {{AudioLimiter::knee, 100}}};
    for (const auto& voices : quiet) {
        const std::vector<float> in = Voices(voices, 0.5f);
        std::vector<float> out = in;
        AudioLimiter limiter(rate, 2);
        limiter.Process(out.data(), out.size() / 2);
        const size_t lag = 2 * AudioLimiter::lookaheadFrames;
        for (size_t i = 0; i < lag; ++i)
            ASSERT_EQ(out[i], 0.0f) << i;
        for (size_t i = lag; i < out.size(); ++i)
            ASSERT_EQ(out[i], in[i - lag]) << i;
        EXPECT_EQ(limiter.Gain(), 1.0f);
    }
}

// A blast through a quiet bed: the bed is back at its level within a second after it.
TEST(AudioLimiterTest, TheGainRecoversAfterABurst)
{
    std::vector<float> mix = Voices({{0.2f, 300}}, 2.0f);
    const std::vector<float> blast = Voices({{3.0f, 80}}, 0.1f);
    const size_t at = static_cast<size_t>(0.5f * rate) * 2;
    for (size_t i = 0; i < blast.size(); ++i)
        mix[at + i] += blast[i];
    const std::vector<float> in = mix;
    AudioLimiter limiter(rate, 2);
    limiter.Process(mix.data(), mix.size() / 2);
    EXPECT_LT(Peak(mix), AudioLimiter::ceiling + 1e-6f);
    const size_t lag = 2 * AudioLimiter::lookaheadFrames;
    const size_t tail = mix.size() - 2 * static_cast<size_t>(0.2f * rate);
    for (size_t i = tail; i < mix.size(); ++i)
        ASSERT_NEAR(mix[i], in[i - lag], 0.002f) << "the bed is back at its level, " << i;
}

// What the device gets: the mixer's 16-bit sum of channels at the headroom, limited at its level.
TEST(AudioLimiterTest, TheMixersSumComesOutAtItsLevelAndBelowFullScale)
{
    const size_t frames = static_cast<size_t>(0.5f * rate);
    struct Case {
        const char* what;
        int voices;
        float level;
        bool limited;
    };
    const Case cases[] = {{"a sound at half scale", 1, 0.5f, false}, {"ten sounds at 0.9", 10, 0.9f, true}};
    for (const Case& c : cases) {
        std::vector<int16_t> mix(frames * 2, 0);
        for (int v = 0; v < c.voices; ++v) {
            const std::vector<float> voice = Voices({{c.level, 110.0f * static_cast<float>(v + 1)}}, 0.5f);
            for (size_t i = 0; i < mix.size(); ++i) {
                const long sum = mix[i] + std::lrint(voice[i] * AudioLimiter::headroom * 32768);
                mix[i] = static_cast<int16_t>(std::clamp(sum, -32768L, 32767L)); // the mixer saturates
            }
        }
        AudioLimiter limiter(rate, 2);
        limiter.LimitMix(mix.data(), mix.size());
        int peak = 0;
        for (int16_t s : mix)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LT(peak, 32767) << c.what;
        if (!c.limited)
            EXPECT_NEAR(peak / 32768.0f, c.level, 0.001f) << c.what;
        else
            EXPECT_GT(peak / 32768.0f, AudioLimiter::knee) << c.what;
    }
}

} // namespace
