#pragma once

#include "soundgen/NamedSound.h"

// The two landing themes. Both are in A minor and share their chords, so a change of game
// mode keeps the outpost's identity: "outpost2" is the calm, spacious version, "outpost2fast"
// the driving battle version. Each is a whole number of bars and loops without a seam.
class MusicComposer {
public:
    static NamedSound Outpost();
    static NamedSound OutpostFast();
};
