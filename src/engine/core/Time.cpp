#include "engine/core/Time.h"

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
