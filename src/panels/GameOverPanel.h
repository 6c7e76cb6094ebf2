#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// Shown after the settlement of a lost landing: back to the mother ship to research, or quit.
// Quitting asks first: a quit there is one press away from the research button, and the panel
// already has a way back to the mother ship, so the question guards the one step that ends the
// game.
class GameOverPanel : public ComponentOf<GameOverPanel> {
public:
    static inline GameOverPanel* instance = nullptr;

    // The question over the panel: quit, or stay and go back to research. Hidden until asked.
    Handle<GameObject> quitQuestion;

    static constexpr float scaleSeconds = 0.1f;
    static constexpr float loseDialogueDelay = 1;

    // Registers and hides at once.
    void Awake() override;
    void OnDestroy() override;

    void Show();
    // Shrinks away; an open question goes with it.
    void Hide();
    void HideFast();
    // Home at once, the panel goes, the monsters left on the field are removed and the "lose"
    // dialogue starts a second later.
    void ResearchButtonClick();
    // Asks whether to quit.
    void QuitButtonClick();
    // The question's answers: quit the application, or close the question.
    void ConfirmQuitButtonClick();
    void CancelQuitButtonClick();

private:
    void ShowQuestion(bool shown);
};
