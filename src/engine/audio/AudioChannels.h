#pragma once

#include "engine/audio/AudioClip.h"

class AudioSource;

// Which mixer level a sound follows: the effect volume or the music volume.
enum class AudioGroup { Effects, Music };

// The mixing channels of the sound device. Channels 0 .. musicChannelCount-1 carry music, the
// rest effects. Without an open device the same table is kept as bookkeeping, with each sound
// ending after its clip's length of unscaled time, so the game's logic (isPlaying, Stop) behaves
// the same in headless runs. A channel remembers the source that started it; a source only
// sees and stops channels it owns, so a stale channel number (a copied source, a channel taken
// over by another sound) is harmless.
class AudioChannels {
public:
    static constexpr int channelCount = 32;
    static constexpr int musicChannelCount = 2;
    // At most this many copies of one clip sound at once as effects (loops aside); a further start
    // of it is dropped. A burst of explosions then stays a few voices, not a wall of them, and
    // leaves channels free for every other sound.
    static constexpr int voicesPerClip = 4;

    // Resets the table when the device opens or closes.
    static void Reset(bool deviceOpen);
    static bool DeviceOpen();

    // Starts `clip` on a free channel of `group` at `volume` (0..1, before the group's gain).
    // `owner` may be null for a sound nobody stops. Returns the channel, or -1 if nothing plays
    // (among others when voicesPerClip copies of a one-time effect already sound).
    static int Start(AudioClip& clip, AudioGroup group, float volume, bool loop, const AudioSource* owner);
    // A fire-and-forget effect: counted, then started like Start without looping.
    static void StartOneShot(AudioClip& clip, AudioGroup group, float volume, const AudioSource* owner);
    static bool IsPlaying(int channel, const AudioSource* owner);
    static void SetVolume(int channel, const AudioSource* owner, float volume);
    static void Stop(int channel, const AudioSource* owner);
    // Stops every channel `owner` started, its one-shots included.
    static void StopAllOf(const AudioSource* owner);

    // The mixer's linear gain for a group, applied at once to everything playing in it.
    static void SetGroupGain(AudioGroup group, float gain);
    static long OneShotCount();
};
