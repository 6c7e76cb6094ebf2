#pragma once

#include "soundgen/NamedSound.h"

#include <vector>

// Every sound effect of the game, under the resource paths the game plays them by.
class EffectBank {
public:
    static constexpr int rate = 44100;
    static std::vector<NamedSound> All();
};
