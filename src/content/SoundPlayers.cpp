#include "content/SoundPlayers.h"

#include "options/AudioManager.h"
#include "options/BGMPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {
// The music sits under the effects: the tracks are mastered at about -16 dBFS RMS, and at this
// volume (-14 dB) they leave the deaths, hits and interface sounds on top at the default options
// (the effect volume 0.75 scales every clip and sets the mixer's effect level to -5 dB).
constexpr float musicVolume = 0.2f;
} // namespace

void BuildSoundPlayers(Scene& scene)
{
    scene.CreateObject("AudioManager").AddComponent<AudioManager>();
    GameObject& music = scene.CreateObject("BGMPlayer");
    AudioSource& source = music.AddComponent<AudioSource>();
    source.music = true;
    source.loop = true;
    source.volume = musicVolume;
    music.AddComponent<BGMPlayer>().audioSource = &source;
}
