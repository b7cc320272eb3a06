/*
 * Loads a picture through SDL_image, converts it to one 32-bit ARGB layout whatever the file held,
 * and copies it into a tightly packed vector. Both surfaces free themselves on every return.
 */
#include "engine/sdl/PngImage.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace engine {

std::optional<PngImage> ReadPng(const std::filesystem::path& file) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(file.string().c_str()),
                                                                SDL_FreeSurface);
    if (!loaded) {
        log::Error("cannot read the picture {}: {}", file.string(), IMG_GetError());
        return std::nullopt;
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> argb(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!argb) {
        log::Error("cannot convert the picture {}: {}", file.string(), SDL_GetError());
        return std::nullopt;
    }
    PngImage image;
    image.width = argb->w;
    image.height = argb->h;
    image.pixels.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y) {
        // The pitch is a row's length in bytes and may include padding, so rows are found by bytes
        // and copied one at a time: with pitch 16 and width 3, row 2 starts at byte 32 and lands
        // at pixel 6.
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch);
        std::copy(row, row + argb->w, image.pixels.begin() + static_cast<ptrdiff_t>(y) * argb->w);
    }
    return image;
}

}  // namespace engine
