/*
 * Puts the shared static clocks in a starting state, or moves three of them forward together.
 */
#include "engine/core/Time.h"

#include <cmath>

void Time::Reset(float fixedStepLength)
{
    fixedStep = fixedStepLength;
    scale = 1.0f;
    frameDelta = 0;
    unscaledFrameDelta = 0;
    scaledTime = 0;
    fixedTime = 0;
    realTime = 0;
    accumulator = 0;
    frames = 0;
    inFixedStep = false;
}

void Time::SkipAhead(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0)
        return;
    // Equal additions leave the gap between scaled and fixed time unchanged.
    scaledTime += seconds;
    fixedTime += seconds;
    realTime += seconds;
}
