#pragma once

class CoinsManager;
class GameObject;
class Scene;
class TimeManager;

// The pieces of the HUD that other parts of the interface switch on and off.
struct HudParts {
    GameObject* canvas;
    // The gold and diamond counters.
    GameObject* wallet;
    // The wave number and the timer bar; shown only during a landing.
    GameObject* wavePanel;
    // The damage statistics of the main weapons; shown only during a landing.
    GameObject* weaponDamageSliderManager;
};

// The battle HUD (1920 x 1080 reference): gold and diamond counters at the top left, the wave
// panel (wave number and the timer bar of the pause between waves) at the top centre, the damage
// statistics of the main weapons below the counters. Hands
// the texts and the bar to the ledger and the wave panel.
HudParts BuildHud(Scene& scene, CoinsManager& ledger, TimeManager& wavePanel);
