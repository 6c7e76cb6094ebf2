#pragma once

#include "engine/input/KeyCode.h"

#include <cstdint>

union SDL_Event;

// Feeds SDL's keyboard, mouse, touch and text events into Input. Pointer positions become
// drawable pixels with (0, 0) at the bottom left. The first finger down is the pointer (as
// button 0) until it lifts; the mouse events SDL makes up from touches are ignored so a tap
// is never counted twice.
class SdlInput {
public:
    // The drawable size in pixels and the window size in SDL's window coordinates.
    void SetSizes(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight);
    void Handle(const SDL_Event& event);
    static KeyCode KeyOf(int32_t sdlKeycode);

private:
    float pixelsX = 1280, pixelsY = 720;
    float perPointX = 1, perPointY = 1;
    int64_t finger = 0;
    bool fingerDown = false;
};
