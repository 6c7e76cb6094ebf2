/*
 * Plays the "dialogue" clip through the audio manager.
 */
#include "panels/DialogueSound.h"

#include "options/AudioManager.h"

void DialogueSound::Play()
{
    AudioManager::PlayClip("dialogue");
}
