#include "engine/audio/AudioChannels.h"

#include "engine/audio/AudioClipDecoder.h"
#include "engine/audio/AudioLimiter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

struct Channel {
    const AudioSource* owner = nullptr;
    std::string clipPath;
    bool loop = false;
    AudioGroup group = AudioGroup::Effects;
    float volume = 0;
    // Bookkeeping without a device: when the sound ends, in unscaled seconds.
    double endTime = -1;
    unsigned long startSerial = 0;
    bool oneShot = false;
};

std::array<Channel, AudioChannels::channelCount> channels;
std::array<float, 2> groupGains{1.0f, 1.0f};
bool deviceOpen = false;
unsigned long serial = 0;
long oneShots = 0;
bool warnedFull = false;
// What the audio thread multiplies each channel's samples by before the mixer adds them up.
std::array<std::atomic<float>, AudioChannels::channelCount> mixGains{};

float& GainOf(AudioGroup group)
{
    return groupGains[group == AudioGroup::Music ? 1 : 0];
}

// A channel's level, at most full scale, mixed at the limiter's headroom (AudioLimiter brings the
// sum back up).
float MixGain(float volume, float gain)
{
    const float v = volume * gain;
    return (v > 0 ? std::min(v, 1.0f) : 0.0f) * AudioLimiter::headroom;
}

// The channel effect that sets the level: in floating point, finer than the mixer's 128 steps of
// volume, which the fades of the music and the quiet loops would make audible at the headroom.
void SDLCALL ScaleChannel(int channel, void* stream, int bytes, void*)
{
    const float gain = mixGains[static_cast<size_t>(channel)].load(std::memory_order_relaxed);
    auto* samples = static_cast<int16_t*>(stream);
    for (int i = 0; i < bytes / static_cast<int>(sizeof(int16_t)); ++i)
        samples[i] = static_cast<int16_t>(std::lrint(samples[i] * gain));
}

void SetMixGain(int index, float volume, AudioGroup group)
{
    mixGains[static_cast<size_t>(index)].store(MixGain(volume, GainOf(group)), std::memory_order_relaxed);
}

bool Busy(int index)
{
    if (deviceOpen)
        return Mix_Playing(index) != 0;
    return channels[index].endTime > Time::unscaledTime();
}

// How many channels of `group` sound `clip` once through (loops aside).
int CopiesSounding(const AudioClip& clip, AudioGroup group)
{
    int copies = 0;
    for (int i = 0; i < AudioChannels::channelCount; ++i) {
        const Channel& c = channels[i];
        copies += c.group == group && !c.loop && c.clipPath == clip.path && Busy(i) ? 1 : 0;
    }
    return copies;
}

// A free channel of the group, else the oldest one-shot in it (a loop is never cut off).
int PickChannel(AudioGroup group)
{
    int first = group == AudioGroup::Music ? 0 : AudioChannels::musicChannelCount;
    int last = group == AudioGroup::Music ? AudioChannels::musicChannelCount : AudioChannels::channelCount;
    int oldest = -1;
    for (int i = first; i < last; ++i) {
        if (!Busy(i))
            return i;
        const Channel& c = channels[i];
        bool replaceable = c.oneShot || !c.owner;
        if (replaceable && (oldest < 0 || c.startSerial < channels[oldest].startSerial))
            oldest = i;
    }
    if (oldest < 0 && !warnedFull) {
        warnedFull = true;
        LogError("audio: every channel is held by a loop or a source's own sound; further sounds are dropped");
    }
    return oldest;
}

void Halt(int index)
{
    if (deviceOpen)
        Mix_HaltChannel(index);
    channels[index] = Channel{};
}

bool Owns(int index, const AudioSource* owner)
{
    return index >= 0 && index < AudioChannels::channelCount && owner && channels[index].owner == owner;
}

} // namespace

void AudioChannels::Reset(bool open)
{
    deviceOpen = open;
    channels.fill(Channel{});
    warnedFull = false;
}

bool AudioChannels::DeviceOpen()
{
    return deviceOpen;
}

int AudioChannels::Start(AudioClip& clip, AudioGroup group, float volume, bool loop, const AudioSource* owner)
{
    Mix_Chunk* chunk = nullptr;
    if (deviceOpen) {
        chunk = AudioClipDecoder::Chunk(clip);
        if (!chunk)
            return -1;
    }
    if (!loop && group == AudioGroup::Effects && CopiesSounding(clip, group) >= voicesPerClip)
        return -1;
    int index = PickChannel(group);
    if (index < 0)
        return -1;
    Halt(index);
    Channel& c = channels[index];
    if (deviceOpen) {
        // A channel's effects end with its sound, so its level is attached at every start.
        SetMixGain(index, volume, group);
        Mix_UnregisterAllEffects(index);
        if (!Mix_RegisterEffect(index, ScaleChannel, nullptr, nullptr)) {
            LogError("audio: could not set the level of '" + clip.path + "': " + Mix_GetError());
            return -1;
        }
        Mix_Volume(index, MIX_MAX_VOLUME);
        if (Mix_PlayChannel(index, chunk, loop ? -1 : 0) < 0) {
            LogError("audio: could not play '" + clip.path + "': " + Mix_GetError());
            return -1;
        }
    } else {
        c.endTime = loop ? std::numeric_limits<double>::infinity() : Time::unscaledTime() + clip.length;
    }
    c.owner = owner;
    c.clipPath = clip.path;
    c.loop = loop;
    c.group = group;
    c.volume = volume;
    c.startSerial = ++serial;
    return index;
}

void AudioChannels::StartOneShot(AudioClip& clip, AudioGroup group, float volume, const AudioSource* owner)
{
    ++oneShots;
    int index = Start(clip, group, volume, false, owner);
    if (index >= 0)
        channels[index].oneShot = true;
}

bool AudioChannels::IsPlaying(int channel, const AudioSource* owner)
{
    return Owns(channel, owner) && !channels[channel].oneShot && Busy(channel);
}

void AudioChannels::SetVolume(int channel, const AudioSource* owner, float volume)
{
    if (!Owns(channel, owner))
        return;
    Channel& c = channels[channel];
    c.volume = volume;
    if (deviceOpen)
        SetMixGain(channel, volume, c.group);
}

void AudioChannels::Stop(int channel, const AudioSource* owner)
{
    if (Owns(channel, owner))
        Halt(channel);
}

void AudioChannels::StopAllOf(const AudioSource* owner)
{
    for (int i = 0; i < channelCount; ++i) {
        if (Owns(i, owner))
            Halt(i);
    }
}

void AudioChannels::SetGroupGain(AudioGroup group, float gain)
{
    GainOf(group) = gain;
    if (!deviceOpen)
        return;
    for (int i = 0; i < channelCount; ++i) {
        if (channels[i].group == group && Busy(i))
            SetMixGain(i, channels[i].volume, group);
    }
}

long AudioChannels::OneShotCount()
{
    return oneShots;
}
