#pragma once

#include "options/AdvertHook.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <string>

class Button;
class GameObject;
class Text;

// The game's thin layer over the advert service: it keeps one full-screen advert loaded and
// shows it when the player takes one of the extras paid by watching (a redraw of the relic cards,
// a second reinforcement call, the extra diamonds). The caller grants the extra at the moment of
// the request; nothing here waits for the advert. One per scene, made by the GameManager.
// Its chance label and test button are developer tools, shown only with --dev.
class ADCanvas : public ComponentOf<ADCanvas> {
public:
    static constexpr const char* templatePath = "Prefab/UI/ADCanvas";
    // The name of the scheduled preload: several may be pending at once.
    static constexpr const char* loadKey = "LoadFullScreenAD";
    // Game seconds from the canvas's first activation to the first preload.
    static constexpr float firstLoadDelay = 0.5f;
    // Game seconds from a showing to the preload of the next advert.
    static constexpr float reloadDelay = 5;

    static inline ADCanvas* instance = nullptr;

    // The advert service's controller on the same object.
    Handle<AdvertHook> example;
    Handle<Text> adChanceText;
    // The corner holding the chance label and the test button.
    Handle<GameObject> developerTools;
    Handle<Button> testButton;
    // Shown on adChanceText; nothing else reads it.
    float adChance = 0;
    // The absolute number of the last wave the wave director reported cleared (0 before any).
    int32_t clearedWave = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Android only: asks the service to load a full-screen advert; elsewhere nothing.
    void LoadFullScreenAD();
    // Asks the service to show the loaded advert (without checking that one has loaded) and
    // schedules the next preload. `extra` names what the advert pays for, for the log.
    void ShowFullScreenAD(const std::string& extra = "unnamed extra");
    void LoadRewardAD();
    // The test button: asks the service for a full-screen advert on any platform.
    void LoadButtonClick();
    // The wave director reports a cleared wave 1.5 s after it; no advert plays between waves.
    void WaveClean(int waveIndex);

    // Where the paid extras ask for their advert: through the scene's canvas, or only logged
    // when the scene has none. The extra is the caller's to grant either way.
    static void RequestFullScreenAD(const std::string& extra);

private:
    void ShowChance();
};
