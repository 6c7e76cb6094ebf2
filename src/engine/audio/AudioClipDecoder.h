#pragma once

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

// Decodes a clip's file on first use and keeps the samples in the clip. A clip whose file is
// missing, broken or refused (SoundFile) is logged once, by name, and stays silent.
class AudioClipDecoder {
public:
    // The decoded samples, or null. Needs an open device (samples are converted to its format).
    static Mix_Chunk* Chunk(AudioClip& clip);
    // Forgets which clips failed, so they are tried (and logged) again.
    static void ForgetFailures();
};
