#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioChannels.h"

namespace {

// A sound asked for at creation (playOnAwake) starts on the source's first frame, so that the
// code that created the object (an effect taking the player's volume) has set it up by then.
constexpr int playPending = -2;

AudioGroup GroupOf(const AudioSource& source)
{
    return source.music ? AudioGroup::Music : AudioGroup::Effects;
}

} // namespace

void AudioSource::Awake()
{
    if (playOnAwake && clip && isActiveAndEnabled())
        channel = playPending;
}

void AudioSource::Update()
{
    if (channel == playPending) {
        Play();
        return;
    }
    // Volume tweens write the field; the channel follows once per frame.
    if (volume == appliedVolume || !isPlaying())
        return;
    AudioChannels::SetVolume(channel, this, volume);
    appliedVolume = volume;
}

void AudioSource::OnDisable()
{
    AudioChannels::StopAllOf(this);
    channel = -1;
}

void AudioSource::Play()
{
    Stop();
    if (!clip || !isActiveAndEnabled())
        return;
    channel = AudioChannels::Start(*clip, GroupOf(*this), volume, loop, this);
    appliedVolume = volume;
}

void AudioSource::Stop()
{
    AudioChannels::Stop(channel, this);
    channel = -1;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale)
{
    if (oneShot && isActiveAndEnabled())
        AudioChannels::StartOneShot(*oneShot, GroupOf(*this), volume * volumeScale, this);
}

bool AudioSource::isPlaying() const
{
    return channel == playPending || AudioChannels::IsPlaying(channel, this);
}
