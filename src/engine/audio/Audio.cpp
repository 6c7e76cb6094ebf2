#include "engine/audio/Audio.h"

#include "engine/audio/AudioChannels.h"
#include "engine/audio/AudioLimiter.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {
constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
// About 23 ms of latency at 44.1 kHz: short enough for hits to feel immediate.
constexpr int bufferFrames = 1024;

std::unique_ptr<AudioLimiter> limiter;

// Runs on the audio thread after every channel has been added to the buffer.
void SDLCALL LimitMix(void*, Uint8* stream, int bytes)
{
    if (limiter && bytes > 0)
        limiter->LimitMix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t));
}
} // namespace

bool Audio::Open()
{
    if (AudioChannels::DeviceOpen())
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogError(std::string("audio: no sound device (") + SDL_GetError() + "); the game runs silent. "
                 "Set SDL_AUDIODRIVER=dummy or disk to run without a sound card");
        return false;
    }
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, outputChannels, bufferFrames) != 0) {
        LogError(std::string("audio: the sound device could not be opened (") + Mix_GetError() + "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device keeps the 16-bit samples the limiter works on; only its rate and its number of
    // output channels may differ from the ones asked for.
    int frequency = sampleRate;
    int channels = outputChannels;
    Mix_QuerySpec(&frequency, nullptr, &channels);
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(AudioChannels::channelCount);
    // Music channels are chosen by the game only, never by SDL_mixer for a free effect.
    Mix_ReserveChannels(AudioChannels::musicChannelCount);
    AudioChannels::Reset(true);
    limiter = std::make_unique<AudioLimiter>(frequency, channels);
    Mix_SetPostMix(LimitMix, nullptr);
    const char* driver = SDL_GetCurrentAudioDriver();
    LogInfo(std::string("audio: ") + (driver ? driver : "unknown") + " driver, " + std::to_string(sampleRate) + " Hz stereo, " +
            std::to_string(AudioChannels::channelCount) + " channels");
    return true;
}

void Audio::Close()
{
    if (!AudioChannels::DeviceOpen())
        return;
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    AudioChannels::Reset(false);
    Mix_CloseAudio();
    limiter.reset();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::IsOpen()
{
    return AudioChannels::DeviceOpen();
}

void Audio::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3, float volume)
{
    // The game hears everything from its one camera, so a point changes nothing but documents
    // where the sound comes from.
    if (clip)
        AudioChannels::StartOneShot(*clip, AudioGroup::Effects, volume, nullptr);
}

long Audio::PlayedCount()
{
    return AudioChannels::OneShotCount();
}
