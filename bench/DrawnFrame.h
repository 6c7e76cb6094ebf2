#pragma once

#include "engine/render/OffscreenTarget.h"
#include "engine/core/Runtime.h"

#include <cstdlib>

// Draws on Mesa's OpenGL under xvfb-run, or with SDL's offscreen driver when there is no display.
inline void UseOffscreenVideoWithoutDisplay()
{
    if (!std::getenv("DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

// One frame as a player gets it: the runtime's step, the drawing, and the wait until the
// renderer has put every pixel down.
inline void StepAndDraw(Runtime& runtime, OffscreenTarget& target)
{
    runtime.Frame(1.0f / 60);
    target.Draw(runtime.scene());
    target.Present();
}
