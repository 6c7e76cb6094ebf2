#include "engine/app/FramePacer.h"

#include <SDL.h>

#include <cmath>

FramePacer::FramePacer(float displayPeriod, bool vsyncWorks_, bool vsyncWanted_)
    : period(displayPeriod), vsyncWorks(vsyncWorks_), vsyncWanted(vsyncWanted_),
      frequency(static_cast<double>(SDL_GetPerformanceFrequency())), last(SDL_GetPerformanceCounter()),
      due(static_cast<double>(last) + period * frequency)
{
}

float FramePacer::NextFrameTime()
{
    if (vsyncWanted && !vsyncWorks) {
        for (;;) {
            double left = (due - static_cast<double>(SDL_GetPerformanceCounter())) / frequency;
            if (left <= 0)
                break;
            // Sleep most of the wait, then spin the last millisecond for an even beat.
            if (left > 0.002)
                SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
        }
        // Keep to the beat; after a stall, start a new one rather than rushing to catch up.
        double nowTicks = static_cast<double>(SDL_GetPerformanceCounter());
        due += period * frequency;
        if (due < nowTicks)
            due = nowTicks + period * frequency;
    }
    uint64_t now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    if (vsyncWanted && std::fabs(dt - period) < period * 0.1f)
        dt = period;
    return dt;
}
