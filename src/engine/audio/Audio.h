#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"

#include <memory>

// The audio device. Without a device (headless runs, tests, machines without sound) every call
// succeeds silently and only the count of played clips is kept.
class Audio {
public:
    static bool Open();
    static void Close();
    static bool IsOpen();
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position, float volume = 1);
    static long PlayedCount();
};
