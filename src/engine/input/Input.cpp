/*
 * Turns press and release events into state that the game polls. Held lasts until the release,
 * while the down and up edges, typed text and scroll last until NextFrame.
 */
#include "engine/input/Input.h"

void Input::PressKey(KeyCode key)
{
    InputState& s = keys[Index(key)];
    // A second press while held raises no new edge.
    if (!s.held)
        s.down = true;
    s.held = true;
}

void Input::ReleaseKey(KeyCode key)
{
    InputState& s = keys[Index(key)];
    if (s.held)
        s.up = true;
    s.held = false;
}

void Input::PressButton(int button)
{
    if (!Valid(button))
        return;
    InputState& s = buttons[button];
    if (!s.held)
        s.down = true;
    s.held = true;
}

void Input::ReleaseButton(int button)
{
    if (!Valid(button))
        return;
    InputState& s = buttons[button];
    if (s.held)
        s.up = true;
    s.held = false;
}

void Input::NextFrame()
{
    for (InputState& s : keys)
        s.down = s.up = false;
    for (InputState& s : buttons)
        s.down = s.up = false;
    typed.clear();
    scroll = 0;
}

void Input::Reset()
{
    // Held keys are dropped here without an up edge.
    keys = {};
    buttons = {};
    pointer = {};
    typed.clear();
    scroll = 0;
}
