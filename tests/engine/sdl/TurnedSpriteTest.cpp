// A turned sprite keeps its shape on the software renderer at every angle, the quarter turns
// included, where a rectangle on the screen must not be mistaken for an upright picture; both
// when its picture is mapped on the CPU (painted at the output's scale) and when SDL maps the
// shrunk texture of a picture painted larger.
#include "TurnedSprite.h"

#include "engine/sdl/Drawer.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/draw/SdlHandles.h"

#include <span>

using namespace engine;

class TurnedSpriteTest : public ::testing::TestWithParam<float> {};

TEST_P(TurnedSpriteTest, IsThePictureTurnedExactly) {
    for (const char* picture : {turned::kScaledPicture, turned::kPicture}) {
        SCOPED_TRACE(picture);
        Engine engine;
        turned::BuildScene(engine, GetParam(), picture);
        Offscreen screen;
        screen.Render(engine);
        const turned::Measure m =
            turned::Compare(screen.Pixels(), screen.width(), screen.height(), GetParam());
        turned::ExpectTurnedExactly(m, screen.width(), GetParam());
    }
}
INSTANTIATE_TEST_SUITE_P(Turns, TurnedSpriteTest, ::testing::ValuesIn(turned::kTurns),
                         [](const auto& info) {
                             return "Deg" + std::to_string(static_cast<int>(info.param));
                         });

// Sprites painted at the output's scale are blended straight into the offscreen surface; drawn
// by SDL (a drawer given no surface: turned ones through a streaming texture, upright ones
// copied) every pixel must come out the same: a turned bar, over it a tinted, see-through one
// reaching off the screen, and upright ones plain, tinted and cut by the screen's edge.
TEST(TurnedSpriteDirect, BlendsAsSdlCopiesThem) {
    // Near the world's origin, where the sprites' sizes on the output come out whole.
    Engine engine;
    turned::RegisterPicture();
    GameObject& eye = engine.CreateObject("Main Camera");
    eye.transform().setPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Camera>();
    camera.setOrthographic(true);
    camera.setOrthographicSize(5);
    auto add = [&](Vector2 at, float degrees, Vector2 size, Color tint) {
        GameObject& o = engine.CreateObject("Sprite");
        o.transform().setPosition({at, 0});
        o.transform().setRotation(math::Euler(0, 0, degrees));
        auto& sprite = o.AddComponent<SpriteRenderer>();
        sprite.setSprite({.name = turned::kScaledPicture, .size = size});
        sprite.setColor(tint);
    };
    const Vector2 size{turned::kLength, turned::kWidth};
    add({0, 0}, 30, size, Color::white);
    add({2.4f, 0.3f}, -50, {3 * size.x, size.y}, Color(0.9f, 0.5f, 1, 0.6f));
    add({-0.5f, 2}, 0, size, Color::white);
    add({0.5f, 2.25f}, 0, size, Color(1, 0.8f, 0.3f, 0.7f));
    add({-2.5f, -3}, 0, size, Color::white);  // past the left edge
    Offscreen screen;
    screen.Render(engine);

    draw::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, screen.width(), screen.height(), 32,
                                                            SDL_PIXELFORMAT_ARGB8888));
    draw::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    {
        Drawer throughTexture(renderer.get());
        throughTexture.Draw(engine);
        SDL_RenderFlush(renderer.get());
    }
    const std::span<const uint32_t> direct = screen.Pixels();
    const auto* copied = static_cast<const uint32_t*>(surface->pixels);
    int differ = 0, drawn = 0;
    for (size_t i = 0; i < direct.size(); ++i) {
        differ += direct[i] != copied[i];
        drawn += (direct[i] & 0xffffff) != 0;
    }
    EXPECT_GT(drawn, 1000);
    EXPECT_EQ(differ, 0);
}

// A sprite far from the world's origin comes out a hair smaller than its picture on the output
// (47.996 output pixels for 48); it is still copied whole, every row and column of its picture
// (SDL would shrink it by a row through a scaled copy).
TEST(TurnedSpriteDirect, ASizeOffByFloatErrorIsCopiedWhole) {
    art::Register("test/full-bar", [] {
        art::Picture p;
        p.width = turned::kPictureWidth / 2;  // painted at 540 × 960's scale
        p.height = turned::kPictureHeight / 2;
        p.canvasWidth = turned::kPictureWidth;
        p.canvasHeight = turned::kPictureHeight;
        p.pixels.assign(static_cast<size_t>(p.width * p.height), 0xff00ff00u);
        return p;
    });
    Engine engine;
    turned::BuildScene(engine, 0, "test/full-bar");
    engine.Find("Bar")->transform().setPosition({turned::kWorld + Vector2{-0.5f, 2}, 0});
    Offscreen screen;
    screen.Render(engine);
    const std::span<const uint32_t> pixels = screen.Pixels();
    int top = screen.height(), bottom = -1, left = screen.width(), right = -1;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if ((pixels[static_cast<size_t>(y * screen.width() + x)] & 0xffffff) != 0) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
    EXPECT_EQ(bottom - top + 1, turned::kPictureHeight / 2);
    EXPECT_EQ(right - left + 1, turned::kPictureWidth / 2);
}
