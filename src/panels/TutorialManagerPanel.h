#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Text;

// The banner that greets a scene: it slides up from below the screen's bottom edge when the scene
// starts and back down 7 s of game time later. The slides run on real time, so they keep their
// pace at every game speed. Heights are in canvas units above the canvas's bottom edge.
class TutorialManagerPanel : public ComponentOf<TutorialManagerPanel> {
public:
    static inline TutorialManagerPanel* instance = nullptr;

    static constexpr float shownY = 50;
    static constexpr float hiddenY = -60;
    static constexpr float slideSeconds = 0.35f;
    static constexpr float stayGameSeconds = 7;

    // The banner's text; its label loads it from the language table.
    Handle<Text> tutorialDetailText;

    void Awake() override;
    // Slides in and schedules HideTutorial.
    void Start() override;
    void OnDestroy() override;

    void ShowTutorial();
    void HideTutorial();

private:
    void SlideTo(float y);
};
