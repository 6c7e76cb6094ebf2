#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AudioSource;

// The background music of a landing: one looping music source whose track follows the game mode.
// It plays only while the music option is on and a landing is being played, and starts from the
// beginning at every refresh that finds both true.
class BGMPlayer : public ComponentOf<BGMPlayer> {
public:
    static inline BGMPlayer* instance = nullptr;

    static constexpr const char* normalTrack = "Clips/outpost2";
    static constexpr const char* pickDiamondTrack = "Clips/outpost2fast";

    // A copy of the music option, taken at each refresh.
    bool bgmOn = false;
    // The authored music source (looping, on the music channel).
    Handle<AudioSource> audioSource;

    // The refresh: enables the source only while the music option is on and, if a landing is
    // being played, restarts the track from its beginning; otherwise stops it.
    void LoadData();
    // Chooses the track for the current game mode without starting it.
    void GetBGM();

    void Awake() override;
    void OnDestroy() override;
};
