/*
 * Starts SDL's video subsystem for each object, plus one extra start that is never released.
 */
#include "engine/app/VideoSystem.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <string>

namespace {
void KeepDriversLoaded()
{
    // SDL counts subsystem starts, so this unmatched one keeps the count above zero.
    static const bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    if (!kept)
        LogInfo(std::string("the OpenGL driver could not be loaded ahead: ") + SDL_GetError());
}
}

VideoSystem::VideoSystem() : running(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
{
    if (running)
        KeepDriversLoaded();
}

VideoSystem::~VideoSystem()
{
    if (running)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
