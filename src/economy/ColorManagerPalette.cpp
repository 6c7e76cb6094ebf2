/*
 * Answers from the current window settings on every call and caches nothing.
 */
#include "economy/ColorManagerPalette.h"

#include "engine/app/WindowSettings.h"

bool ColorManagerPalette::SafeChosen()
{
    return WindowSettings::Current().colorBlindPalette;
}
