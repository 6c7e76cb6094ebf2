/*
 * Resolves sound names against an index built in Awake and hands the chosen clip to Play, the one
 * place where a sound is started and recorded. The class-wide entry points work through instance.
 * Requests for a folder take their list from PlayableVariants, which builds it at the first
 * request and keeps it, so the index and those lists must be renewed together. The voices list
 * holds what was started and when it ends; it is pruned before it is read and limits the copies of
 * one name.
 */
#include "options/AudioManager.h"

#include "options/OptionsManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace {
// The order is the order in which PlayClip tries the folders. The closing slash lets a clip name
// be appended directly.
const std::string effectFolders[] = {"Clips/", "Sounds/"};
const std::string variantFolder = "Clips/";
} // namespace

void AudioManager::Awake()
{
    instance = this;
    IndexClips();
}

void AudioManager::OnDestroy()
{
    // A manager that has since registered itself in place of this one keeps its registration.
    if (instance == this)
        instance = nullptr;
}

void AudioManager::IndexClips()
{
    // Indexed up front, so that a name missing from one folder is simply not there (no lookup
    // of a missing file, no log line) and a variant folder is a range of the index. A file without
    // a readable length has already been reported by the store and would only be silence.
    clipsByPath.clear();
    // These lists are drawn from clipsByPath, so keeping them past a new index would go on playing
    // the old clips.
    variantsByFolder.clear();
    for (const std::string& folder : effectFolders) {
        for (const std::shared_ptr<AudioClip>& clip : Resources::LoadAllAudioClips(folder)) {
            if (clip->length > 0)
                clipsByPath[clip->path] = clip;
        }
    }
}

void AudioManager::PlayClip(const std::string& clipName)
{
    if (!instance)
        return;
    // Both folders are tried even after a hit. The two clips share one name in Play and so one
    // limit: with two copies already sounding, the "Clips/" one takes the third place and the
    // "Sounds/" one is dropped.
    for (const std::string& folder : effectFolders) {
        auto it = instance->clipsByPath.find(folder + clipName);
        if (it != instance->clipsByPath.end())
            instance->Play(clipName, it->second, OptionsManager::audioVolumeValue);
    }
}

void AudioManager::PlayClips(const std::string& clipFileName, float volome)
{
    if (!instance)
        return;
    const std::vector<std::shared_ptr<AudioClip>>* variants = instance->PlayableVariants(clipFileName);
    if (!variants)
        return;
    int pick = Random::Range(0, static_cast<int>(variants->size()));
    instance->Play(clipFileName, (*variants)[static_cast<size_t>(pick)], OptionsManager::audioVolumeValue * volome);
}

void AudioManager::PlayClipsSpaced(const std::string& clipFileName, float volome, double spacingSeconds)
{
    if (!instance)
        return;
    const double now = Time::unscaledTime();
    // try_emplace stores the time only for a name not seen before. The very first request
    // therefore passes whatever the clock reads, and later ones are measured against the stored
    // start.
    auto [start, first] = instance->spacedStarts.try_emplace(clipFileName, now);
    if (!first && now - start->second < spacingSeconds)
        return;
    const std::vector<std::shared_ptr<AudioClip>>* variants = instance->PlayableVariants(clipFileName);
    if (!variants)
        return;
    // The start moves only when a request gets through. Refused requests don't push it on, so
    // steady asking can't silence the sound for good.
    start->second = now;
    // With 4 variants, a draw of 0.6 gives 2.4 and so index 2. The minimum holds the index at the
    // last variant however the product is rounded.
    const size_t pick = std::min(variants->size() - 1, static_cast<size_t>(instance->NextVariation() * variants->size()));
    const float volume = volome * (1 - volumeSpread * instance->NextVariation());
    instance->Play(clipFileName, (*variants)[pick], OptionsManager::audioVolumeValue * volume);
}

const std::vector<std::shared_ptr<AudioClip>>* AudioManager::PlayableVariants(const std::string& folder)
{
    const std::vector<std::shared_ptr<AudioClip>>& variants = Variants(folder);
    if (!variants.empty())
        return &variants;
    if (reportedEmptyFolders.insert(folder).second)
        LogError("sound folder \"" + variantFolder + folder + "\" holds no clips; nothing plays for it");
    return nullptr;
}

float AudioManager::NextVariation()
{
    // Each step works on the result of the one before, and the state must never be 0, because
    // shifts and exclusive-ors would then give 0 for ever. The top 24 bits divided by 2^24 fit a
    // float exactly and stay below 1.
    variation ^= variation << 13;
    variation ^= variation >> 17;
    variation ^= variation << 5;
    return static_cast<float>(variation >> 8) / 16777216.0f;
}

const std::vector<std::shared_ptr<AudioClip>>& AudioManager::Variants(const std::string& folder)
{
    // The entry is made before the search, so a folder without clips is remembered as an empty
    // list and isn't searched again. Map entries don't move when others are added, which keeps the
    // returned reference valid until IndexClips clears the map.
    auto [it, added] = variantsByFolder.try_emplace(folder);
    if (!added)
        return it->second;
    // An empty name would list the whole folder, music included.
    if (folder.empty())
        return it->second;
    // The closing slash keeps "Clips/shot/" from also matching "Clips/shotgun/1". Keys with a
    // common prefix lie side by side in the sorted map, so the loop can stop at the first one that
    // differs.
    const std::string prefix = variantFolder + folder + "/";
    for (auto clip = clipsByPath.lower_bound(prefix); clip != clipsByPath.end() && clip->first.starts_with(prefix); ++clip)
        it->second.push_back(clip->second);
    return it->second;
}

void AudioManager::Play(const std::string& name, const std::shared_ptr<AudioClip>& clip, float volume)
{
    Camera* camera = Camera::main();
    if (!camera)
        return;
    // Ended voices have to go before the count, or they would still take up places under the
    // limit.
    ForgetEndedVoices();
    long sounding = std::count_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.name == name; });
    if (sounding >= voicesPerName)
        return;
    Audio::PlayClipAtPoint(clip, camera->transform().position(), volume);
    voices.push_back(Voice{name, clip->path, volume, Time::unscaledTime() + clip->length});
}

void AudioManager::ForgetEndedVoices()
{
    const double now = Time::unscaledTime();
    std::erase_if(voices, [now](const Voice& v) { return v.endTime <= now; });
}

std::vector<AudioManager::Voice> AudioManager::SoundingVoices()
{
    if (!instance)
        return {};
    instance->ForgetEndedVoices();
    return instance->voices;
}
