#pragma once

#include <cstdint>
#include <functional>

// Measures real frame times and keeps them even. With vsync, a frame time within 10 % of the
// display period is taken as exactly one period (the display shows frames at that rate, whatever
// the timer jitter says); when vsync was asked for but does not work, it sleeps out the rest of
// the period itself. Without vsync frames run as fast as they can. A frame cap slower than the
// display (the low-power mode) is kept the same way: it sleeps to the cap's beat and takes a
// frame time near the cap's period as exactly that period.
class FramePacer {
public:
    // Where the time comes from: SDL's performance counter, or a test's own clock.
    struct Clock {
        std::function<uint64_t()> now;      // ticks
        std::function<void(uint32_t)> sleep; // milliseconds
        double frequency = 1;               // ticks per second
        static Clock Sdl();
    };

    FramePacer(float displayPeriod, bool vsyncWorks, bool vsyncWanted, Clock clock = Clock::Sdl());
    // Seconds since the previous call (after waiting, if this pacer waits).
    float NextFrameTime();
    // At most one frame per `capPeriod` seconds from the next frame on; 0 (or a cap as fast as
    // the display) runs at the display's rate.
    void SetCap(float capPeriod);

private:
    // The period this pacer sleeps out itself; 0 when it does not wait.
    float WaitPeriod() const;

    float period;
    float cap = 0;
    bool vsyncWorks;
    bool vsyncWanted;
    Clock clock;
    uint64_t last;
    double due; // when the next frame may start, in clock ticks
};
