#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/text/Text.h"

// The wave panel: a timer bar that empties during the pause between waves, and the wave number.
class TimeManager : public ComponentOf<TimeManager> {
public:
    static inline TimeManager* instance = nullptr;

    // Width of the bar image in its parent's units: it slides from -barWidth (empty) to 0 (full).
    static constexpr float barWidth = 333;

    Handle<Image> sliderValue;
    Handle<Text> waveIndexText;

    void Awake() override;
    void OnDestroy() override;

    // Shows `percent` (clamped to [0, 1]) of the bar.
    void UpdateSlider(float percent);
    // Shows the one-based wave number of the zero-based `waveIndex`.
    void UpdateWaveIndex(int waveIndex);
};
