/*
 * Connects the accessibility widgets to the shared WindowSettings. Start copies the stored choices
 * into the widgets, and each click handler changes one setting and saves at once. The scale labels
 * are recoloured from the stored value, not from the button pressed.
 */
#include "options/AccessOptions.h"

#include "engine/app/WindowSettings.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"

void AccessOptions::Start()
{
    const WindowSettings& settings = WindowSettings::Current();
    if (Toggle* toggle = colorBlindToggle.get())
        toggle->SetIsOn(settings.colorBlindPalette, false);
    if (Toggle* toggle = reducedMotionToggle.get())
        toggle->SetIsOn(settings.reducedMotion, false);
    ShowScale();
}

void AccessOptions::ColorBlindToggleClick(bool isOn)
{
    WindowSettings::Current().colorBlindPalette = isOn;
    WindowSettings::SaveCurrent();
}

void AccessOptions::ReducedMotionToggleClick(bool isOn)
{
    WindowSettings::Current().reducedMotion = isOn;
    WindowSettings::SaveCurrent();
}

void AccessOptions::ScaleButtonClick(int index)
{
    // An index outside 0 to 2 changes and saves nothing.
    if (index < 0 || index >= static_cast<int>(scales.size()))
        return;
    WindowSettings::Current().interfaceScale = scales[static_cast<size_t>(index)];
    WindowSettings::SaveCurrent();
    ShowScale();
}

void AccessOptions::ShowScale()
{
    const int chosen = WindowSettings::Current().interfaceScale;
    for (size_t i = 0; i < scales.size(); ++i)
        if (Text* label = scaleLabels[i].get())
            label->color = scales[i] == chosen ? chosenColor : otherColor;
}
