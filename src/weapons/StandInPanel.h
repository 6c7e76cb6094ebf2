#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

class Image;
class Text;

// The reinforcement call: one free call per landing, a second one for an advert, each bringing
// a squadron of fighter planes and a few seconds of invulnerability. The cool-down gauge on the
// button is only a display; it never blocks a call.
class StandInPanel final : public ComponentOf<StandInPanel> {
public:
    static inline StandInPanel* instance = nullptr;

    // The mask that covers the button while it cools down, at the start of a cool-down.
    static constexpr float maskWidth = 234;
    static constexpr float maskHeight = 158;
    // Share of the cool-down refilled per second of game time (a full one takes about 6.7 s).
    static constexpr float coolDownSpeed = 0.15f;
    // Degrees the ready glow turns on each frame.
    static constexpr float flowTurn = -0.1f;

    int32_t standInCount = 1;
    Handle<Text> lastCountText;
    Handle<Image> adIcon;
    Handle<Image> closeButton;
    float timer = 0;
    Handle<Image> cdMask;
    Handle<Image> lightingFlowOutLine;
    Handle<Image> lightningFlow;

    // Registers as instance; the panel is hidden until a landing begins.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // A landing begins: shown, one free call, the gauge full of cool-down.
    void ResetData();
    void StandInButtonClick();
    void UpdateDisplay();
    void ClosePanelButtonClick();
    void Hide();
    bool Shown() const;
};
