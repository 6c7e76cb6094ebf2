/*
 * Shares the sound between the landing's track, the end theme and the ambient bed. LoadData copies
 * the music option and starts or stops the track, while Update only moves the bed's volume towards
 * what AmbientWanted asks for. GetBGM just sets the clip, so a LoadData has to follow before a new
 * track is started.
 */
#include "options/BGMPlayer.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "options/OptionsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {
// A source that is not there counts as silent, so a missing track or theme never holds the bed
// back.
bool Sounding(const Handle<AudioSource>& source)
{
    return source && source->isPlaying();
}
} // namespace

void BGMPlayer::Awake()
{
    instance = this;
    if (AudioSource* bed = ambientSource.get()) {
        // The authored level must be read before the volume is zeroed, and before LoadData, which
        // may start the bed at that level.
        ambientLevel = bed->volume;
        bed->volume = 0;
    }
    LoadData();
}

void BGMPlayer::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void BGMPlayer::LoadData()
{
    bgmOn = OptionsManager::bgmOn;
    for (const Handle<AudioSource>& quiet : {ambientSource, themeSource})
        if (AudioSource* source = quiet.get())
            source->SetEnabled(bgmOn);
    AudioSource* source = audioSource.get();
    if (!source)
        return;
    source->SetEnabled(bgmOn);
    bool landed = GameManager::instance && GameManager::instance->thisGameState == GameState::playing;
    if (bgmOn && landed)
        source->Play();
    else
        source->Stop();
    // The bed takes the place of the landing's music at once, not after a fade: the arrival home
    // saves the progress, and a slow disk would otherwise hold the game in silence meanwhile.
    AudioSource* bed = ambientSource.get();
    if (bed && AmbientWanted() && !bed->isPlaying()) {
        bed->volume = ambientLevel;
        bed->Play();
    }
}

void BGMPlayer::GetBGM()
{
    AudioSource* source = audioSource.get();
    if (!source)
        return;
    bool fast = DataManager::thisGameMode() == GameMode::pickDiamond;
    source->clip = Resources::LoadAudioClip(fast ? pickDiamondTrack : normalTrack);
}

void BGMPlayer::PlayEndTheme()
{
    if (AudioSource* theme = themeSource.get(); theme && bgmOn)
        theme->Play();
}

bool BGMPlayer::AmbientWanted() const
{
    return bgmOn && !Sounding(audioSource) && !Sounding(themeSource);
}

void BGMPlayer::Update()
{
    AudioSource* bed = ambientSource.get();
    if (!bed || !bed->isActiveAndEnabled())
        return;
    const bool wanted = AmbientWanted();
    if (wanted && !bed->isPlaying()) {
        bed->volume = 0;
        bed->Play();
    }
    if (!bed->isPlaying())
        return;
    // With a level of 0.5 and a frame of 0.02 s the step is 0.005, so a full fade takes 100
    // frames. A change of mind halfway turns round from the volume reached.
    const float step = ambientLevel * Time::unscaledDeltaTime() / ambientFadeSeconds;
    bed->volume = wanted ? std::min(ambientLevel, bed->volume + step) : std::max(0.0f, bed->volume - step);
    if (!wanted && bed->volume <= 0)
        bed->Stop();
}
