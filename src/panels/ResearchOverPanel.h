#pragma once

#include "engine/core/Component.h"

// The research-finished panel on the main canvas: start the landing site over, or stay. It
// waits hidden; no step of a play-through opens it.
class ResearchOverPanel : public ComponentOf<ResearchOverPanel> {
public:
    static inline ResearchOverPanel* instance = nullptr;

    static constexpr float scaleSeconds = 0.15f;

    // Registers and hides at once.
    void Awake() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    // Loads the scene again.
    void RestartButtonClick();
    // The panel's quit button leaves the player where they are.
    void QuitButtonClick();
};
