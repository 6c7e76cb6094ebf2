#pragma once

#include "soundgen/NamedSound.h"

// The music away from a landing, in the outpost's A minor: "spaceAmbient", the quiet bed of the
// mother ship, the flights, the dialogues and the end panels (a seamless loop), and "voyageEnd",
// the short theme of the game's end (played once; it rings out instead of looping).
class SpaceComposer {
public:
    static NamedSound Ambient();
    static NamedSound VoyageEnd();
};
