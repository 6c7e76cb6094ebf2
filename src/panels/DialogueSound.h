#pragma once

// The blip that goes with every dialogue line.
class DialogueSound {
public:
    static void Play();
};
