#include "engine/app/FramePacer.h"

#include <SDL.h>

#include <cmath>

namespace {

// A cap within 5 % of the display's period is the display's rate.
constexpr float sameRate = 1.05f;

}

FramePacer::Clock FramePacer::Clock::Sdl()
{
    return {[] { return static_cast<uint64_t>(SDL_GetPerformanceCounter()); }, [](uint32_t ms) { SDL_Delay(ms); },
            static_cast<double>(SDL_GetPerformanceFrequency())};
}

FramePacer::FramePacer(float displayPeriod, bool vsyncWorks_, bool vsyncWanted_, Clock clock_)
    : period(displayPeriod), vsyncWorks(vsyncWorks_), vsyncWanted(vsyncWanted_), clock(std::move(clock_)),
      last(clock.now()), due(static_cast<double>(last) + period * clock.frequency)
{
}

void FramePacer::SetCap(float capPeriod)
{
    if (capPeriod == cap)
        return;
    cap = capPeriod;
    // The new beat starts now.
    due = static_cast<double>(clock.now()) + WaitPeriod() * clock.frequency;
}

float FramePacer::WaitPeriod() const
{
    if (cap > period * sameRate)
        return cap;
    return vsyncWanted && !vsyncWorks ? period : 0;
}

float FramePacer::NextFrameTime()
{
    const float wait = WaitPeriod();
    const double frequency = clock.frequency;
    if (wait > 0) {
        for (;;) {
            double left = (due - static_cast<double>(clock.now())) / frequency;
            if (left <= 0)
                break;
            // Sleep most of the wait, then spin the last millisecond for an even beat.
            if (left > 0.002)
                clock.sleep(static_cast<uint32_t>((left - 0.001) * 1000));
        }
        // Keep to the beat; after a stall, start a new one rather than rushing to catch up.
        double nowTicks = static_cast<double>(clock.now());
        due += wait * frequency;
        if (due < nowTicks)
            due = nowTicks + wait * frequency;
    }
    uint64_t now = clock.now();
    float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    const float beat = wait > 0 ? wait : period;
    if ((vsyncWanted || wait > 0) && std::fabs(dt - beat) < beat * 0.1f)
        dt = beat;
    return dt;
}
