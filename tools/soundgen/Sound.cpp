/*
 * Holds the sample buffer and the in-place edits made on it: mixing, levelling, fading, looping
 * and trimming. Times in seconds become frame counts through FrameAt, which rounds to the nearest
 * frame and treats negative times as 0. Both loop methods need a buffer longer than the loop,
 * since they take the surplus at the end and work it into the start.
 */
#include "soundgen/Sound.h"

#include <algorithm>
#include <cmath>

Sound::Sound(int sampleRate, float seconds)
    : rate(sampleRate), samples(static_cast<size_t>(std::max(0.0f, seconds) * sampleRate + 0.5f), 0.0f)
{
}

size_t Sound::FrameAt(float seconds) const
{
    return static_cast<size_t>(std::max(0.0f, seconds) * rate + 0.5f);
}

void Sound::Mix(const Sound& other, float atSeconds, float gain)
{
    size_t offset = FrameAt(atSeconds);
    if (samples.size() < offset + other.samples.size())
        samples.resize(offset + other.samples.size(), 0.0f);
    for (size_t i = 0; i < other.samples.size(); ++i)
        samples[offset + i] += other.samples[i] * gain;
}

void Sound::Scale(float gain)
{
    for (float& s : samples)
        s *= gain;
}

float Sound::Peak() const
{
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

float Sound::MaxWindowRms(float windowSeconds) const
{
    // The window is kept between one sample and the whole buffer, so a short sound is measured
    // over its full length.
    size_t window = std::max<size_t>(1, std::min(samples.size(), FrameAt(windowSeconds)));
    double sum = 0;
    double best = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        // A running sum: the new square is added and the one leaving the window removed, which
        // costs one pass whatever the window size. Doubles keep the rounding drift small.
        if (i >= window)
            sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        if (i + 1 >= window)
            best = std::max(best, sum);
    }
    return static_cast<float>(std::sqrt(std::max(0.0, best) / window));
}

void Sound::NormalizePeak(float peak)
{
    float current = Peak();
    if (current > 0)
        Scale(peak / current);
}

void Sound::FadeIn(float seconds)
{
    size_t n = std::min(samples.size(), FrameAt(seconds));
    for (size_t i = 0; i < n; ++i)
        samples[i] *= static_cast<float>(i) / n;
}

void Sound::FadeOut(float seconds)
{
    size_t n = std::min(samples.size(), FrameAt(seconds));
    for (size_t i = 0; i < n; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / n;
}

void Sound::WrapInto(size_t loopFrames)
{
    if (loopFrames == 0)
        return;
    // The modulo folds tails longer than a whole loop too: with 100 loop frames, sample 250 lands
    // on 50.
    for (size_t i = loopFrames; i < samples.size(); ++i)
        samples[i % loopFrames] += samples[i];
    samples.resize(loopFrames, 0.0f);
}

void Sound::CrossfadeInto(size_t loopFrames, size_t fadeFrames)
{
    // The fade can't be longer than the surplus past the loop point. Frame 0 then starts almost
    // entirely as frame loopFrames, the natural successor of the last frame kept.
    fadeFrames = std::min(fadeFrames, samples.size() > loopFrames ? samples.size() - loopFrames : 0);
    for (size_t i = 0; i < fadeFrames; ++i) {
        float x = (static_cast<float>(i) + 0.5f) / fadeFrames * 1.57079633f;
        samples[i] = samples[i] * std::sin(x) + samples[loopFrames + i] * std::cos(x);
    }
    samples.resize(loopFrames, 0.0f);
}

void Sound::TrimSilence(float threshold)
{
    // The limit is relative to the peak. The tiny floor keeps it above zero, so an all-zero buffer
    // counts as silence.
    float limit = threshold * std::max(Peak(), 1e-9f);
    size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) < limit)
        --end;
    samples.resize(std::min(samples.size(), end + FrameAt(0.01f)));
    FadeOut(0.01f);
}
