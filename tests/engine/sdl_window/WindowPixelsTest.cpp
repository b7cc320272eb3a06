// The window on the software renderer draws the frame the offscreen draws, pixel for pixel: the
// drawer writes meshes, pictures and blended fills into the window's own surface as it does into
// the offscreen's, and after a resize into the surface SDL made for the new size.
#include "WindowFixture.h"

#include "engine/art/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/PngImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <filesystem>

using namespace engine;

namespace {

// A ramp of red across and green down, opaque: texel look-ups show in every pixel.
art::Picture Ramp() {
    art::Picture p;
    p.width = p.height = 32;
    p.canvasWidth = p.canvasHeight = 64;
    p.pixels.resize(32 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            p.pixels[static_cast<size_t>(y * 32 + x)] = 0xFF000000u |
                                                        static_cast<uint32_t>(x * 8) << 16 |
                                                        static_cast<uint32_t>(y * 8) << 8 | 0x80u;
    return p;
}

MeshRenderer& Mesh(Engine& engine, PrimitiveType type, Vector3 position, Color color, Vector3 euler,
                   Vector3 scale) {
    GameObject& o = engine.CreateObject("Mesh");
    o.transform().setPosition(position);
    o.transform().setRotation(math::Euler(euler));
    o.transform().setLocalScale(scale);
    auto& r = o.AddComponent<MeshRenderer>();
    r.setMesh(type);
    r.material().color = color;
    return r;
}

// A floor under boxes, a see-through box, textured balls, a turned sprite, a UI picture and a
// dimmer over part of the screen: each a path the drawer writes itself on the software renderer.
void BuildScene(Engine& engine) {
    art::Register("test/window-ramp", Ramp);
    GameObject& eye = engine.CreateObject("Main Camera");
    eye.transform().setPosition({0, 3, -8});
    eye.transform().setRotation(math::Euler({15, 0, 0}));
    eye.AddComponent<Camera>().setBackgroundColor(Color::blue);
    Mesh(engine, PrimitiveType::Plane, {0, 0, 0}, Color::white, {}, {3, 1, 3});
    Mesh(engine, PrimitiveType::Box, {-1.5f, 0.5f, 1}, Color::red, {0, 30, 0}, {1, 1, 1});
    Mesh(engine, PrimitiveType::Box, {1, 0.5f, 0}, Color::green.WithAlpha(0.4f), {0, -20, 0},
         {1, 1, 1})
        .material()
        .transparent = true;
    Mesh(engine, PrimitiveType::Sphere, {-1, 0.7f, 2.5f}, Color::white, {}, {1.6f, 1.6f, 1.6f})
        .material()
        .mainTexture = "test/window-ramp";
    GameObject& sprite = engine.CreateObject("Turned");
    sprite.transform().setPosition({1, 2, -2});
    sprite.transform().setRotation(math::Euler({0, 0, 33}));
    sprite.AddComponent<SpriteRenderer>().setSprite({.name = "test/window-ramp", .size = {1, 1}});

    GameObject& canvas = Canvas::Create(engine.activeScene()).gameObject();
    GameObject& icon = canvas.CreateChild("Icon");
    RectTransform::Of(icon).setSizeDelta({64, 64});
    icon.transform().setPosition({300, 1500, 0});
    icon.AddComponent<Image>().sprite = "test/window-ramp";
    GameObject& dimmer = canvas.CreateChild("Dim");
    RectTransform::Of(dimmer).setSizeDelta({1080, 500});
    dimmer.transform().setPosition({540, 400, 0});
    dimmer.AddComponent<Image>().color = Color(0, 0, 0, 0.45f);
}

struct Size {
    int w, h;
};

}  // namespace

class WindowPixelsTest : public WindowTest {};

TEST_F(WindowPixelsTest, AreTheOffscreensAtEverySize) {
    BuildScene(runtime.engine());
    SDL_Window* sdlWindow = SDL_GetWindowFromID(window->sdlWindowId());
    const std::filesystem::path dir = ARCADE_TEST_TMP;
    std::filesystem::create_directories(dir);
    // The window's own size, a resize keeping the canvas's shape, one with bars (where SDL draws
    // everything itself), and the first size again: a surface of the same size, made anew.
    for (const Size size : {Size{540, 960}, Size{270, 480}, Size{600, 900}, Size{540, 960}}) {
        SDL_SetWindowSize(sdlWindow, size.w, size.h);
        ASSERT_TRUE(Step());
        const auto file = dir / ("window-pixels-" + std::to_string(size.w) + ".png");
        ASSERT_TRUE(window->Screenshot(runtime, file));
        const std::optional<PngImage> shot = ReadPng(file);
        ASSERT_TRUE(shot);

        Offscreen offscreen(size.w, size.h);
        offscreen.Render(runtime.engine());
        const std::span<const uint32_t> expected = offscreen.Pixels();
        // The screenshot is the canvas without its bars; the offscreen has the same bars.
        const int x0 = (size.w - shot->width) / 2, y0 = (size.h - shot->height) / 2;
        int differ = 0;
        for (int y = 0; y < shot->height; ++y)
            for (int x = 0; x < shot->width; ++x) {
                const uint32_t want =
                    expected[static_cast<size_t>((y + y0) * size.w + x + x0)] & 0xFFFFFFu;
                differ +=
                    (shot->pixels[static_cast<size_t>(y * shot->width + x)] & 0xFFFFFFu) != want;
            }
        EXPECT_EQ(differ, 0) << size.w << " x " << size.h;
    }
}
