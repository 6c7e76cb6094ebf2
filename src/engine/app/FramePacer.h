#pragma once

#include <cstdint>

// Measures real frame times and keeps them even. With vsync, a frame time within 10 % of the
// display period is taken as exactly one period (the display shows frames at that rate, whatever
// the timer jitter says); when vsync was asked for but does not work, it sleeps out the rest of
// the period itself. Without vsync frames run as fast as they can.
class FramePacer {
public:
    FramePacer(float displayPeriod, bool vsyncWorks, bool vsyncWanted);
    // Seconds since the previous call (after waiting, if this pacer waits).
    float NextFrameTime();

private:
    float period;
    bool vsyncWorks;
    bool vsyncWanted;
    double frequency;
    uint64_t last;
    double due; // when the next frame may start, in performance counter ticks
};
