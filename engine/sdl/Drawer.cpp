/*
 * Draws an engine's frame in a fixed order: settle the font and its measurer, fit the logical
 * screen to the output, prepare the pictures, then submit the world's draw list and paint the UI
 * over it. The painters share the picture, shape and text stores held in Impl. The text measurer
 * is global to the process, so several drawers compete for it and each Draw claims it again.
 */
#include "engine/sdl/Drawer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/draw/FontMeasurer.h"
#include "engine/sdl/draw/ImagePainter.h"
#include "engine/sdl/draw/ScenePictures.h"
#include "engine/sdl/draw/TextPainter.h"
#include "engine/sdl/draw/UiPainter.h"
#include "engine/sdl/draw/WorldPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Members are built in declaration order and destroyed in reverse, so the stores exist before the
// painters that are handed them and outlast them.
struct Drawer::Impl {
    Impl(SDL_Renderer* r, SDL_Surface* target)
        : renderer(r),
          fonts(std::make_shared<draw::FontLibrary>()),
          pictures(r),
          shapes(r),
          texts(r, fonts),
          world(r, pictures, shapes, draw::SurfacePixels(target)),
          images(r, pictures, shapes, draw::SurfacePixels(target)),
          textPainter(r, *fonts, texts),
          ui(r, images, textPainter) {
        // The callback captures this, so an Impl must stay at one address; Drawer's unique_ptr
        // keeps it there.
        pictures.onPaintedLate = [this](std::string_view name) { scenePictures.PaintedLate(name); };
    }

    void InstallMeasurer() {
        // The old measurer goes first, so that when the fonts are not usable none of this drawer's
        // stays installed.
        Uninstall();
        if (!fonts->ok()) return;
        measurer = std::make_shared<draw::FontMeasurer>(fonts);
        TextMeasurer::Install(measurer);
    }
    void Uninstall() {
        // Compares with the installed measurer, since by now it may belong to another drawer that
        // must keep it.
        if (measurer && &TextMeasurer::Current() == measurer.get()) TextMeasurer::Install(nullptr);
        measurer.reset();
    }

    SDL_Renderer* renderer;
    std::shared_ptr<draw::FontLibrary> fonts;  // shared with the installed measurer
    draw::ScenePictures scenePictures;
    draw::PictureTextures pictures;
    draw::ShapeTextures shapes;
    draw::TextCache texts;
    draw::WorldPainter world;
    draw::ImagePainter images;
    draw::TextPainter textPainter;
    draw::UiPainter ui;
    DrawList list;  // kept so a steady frame reuses its memory
    std::shared_ptr<draw::FontMeasurer> measurer;
};

Drawer::Drawer(SDL_Renderer* renderer, SDL_Surface* target) {
    if (!renderer) log::Error("a drawer was given no renderer; it draws nothing");
    impl_ = std::make_unique<Impl>(renderer, target);
    impl_->InstallMeasurer();
}

Drawer::~Drawer() {
    impl_->Uninstall();
}

void Drawer::SetTarget(SDL_Surface* target) {
    const draw::SurfacePixels pixels(target);
    impl_->world.SetTarget(pixels);
    impl_->images.SetTarget(pixels);
}

void Drawer::Draw(Engine& engine) {
    Impl& d = *impl_;
    if (!d.renderer) return;
    if (d.fonts->Refresh()) {
        // Cached runs were rendered with the previous font, so they go before the new one is
        // measured or drawn.
        d.texts.Clear();
        d.InstallMeasurer();
    } else if (d.measurer && &TextMeasurer::Current() != d.measurer.get()) {
        // Another drawer (an offscreen for a screenshot) put its own in, or took it out as it
        // went.
        TextMeasurer::Install(d.measurer);
    }
    const int width = engine.config().screenWidth, height = engine.config().screenHeight;
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(d.renderer, &lw, &lh);
    // Sets the logical size only when it differs; if SDL refuses it, the whole frame is skipped.
    if ((lw != width || lh != height) && SDL_RenderSetLogicalSize(d.renderer, width, height) != 0) {
        log::Error("cannot letterbox the {} x {} screen: {}", width, height, SDL_GetError());
        return;
    }
    float sx = 1, sy = 1;
    SDL_RenderGetScale(d.renderer, &sx, &sy);
    // Output pixels per canvas pixel: a 1080 x 1920 screen in a 540 x 960 output gives 0.5. A
    // scale of zero falls back to 1.
    const float scale = std::min(sx, sy) > 0 ? std::min(sx, sy) : 1.0f;

    // Bars are left round the game area when the output's shape is not the screen's.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(d.renderer, &outW, &outH);
    // Rounding keeps float error from passing for a bar. With width 1080 at scale 0.5 the game
    // covers 540 pixels, so an 800 pixel wide output has bars.
    const bool letterboxed = static_cast<int>(std::lround(static_cast<float>(width) * sx)) < outW ||
                             static_cast<int>(std::lround(static_cast<float>(height) * sy)) < outH;
    const draw::ScreenSpace screen(static_cast<float>(width), static_cast<float>(height));
    d.world.SetScreen(screen, scale, letterboxed);
    d.scenePictures.Prepare(engine, scale);
    d.pictures.SetScale(scale);
    d.pictures.BeginFrame();
    BuildDrawList(engine, d.list);
    Submit(d.list, d.world, Color::black);
    d.ui.Draw(engine, screen, scale);
}

bool Drawer::hasFont() const {
    return impl_->fonts->ok();
}

Drawer::TextStats Drawer::textStats() const {
    const draw::TextCacheStats& s = impl_->texts.stats();
    return {s.hits, s.misses, s.evictions, s.entries};
}

}  // namespace engine
