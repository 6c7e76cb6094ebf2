#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class Text;
class Toggle;

// The options panel: opened by the options button and by Escape, closed by its close button, by
// Escape again and by the erase button. It stays in the scene and hides by scale, so its
// widgets keep their state while closed; a drawing layer of its own (which covers the screen
// whatever its scale) is switched off with it.
class OptionPanel : public ComponentOf<OptionPanel> {
public:
    static inline OptionPanel* instance = nullptr;

    // "Pause when away": whether leaving the window pauses a battle. Kept with the window's own
    // settings (WindowSettings), not with the other options.
    Handle<Toggle> pauseWhenAwayToggle;
    // The board's two pages: the options, and the accessibility choices (AccessOptions).
    Handle<GameObject> optionsBoard;
    Handle<GameObject> accessBoard;
    // The low-power mode, kept there too: the frame cap's button (30, 60, the display's rate) and
    // the render scale's (100, 75, 50 %), each showing its choice and stepping to the next.
    Handle<Text> frameCapText;
    Handle<Text> renderScaleText;

    // Scale 1 at once, on the options page.
    void ShowPanel();
    // Scale 0 at once.
    void optionCloseButtonClick();
    // Turns the board to the accessibility page, or back to the options.
    void ShowAccessPage(bool shown);
    bool isShown() const;
    void PauseWhenAwayToggleClick(bool isOn);
    void FrameCapButtonClick();
    void RenderScaleButtonClick();

    // Registers and hides the panel.
    void Awake() override;
    // The switch shows the remembered choice.
    void Start() override;
    void OnDestroy() override;
    // Escape opens the panel, or closes it when it is open. While open, the low-power buttons
    // show their choices in the current language.
    void Update() override;

private:
    void ShowLayer(bool shown);
    void ShowLowPower();
};
