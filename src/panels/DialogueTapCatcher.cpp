/*
 * Latches a press until TakePress reads and clears it, so several presses between two calls count
 * as one; disabling drops it.
 */
#include "panels/DialogueTapCatcher.h"

void DialogueTapCatcher::OnPointerDown()
{
    pressed = true;
}

void DialogueTapCatcher::OnDisable()
{
    pressed = false;
}

bool DialogueTapCatcher::TakePress()
{
    const bool taken = pressed;
    pressed = false;
    return taken;
}
