#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The limiter on the master of the mix. Every channel is mixed `headroom` below its level, so that
// many loud sounds add up inside the mixer without clipping; the limiter brings the sum back to
// its level and, where it would come near full scale, turns the gain down through a soft knee,
// ramping it over the `lookaheadFrames` before the peak arrives and letting it recover over
// `releaseSeconds`. What stays below the knee passes unchanged, only delayed by the look-ahead.
class AudioLimiter {
public:
    // Each channel's share of the mixer's range: the sum clips inside the mixer only where more
    // than four full-scale sounds peak together.
    static constexpr float headroom = 0.25f;
    // Levels up to the knee pass unchanged; louder peaks are bent softly towards the ceiling.
    static constexpr float knee = 0.85f;
    // The output never reaches it (-0.26 dBFS): no sample is at full scale.
    static constexpr float ceiling = 0.97f;
    static constexpr int lookaheadFrames = 64; // 1.5 ms at 44.1 kHz
    static constexpr float releaseSeconds = 0.15f;

    AudioLimiter(int sampleRate, int channels);

    // Limits interleaved frames of levels (1 = full scale) in place; each frame comes out
    // `lookaheadFrames` frames later.
    void Process(float* samples, size_t frames);
    // The mixer's 16-bit sum (every channel at `headroom`), limited in place at its own level.
    void LimitMix(int16_t* samples, size_t count);
    // The gain on the frame that came out last: 1 while nothing is limited.
    float Gain() const { return gain; }

private:
    // The gain a frame whose loudest channel is at `peak` needs to stay under the ceiling.
    static float Needed(float peak);

    int channels;
    float release;
    std::vector<float> delayed; // the frames still inside the look-ahead
    std::vector<float> needs; // the gains the frames of the look-ahead need, and the one coming out
    std::vector<float> holds; // the lowest need seen around each of the last frames
    std::vector<float> scratch; // LimitMix's levels
    size_t cursor = 0;
    float gain = 1;
};
