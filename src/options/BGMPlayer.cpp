#include "options/BGMPlayer.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "options/OptionsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/assets/Resources.h"

void BGMPlayer::Awake()
{
    instance = this;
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
    AudioSource* source = audioSource.get();
    if (!source)
        return;
    source->SetEnabled(bgmOn);
    bool landed = GameManager::instance && GameManager::instance->thisGameState == GameState::playing;
    if (bgmOn && landed)
        source->Play();
    else
        source->Stop();
}

void BGMPlayer::GetBGM()
{
    AudioSource* source = audioSource.get();
    if (!source)
        return;
    bool fast = DataManager::thisGameMode() == GameMode::pickDiamond;
    source->clip = Resources::LoadAudioClip(fast ? pickDiamondTrack : normalTrack);
}
