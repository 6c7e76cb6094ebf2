#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <cstdint>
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
    // Like PlayClips, for a sound asked for over and over (a gun's shot): at most once per
    // `spacingSeconds` of real time however many ask and at whatever game speed, each time at
    // `volome` less up to `volumeSpread` of it, so a stream of shots is a varied patter. Its
    // choices use a generator of its own and leave the game's random sequence alone.
    static void PlayClipsSpaced(const std::string& clipFileName, float volome, double spacingSeconds);
    static constexpr float volumeSpread = 0.15f;

    // The sounds asked of the device through this manager whose clips have not ended yet, oldest
    // first (what is sounding, as far as the game can tell).
    static std::vector<Voice> SoundingVoices();

    void Awake() override;
    void OnDestroy() override;

private:
    void IndexClips();
    const std::vector<std::shared_ptr<AudioClip>>& Variants(const std::string& folder);
    // The folder's clips, or null (logged once per folder) when it has none.
    const std::vector<std::shared_ptr<AudioClip>>* PlayableVariants(const std::string& folder);
    // The next number of the spaced sounds' own generator, uniform in [0, 1).
    float NextVariation();
    void Play(const std::string& name, const std::shared_ptr<AudioClip>& clip, float volume);
    void ForgetEndedVoices();

    std::map<std::string, std::shared_ptr<AudioClip>> clipsByPath;
    std::map<std::string, std::vector<std::shared_ptr<AudioClip>>> variantsByFolder;
    std::set<std::string> reportedEmptyFolders;
    std::vector<Voice> voices;
    // When each spaced sound last started, in unscaled seconds.
    std::map<std::string, double> spacedStarts;
    uint32_t variation = 0x9E3779B9u;
};
