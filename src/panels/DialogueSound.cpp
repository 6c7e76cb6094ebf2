#include "panels/DialogueSound.h"

#include "platform/Audio.h"
#include "platform/Resources.h"

void DialogueSound::Play()
{
    Audio::PlayClipAtPoint(Resources::LoadAudioClip("Sounds/dialogue"), {});
}
