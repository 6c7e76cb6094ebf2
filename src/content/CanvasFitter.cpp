/*
 * Refits a canvas to the window's shape and the player's interface scale, on waking and again
 * after each frame's updates.
 */
#include "content/CanvasFitter.h"

#include "engine/app/WindowSettings.h"
#include "engine/core/Screen.h"

float CanvasFitter::MatchFor(int screenWidth, int screenHeight)
{
    if (screenHeight <= 0)
        return landscapeMatch;
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    return aspect < referenceAspect ? 0.0f : landscapeMatch;
}

void CanvasFitter::Awake()
{
    Fit();
}

void CanvasFitter::LateUpdate()
{
    Fit();
}

void CanvasFitter::Fit()
{
    // Builders set canvas after adding the component; until then there is nothing to fit.
    if (!canvas)
        return;
    canvas->matchWidthOrHeight = MatchFor(Screen::width(), Screen::height());
    // At 125 % the layout shrinks to 1536 x 864 units.
    canvas->referenceResolution = referenceResolution / (static_cast<float>(WindowSettings::Current().interfaceScale) / 100);
}
