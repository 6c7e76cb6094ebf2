#include "engine/audio/AudioClipDecoder.h"

#include "engine/assets/SoundFile.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>

#include <set>
#include <string>

namespace {
// Clips that could not be decoded, by file (or by path when there is no file): logged once.
std::set<std::string> failures;
} // namespace

Mix_Chunk* AudioClipDecoder::Chunk(AudioClip& clip)
{
    if (clip.chunk)
        return static_cast<Mix_Chunk*>(clip.chunk.get());
    const std::string& key = clip.file.empty() ? clip.path : clip.file;
    if (failures.count(key))
        return nullptr;
    if (clip.file.empty()) {
        failures.insert(key);
        LogError("sound '" + clip.path + "' has no file (expected a .wav or .ogg); it stays silent");
        return nullptr;
    }
    // Read and checked again here: the decoder takes the bytes from memory, never from the path.
    SoundFile sound(clip.file);
    if (!sound.error().empty()) {
        failures.insert(key);
        LogError("sound file " + clip.file + " refused: " + sound.error() + "; '" + clip.path + "' stays silent");
        return nullptr;
    }
    // The stream is closed here: SDL_mixer leaks the stream it was handed when it gives up on
    // an unknown format.
    SDL_RWops* stream = SDL_RWFromConstMem(sound.data(), static_cast<int>(sound.size()));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
    if (stream)
        SDL_RWclose(stream);
    if (!chunk) {
        failures.insert(key);
        LogError("sound '" + clip.path + "' could not be decoded from " + clip.file + ": " + Mix_GetError() + "; it stays silent");
        return nullptr;
    }
    clip.chunk = std::shared_ptr<void>(chunk, [](void* samples) { Mix_FreeChunk(static_cast<Mix_Chunk*>(samples)); });
    return chunk;
}

void AudioClipDecoder::ForgetFailures()
{
    failures.clear();
}
