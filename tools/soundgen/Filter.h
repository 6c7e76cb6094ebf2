#pragma once

// A state-variable filter (topology-preserving form): stable under fast cutoff sweeps, which
// most of the effects use.
class Filter {
public:
    enum class Mode { LowPass, BandPass, HighPass };

    explicit Filter(int rate) : rate(rate) {}

    // `resonance` from 0.5 (soft) to about 20 (ringing).
    float Process(float input, Mode mode, float cutoff, float resonance = 0.707f);

private:
    int rate;
    float ic1 = 0;
    float ic2 = 0;
};

// A one-pole high-pass that removes DC offsets left by asymmetric shapes.
class DcBlocker {
public:
    float Process(float input);

private:
    float lastIn = 0;
    float lastOut = 0;
};
