#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include <array>

class Text;
class Toggle;

// The options board's second page, for players who see the game less easily: the colour-blind
// palette, reduced motion and the interface scale. Kept with the window's own settings
// (WindowSettings) and written at once.
class AccessOptions : public ComponentOf<AccessOptions> {
public:
    // The interface scales the page offers, in per cent.
    static constexpr std::array<int, 3> scales{100, 125, 150};

    Handle<Toggle> colorBlindToggle;
    Handle<Toggle> reducedMotionToggle;
    // The labels of the scale buttons, one per entry of `scales`; the chosen one is drawn in
    // chosenColor, the others in otherColor.
    std::array<Handle<Text>, scales.size()> scaleLabels;
    Color chosenColor = Color::White();
    Color otherColor = Color::White();

    void ColorBlindToggleClick(bool isOn);
    void ReducedMotionToggleClick(bool isOn);
    void ScaleButtonClick(int index);

    // The widgets show the remembered choices.
    void Start() override;

private:
    void ShowScale();
};
