#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// The launch button on the battlefield canvas, shown between waves: a click sends the child
// ship back to the mother ship. At scale 0 it is invisible and cannot be clicked.
class LunchButton : public ComponentOf<LunchButton> {
public:
    static inline LunchButton* instance = nullptr;

    static constexpr float pulseAmplitude = 0.05f;
    static constexpr float pulseRate = 5;

    bool scaling = false;
    // The launch itself (the canvas binds its handler); runs only while a battle is played.
    Event<> onLaunch;

    // Registers and hides at once.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Starts pulsing; only during a battle (not after a defeat has emptied the field).
    void ShowButton();
    void HideButton();
    // Hides and shrinks to nothing at once.
    void HideButtonFast();
    // The button's click: the launch while the state is playing; otherwise it logs and does
    // nothing.
    void Click();
};
