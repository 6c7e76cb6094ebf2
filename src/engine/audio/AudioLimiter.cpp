#include "engine/audio/AudioLimiter.h"

#include <algorithm>
#include <cmath>

AudioLimiter::AudioLimiter(int sampleRate, int channelCount)
    : channels(std::max(1, channelCount)),
      release(1 - std::exp(-1.0f / (releaseSeconds * static_cast<float>(std::max(1, sampleRate))))),
      delayed(static_cast<size_t>(lookaheadFrames * channels), 0.0f),
      needs(lookaheadFrames + 1, 1.0f),
      holds(lookaheadFrames, 1.0f)
{
}

float AudioLimiter::Needed(float peak)
{
    if (!(peak > knee))
        return 1;
    const float room = ceiling - knee;
    return (knee + room * std::tanh((peak - knee) / room)) / peak;
}

void AudioLimiter::Process(float* samples, size_t frames)
{
    const size_t width = static_cast<size_t>(channels);
    for (size_t frame = 0; frame < frames; ++frame) {
        float* in = samples + frame * width;
        float peak = 0;
        for (size_t c = 0; c < width; ++c)
            peak = std::max(peak, std::fabs(in[c]));
        // `needs` covers the frame coming out and every frame after it up to this one, and each
        // hold is the lowest of such a window; their average ramps the gain down over the
        // look-ahead and is never above what the frame coming out needs.
        needs[cursor % needs.size()] = Needed(peak);
        holds[cursor % holds.size()] = *std::min_element(needs.begin(), needs.end());
        float ramp = 0;
        for (float h : holds)
            ramp += h;
        ramp /= static_cast<float>(holds.size());
        gain = ramp < gain ? ramp : gain + (ramp - gain) * release;
        float* out = delayed.data() + (cursor % holds.size()) * width;
        for (size_t c = 0; c < width; ++c) {
            const float next = in[c];
            in[c] = std::clamp(out[c] * gain, -ceiling, ceiling);
            out[c] = next;
        }
        ++cursor;
    }
}

void AudioLimiter::LimitMix(int16_t* samples, size_t count)
{
    count -= count % static_cast<size_t>(channels);
    if (scratch.size() < count)
        scratch.resize(count);
    constexpr float fullScale = 32768;
    for (size_t i = 0; i < count; ++i)
        scratch[i] = static_cast<float>(samples[i]) / (fullScale * headroom);
    Process(scratch.data(), count / static_cast<size_t>(channels));
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(std::lrint(scratch[i] * fullScale));
}
