#pragma once

#include <cstddef>
#include <vector>

// A mono buffer of float samples in [-1, 1] at a fixed rate.
class Sound {
public:
    Sound(int rate, float seconds);

    int rate;
    std::vector<float> samples;

    size_t Frames() const { return samples.size(); }
    float Seconds() const { return static_cast<float>(samples.size()) / rate; }
    size_t FrameAt(float seconds) const;

    // Adds `other` (same rate) starting at `atSeconds`, growing this buffer as needed.
    void Mix(const Sound& other, float atSeconds, float gain = 1);
    void Scale(float gain);
    float Peak() const;
    // The loudest stretch: the highest RMS over any window of `windowSeconds` (how loud a
    // short sound feels, unlike its peak).
    float MaxWindowRms(float windowSeconds) const;
    // Scales so that the loudest sample sits at `peak` (a silent buffer stays silent).
    void NormalizePeak(float peak);
    // Short linear fades that keep the ends free of clicks.
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    // Folds everything past `loopFrames` back onto the start and cuts the buffer there, so tails
    // of notes and echoes ring over the loop point and the loop plays without a seam.
    void WrapInto(size_t loopFrames);
    // For steady sounds (an engine hum): blends the part past `loopFrames` into the start with
    // an equal-power crossfade of `fadeFrames` and cuts the buffer at the loop length.
    void CrossfadeInto(size_t loopFrames, size_t fadeFrames);
    // Removes trailing near-silence, keeping a short fade at the new end.
    void TrimSilence(float threshold = 0.0005f);
};
