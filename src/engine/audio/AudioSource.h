#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>

// Plays clips: Play/Stop for its own clip (looping or not), PlayOneShot for overlapping effects.
// music = true routes it to the music channel (not affected by the effect volume).
class AudioSource : public ComponentOf<AudioSource> {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool music = false;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void Play();
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    bool isPlaying() const;

private:
    int channel = -1;
    float appliedVolume = -1;
};
