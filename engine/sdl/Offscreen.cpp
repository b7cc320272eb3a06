/*
 * Renders frames into a memory surface instead of a window, for saving as PNG or reading pixel by
 * pixel. Impl chains a surface, a software renderer on it and a Drawer given both, so the drawer
 * can also write into the surface directly. Render must run before the pixels show a frame. If the
 * surface or renderer could not be made, the object still exists but Render does nothing.
 */
#include "engine/sdl/Offscreen.h"

#include "engine/core/Log.h"
#include "engine/runtime/ScreenCaptures.h"
#include "engine/sdl/draw/FrameCapture.h"
#include "engine/sdl/draw/PngFile.h"
#include "engine/sdl/draw/SdlHandles.h"

#include <algorithm>

namespace engine {
namespace {

// Sizes of zero or less become 1, with a warning, so the surface is always asked for with a valid
// size.
int AtLeastOne(int pixels, const char* what) {
    if (pixels >= 1) return pixels;
    log::Warn("an offscreen {} of {} pixels is raised to 1", what, pixels);
    return 1;
}

draw::SurfacePtr MakeSurface(int w, int h) {
    draw::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) log::Error("cannot make a {} x {} offscreen surface: {}", w, h, SDL_GetError());
    return s;
}

draw::RendererPtr MakeRenderer(SDL_Surface* surface) {
    // A failed surface was already logged, so it passes on quietly as a null renderer.
    if (!surface) return nullptr;
    draw::RendererPtr r(SDL_CreateSoftwareRenderer(surface));
    if (!r) log::Error("cannot make the offscreen renderer: {}", SDL_GetError());
    return r;
}

}  // namespace

struct Offscreen::Impl {
    Impl(int w, int h)
        : surface(MakeSurface(w, h)),
          renderer(MakeRenderer(surface.get())),
          drawer(renderer.get(), surface.get()) {}

    // Declared in this order so the drawer's textures go before their renderer, and the
    // renderer before its surface.
    draw::SurfacePtr surface;
    draw::RendererPtr renderer;
    Drawer drawer;
};

Offscreen::Offscreen(int width, int height)
    : impl_(std::make_unique<Impl>(AtLeastOne(width, "width"), AtLeastOne(height, "height"))) {}

Offscreen::~Offscreen() = default;

int Offscreen::width() const {
    return impl_->surface ? impl_->surface->w : 0;
}

int Offscreen::height() const {
    return impl_->surface ? impl_->surface->h : 0;
}

void Offscreen::Render(Engine& engine) {
    if (!impl_->renderer) return;
    impl_->drawer.Draw(engine);
    // The software renderer queues its work; this runs it into the surface.
    SDL_RenderFlush(impl_->renderer.get());
    // Must follow the flush, since the image is encoded from the surface's pixels.
    FulfilScreenCaptures([this] { return draw::EncodeSharedImage(impl_->surface.get()); });
}

bool Offscreen::RenderForShares(Engine& engine) {
    // Spares the cost of a frame unless a capture is waiting; true means one was drawn.
    if (!ScreenCapturePending()) return false;
    Render(engine);
    return true;
}

bool Offscreen::SavePng(const std::filesystem::path& file) const {
    return draw::WritePng(impl_->surface.get(), file);
}

std::span<const uint32_t> Offscreen::Pixels() const {
    const SDL_Surface* s = impl_->surface.get();
    // The view points into the surface, so it lasts only as long as this object and changes with
    // the next Render. Its rows run from the top down, unlike Pixel's y.
    if (!s) return {};
    // 32-bit rows are never padded, so the rows lie back to back.
    return {static_cast<const uint32_t*>(s->pixels), static_cast<size_t>(s->w) * s->h};
}

uint32_t Offscreen::Pixel(int x, int y) const {
    const SDL_Surface* s = impl_->surface.get();
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
    // y counts from the bottom while rows are stored from the top: in a surface 100 high, y 0
    // reads row 99. The pitch is in bytes, hence the byte pointer.
    const auto* row =
        static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(s->h - 1 - y) * s->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

Drawer& Offscreen::drawer() {
    return impl_->drawer;
}

}  // namespace engine
