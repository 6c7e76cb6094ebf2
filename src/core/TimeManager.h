#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/text/Text.h"

class TextLoader;

// The wave panel: a timer bar that empties during the pause between waves, and the wave number.
// While a wave runs, the next one waits until the last monster is gone: the bar is then empty and
// its caption says that the wave is on.
class TimeManager : public ComponentOf<TimeManager> {
public:
    static inline TimeManager* instance = nullptr;

    // Width of the bar image in its parent's units: it slides from -barWidth (empty) to 0 (full).
    static constexpr float barWidth = 333;

    Handle<Image> sliderValue;
    Handle<Text> waveIndexText;
    // The bar's caption, by its text key: "Next wave" during the pause, "Wave in progress" during
    // a wave.
    Handle<TextLoader> timerCaption;
    static constexpr const char* pauseCaptionKey = "hud_nextWave";
    static constexpr const char* waveCaptionKey = "hud_waveRunning";

    void Awake() override;
    void OnDestroy() override;

    // Shows `percent` (clamped to [0, 1]) of the bar.
    void UpdateSlider(float percent);
    // The pause between waves, `percent` of it still to wait.
    void ShowPause(float percent);
    // A wave is on: an empty bar under the caption that says so.
    void ShowWaveRunning();
    // Shows the one-based wave number of the zero-based `waveIndex`.
    void UpdateWaveIndex(int waveIndex);

private:
    void SetCaption(const char* key);
};
