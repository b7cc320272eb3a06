/*
 * Passes an address to SDL and turns its status code into a logged yes or no.
 */
#include "engine/sdl/Browser.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine::sdl {

bool OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    log::Warn("browser: SDL_OpenURL failed: {}", SDL_GetError());
    return false;
}

}  // namespace engine::sdl
