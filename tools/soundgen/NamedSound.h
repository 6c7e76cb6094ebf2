#pragma once

#include "soundgen/Sound.h"

#include <string>

// One generated file: its resource path ("Sounds/gold", "Clips/baseHitted/1"; the file is
// <assets>/<path>.wav), when the game plays it, and what a player hears.
struct NamedSound {
    std::string path;
    std::string use;
    std::string description;
    Sound sound;
};
