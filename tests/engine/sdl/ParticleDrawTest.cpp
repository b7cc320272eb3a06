// Particles' soft dots written into the software surface directly against the same dots drawn
// through SDL's geometry: every pixel must come out the same, whatever the dots' sizes, colours,
// alphas and sub-pixel places, off the screen's edge or cut by a camera's viewport.
#include "engine/render/DrawList.h"
#include "engine/sdl/draw/PictureTextures.h"
#include "engine/sdl/draw/SdlHandles.h"
#include "engine/sdl/draw/ShapeTextures.h"
#include "engine/sdl/draw/SurfacePixels.h"
#include "engine/sdl/draw/WorldPainter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <span>
#include <vector>

using namespace engine;
using namespace engine::draw;

namespace {

constexpr float kScreenW = 1080, kScreenH = 1920;

// One output of `w` × `h` pixels showing the reference screen, drawn directly or through SDL.
struct Output {
    SurfacePtr surface;
    RendererPtr renderer;
    PictureTextures pictures;
    ShapeTextures shapes;
    WorldPainter painter;

    Output(int w, int h, bool direct)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          pictures(renderer.get()),
          shapes(renderer.get()),
          painter(renderer.get(), pictures, shapes,
                  direct ? SurfacePixels(surface.get()) : SurfacePixels()) {
        SDL_RenderSetLogicalSize(renderer.get(), static_cast<int>(kScreenW),
                                 static_cast<int>(kScreenH));
        painter.SetScreen(ScreenSpace(kScreenW, kScreenH), static_cast<float>(w) / kScreenW, false);
    }

    const uint32_t* Draw(const ViewRect& viewport, std::span<const ParticleVertex> dots) {
        painter.BeginFrame(Color::black);
        CameraView view;
        view.pixelRect = viewport;
        view.backgroundColor = Color(0.2f, 0.4f, 0.6f);
        view.orthographic = true;
        painter.BeginCamera(view);
        painter.DrawParticles(dots);
        painter.EndFrame();
        SDL_RenderFlush(renderer.get());
        return static_cast<const uint32_t*>(surface->pixels);
    }
};

int Differing(int w, int h, const ViewRect& viewport, std::span<const ParticleVertex> dots) {
    Output direct(w, h, true), sdl(w, h, false);
    const uint32_t* a = direct.Draw(viewport, dots);
    const uint32_t* b = sdl.Draw(viewport, dots);
    int differ = 0;
    for (int i = 0; i < w * h; ++i) differ += a[i] != b[i];
    return differ;
}

// Dots of every size from a speck to a metre near the camera, of many colours and alphas, at
// sub-pixel places, some across the screen's edges, overlapping one another.
std::vector<ParticleVertex> Spread(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(-100, kScreenW + 100), y(-100, kScreenH + 100),
        size(0.5f, 600), channel(0, 1);
    std::vector<ParticleVertex> dots;
    for (int i = 0; i < 150; ++i)
        dots.push_back({{x(random), y(random), 5},
                        size(random),
                        Color(channel(random), channel(random), channel(random), channel(random))});
    // White and opaque (SDL blends an untinted copy otherwise than a tinted one, but these are
    // triangles), at the dot's own size on the output and not.
    dots.push_back({{400, 400, 5}, 64, Color::white});
    dots.push_back({{600.25f, 700.75f, 5}, 300.5f, Color::white});
    dots.push_back({{540, 960, 5}, 64, Color(1, 0.5f, 0.2f, 0.8f)});
    return dots;
}

struct OutputCase {
    const char* name;
    int w, h;
    ViewRect viewport;
};

class ParticleDirectTest : public ::testing::TestWithParam<OutputCase> {};

TEST_P(ParticleDirectTest, DotsWrittenDirectlyAsSdlDrawsThem) {
    const OutputCase& c = GetParam();
    for (unsigned seed : {1u, 2u, 3u}) {
        const std::vector<ParticleVertex> dots = Spread(seed);
        EXPECT_EQ(Differing(c.w, c.h, c.viewport, dots), 0) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, ParticleDirectTest,
    ::testing::Values(OutputCase{"Half", 540, 960, {0, 0, kScreenW, kScreenH}},
                      OutputCase{"Full", 1080, 1920, {0, 0, kScreenW, kScreenH}},
                      OutputCase{"TwoThirds", 720, 1280, {0, 0, kScreenW, kScreenH}},
                      OutputCase{"Viewport", 540, 960, {200, 300, 600, 1000}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
