#include "engine/sdl/draw/FrameCapture.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

#include <memory>

namespace engine::draw {
namespace {

struct RWDeleter {
    void operator()(SDL_RWops* rw) const { SDL_FreeRW(rw); }
};

// An SDL stream that appends what is written to a byte vector (SDL has no growing memory one).
std::unique_ptr<SDL_RWops, RWDeleter> VectorWriter(std::vector<uint8_t>& bytes) {
    std::unique_ptr<SDL_RWops, RWDeleter> rw(SDL_AllocRW());
    if (!rw) return rw;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
    };
    // Only "where am I" is answered: the encoder writes front to back.
    rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        const auto* out = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
        if (offset == 0 && whence == RW_SEEK_CUR) return static_cast<Sint64>(out->size());
        return SDL_SetError("the PNG buffer only grows");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
        const auto* from = static_cast<const uint8_t*>(data);
        out->insert(out->end(), from, from + size * count);
        return count;
    };
    rw->close = [](SDL_RWops*) { return 0; };  // the unique_ptr frees it
    return rw;
}

}  // namespace

SurfacePtr ReadRendererFrame(SDL_Renderer* renderer, std::string_view what) {
    if (!renderer) {
        log::Error("cannot read back {}: there is no renderer", what);
        return nullptr;
    }
    // With a logical size set, the viewport is the letterboxed game area in output pixels, and
    // a read of no rect reads exactly that.
    SDL_Rect area;
    SDL_RenderGetViewport(renderer, &area);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    const int w = static_cast<int>(static_cast<float>(area.w) * sx);
    const int h = static_cast<int>(static_cast<float>(area.h) * sy);
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        log::Error("cannot read back {}: {}", what, SDL_GetError());
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch) != 0) {
        log::Error("cannot read back {}: {}", what, SDL_GetError());
        return nullptr;
    }
    return surface;
}

std::optional<SharedImage> EncodeSharedImage(SDL_Surface* surface) {
    if (!surface) {
        log::Error("cannot encode the screenshot: there is no frame");
        return std::nullopt;
    }
    SharedImage image{surface->w, surface->h, {}};
    auto rw = VectorWriter(image.png);
    if (!rw || IMG_SavePNG_RW(surface, rw.get(), 0) != 0 || image.png.empty()) {
        log::Error("cannot encode the screenshot as a PNG: {}", IMG_GetError());
        return std::nullopt;
    }
    return image;
}

}  // namespace engine::draw
