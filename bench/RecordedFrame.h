#pragma once

#include <SDL.h>

#include <vector>

// The geometry one frame hands the renderer, caught on its way to SDL, so that it can be replayed
// in a program that does nothing else: the floor the game's own drawing is measured against.
struct RecordedFrame {
    struct Call {
        SDL_Texture* texture;
        std::vector<float> xy, uv;
        std::vector<SDL_Color> colors;
        std::vector<int> indices;
    };
    std::vector<Call> calls;

    // Catches every geometry call from now until Stop (they still reach the renderer).
    void Start();
    void Stop();
};
