// The floor of the game's windowed memory: the same kind of window, renderer and sound device
// the game opens, drawing nothing but cleared frames. bench/startup_memory.sh runs it next to the
// game, so what the game itself adds can be read off as the difference.
//   minimal_window [frames] [--no-audio]          (default 300 frames, sound device open)
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    int frames = 300;
    bool audio = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-audio") == 0)
            audio = false;
        else
            frames = std::max(1, std::atoi(argv[i]));
    }
    // As the game does: video first with the OpenGL driver loaded ahead, then the window.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0) {
        std::fprintf(stderr, "minimal_window: no video (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Motherlode", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "minimal_window: no window or renderer (%s)\n", SDL_GetError());
        return 1;
    }
    bool mixing = audio && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (audio && !mixing)
        std::fprintf(stderr, "minimal_window: no sound device (%s); going on without\n", SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    for (int frame = 0; frame < frames; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 13, 15, 43, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    std::printf("minimal_window: %d frames with the %s renderer%s\n", frames, info.name ? info.name : "unknown",
                mixing ? " and a sound device" : "");
    if (mixing)
        Mix_CloseAudio();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
