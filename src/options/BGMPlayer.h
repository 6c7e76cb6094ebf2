#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AudioSource;

// The background music. A landing has its own music: one looping music source whose track
// follows the game mode. It plays only while the music option is on and a landing is being
// played, and starts from the beginning at every refresh that finds both true. Whenever it is
// silent (space, the mother ship, the flights, the dialogues, the settlement and end panels), a
// quiet ambient bed fades in, and the game end plays its theme once before the bed returns. The
// bed and the theme follow the music option and the effect volume.
class BGMPlayer : public ComponentOf<BGMPlayer> {
public:
    static inline BGMPlayer* instance = nullptr;

    static constexpr const char* normalTrack = "Clips/outpost2";
    static constexpr const char* pickDiamondTrack = "Clips/outpost2fast";
    static constexpr const char* ambientTrack = "Clips/spaceAmbient";
    static constexpr const char* endTheme = "Clips/voyageEnd";
    // Real seconds the bed takes to come in, or to give way to the landing's music or the theme.
    static constexpr float ambientFadeSeconds = 2;

    // A copy of the music option, taken at each refresh.
    bool bgmOn = false;
    // The authored music source (looping, on the music channel).
    Handle<AudioSource> audioSource;
    // The authored ambient bed (looping); its authored volume is the level it fades in to.
    Handle<AudioSource> ambientSource;
    // The authored end theme (played once).
    Handle<AudioSource> themeSource;

    // The refresh: enables the sources only while the music option is on and, if a landing is
    // being played, restarts the landing's track from its beginning; otherwise stops it, and the
    // bed, if it is wanted, starts at once at its level.
    void LoadData();
    // Chooses the track for the current game mode without starting it.
    void GetBGM();
    // The game has ended: its theme plays once (with the music option on), the bed making way.
    void PlayEndTheme();
    // Whether the bed should sound now: the music option is on and neither the landing's music
    // nor the end theme is playing.
    bool AmbientWanted() const;

    void Awake() override;
    // Fades the bed out, or in again after the end theme, on real time, as AmbientWanted changes.
    void Update() override;
    void OnDestroy() override;

private:
    float ambientLevel = 0;
};
