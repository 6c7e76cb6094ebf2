#pragma once

#include <memory>
#include <string>

// A loaded sound. Decoded samples are owned by the audio backend; headless runs keep only the
// name and length, so the game's logic behaves the same without a sound device.
class AudioClip {
public:
    std::string path;
    std::string file;
    float length = 0; // seconds
    std::shared_ptr<void> chunk; // backend sample data, may be null
};
