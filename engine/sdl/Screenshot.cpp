#include "engine/sdl/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/sdl/draw/PngFile.h"
#include "engine/sdl/draw/SdlHandles.h"

namespace engine {

bool SaveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& file) {
    if (!renderer) {
        log::Error("cannot write the screenshot '{}': there is no renderer", file.string());
        return false;
    }
    // With a logical size set, the viewport is the letterboxed game area in output pixels, and
    // a read of no rect reads exactly that.
    SDL_Rect area;
    SDL_RenderGetViewport(renderer, &area);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    const int w = static_cast<int>(static_cast<float>(area.w) * sx);
    const int h = static_cast<int>(static_cast<float>(area.h) * sy);
    draw::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        log::Error("cannot write the screenshot '{}': {}", file.string(), SDL_GetError());
        return false;
    }
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch) != 0) {
        log::Error("cannot read the frame back for '{}': {}", file.string(), SDL_GetError());
        return false;
    }
    return draw::WritePng(surface.get(), file);
}

}  // namespace engine
