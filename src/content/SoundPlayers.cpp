#include "content/SoundPlayers.h"

#include "options/AudioManager.h"
#include "options/BGMPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {
// The music sits under the effects: the tracks are mastered at about -16 dBFS, and at this
// volume (-14 dB) they leave the deaths, hits and interface sounds on top at the default options
// (the effect volume 0.75 scales every clip and sets the mixer's effect level to -5 dB).
constexpr float musicVolume = 0.2f;
// The bed and the theme follow the effect level: at the default options the bed (mastered at
// -16 dBFS) is heard at about -32 dBFS, under the landing's music; the theme at about -29 dBFS.
constexpr float ambientVolume = 0.28f;
constexpr float themeVolume = 0.45f;

AudioSource& AddSpaceMusic(GameObject& object, const char* clip, bool loop, float volume)
{
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = Resources::LoadAudioClip(clip);
    source.loop = loop;
    source.volume = volume;
    return source;
}
} // namespace

void BuildSoundPlayers(Scene& scene)
{
    scene.CreateObject("AudioManager").AddComponent<AudioManager>();
    GameObject& music = scene.CreateObject("BGMPlayer");
    AudioSource& source = music.AddComponent<AudioSource>();
    source.music = true;
    source.loop = true;
    source.volume = musicVolume;
    AudioSource& bed = AddSpaceMusic(music, BGMPlayer::ambientTrack, true, ambientVolume);
    AudioSource& theme = AddSpaceMusic(music, BGMPlayer::endTheme, false, themeVolume);
    BGMPlayer& player = music.AddComponent<BGMPlayer>();
    player.audioSource = &source;
    player.ambientSource = &bed;
    player.themeSource = &theme;
}
