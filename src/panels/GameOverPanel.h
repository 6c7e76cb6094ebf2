#pragma once

#include "engine/core/Component.h"

// Shown after the settlement of a lost landing: back to the mother ship to research, or quit.
class GameOverPanel : public ComponentOf<GameOverPanel> {
public:
    static inline GameOverPanel* instance = nullptr;

    static constexpr float scaleSeconds = 0.1f;
    static constexpr float loseDialogueDelay = 1;

    // Registers and hides at once.
    void Awake() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void HideFast();
    // Home at once, the panel goes, the monsters left on the field are removed and the "lose"
    // dialogue starts a second later.
    void ResearchButtonClick();
    void QuitButtonClick();
};
