#pragma once

#include "soundgen/Sound.h"

#include <vector>

// A small mono hall (parallel combs into allpasses), for the space-like tails of the music and
// of the larger effects.
class Reverb {
public:
    Reverb(int rate, float roomSize, float damping);

    float Process(float input);
    // The wet signal of a whole sound, with `tailSeconds` of silence appended for the tail.
    Sound Apply(const Sound& dry, float tailSeconds);

private:
    struct Line {
        std::vector<float> buffer;
        size_t index = 0;
        float store = 0;
    };
    std::vector<Line> combs;
    std::vector<Line> allpasses;
    int rate;
    float feedback;
    float damping;
};

// A feedback echo: `delaySeconds` apart, each repeat `feedback` as loud and a little darker.
Sound Echo(const Sound& dry, float delaySeconds, float feedback, int repeats);
