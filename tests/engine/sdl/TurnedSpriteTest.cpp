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
