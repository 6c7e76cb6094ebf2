#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Plays the game's sound effects by name, once each, at the main camera and at each sound's own
// volume; the player's effect volume acts once, on the mixer's "effectVolume" (OptionsManager). The clips of "Clips/" and "Sounds/" are indexed once when the scene creates
// the manager; the operations are class-wide and play nothing while no manager or camera exists.
class AudioManager : public ComponentOf<AudioManager> {
public:
    static inline AudioManager* instance = nullptr;

    // At most this many copies of one sound name sound at once; more are dropped, so that a burst
    // of coins or deaths stays a patter instead of a roar that drowns the music.
    static constexpr int voicesPerName = 3;

    // A one-shot that is still sounding.
    struct Voice {
        std::string name;
        std::string clipPath;
        float volume = 0;
        double endTime = 0; // unscaled seconds
    };

    // Plays "Clips/<clipName>" and then "Sounds/<clipName>", each if it exists, at full volume. A name found in neither folder plays nothing, silently.
    static void PlayClip(const std::string& clipName);
    // Plays one clip picked at random from the folder "Clips/<clipFileName>" at `volome`. An empty or missing folder plays nothing and is logged once.
    static void PlayClips(const std::string& clipFileName, float volome = 0.75f);

    // The sounds asked of the device through this manager whose clips have not ended yet, oldest
    // first (what is sounding, as far as the game can tell).
    static std::vector<Voice> SoundingVoices();

    void Awake() override;
    void OnDestroy() override;

private:
    void IndexClips();
    const std::vector<std::shared_ptr<AudioClip>>& Variants(const std::string& folder);
    void Play(const std::string& name, const std::shared_ptr<AudioClip>& clip, float volume);
    void ForgetEndedVoices();

    std::map<std::string, std::shared_ptr<AudioClip>> clipsByPath;
    std::map<std::string, std::vector<std::shared_ptr<AudioClip>>> variantsByFolder;
    std::set<std::string> reportedEmptyFolders;
    std::vector<Voice> voices;
};
