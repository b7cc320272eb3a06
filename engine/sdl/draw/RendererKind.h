// Whether a renderer is SDL's software one: only there does the drawer write pixels itself and
// take the paths that spare SDL's per-pixel work.
#pragma once

#include <SDL.h>

namespace engine::draw {

inline bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace engine::draw
