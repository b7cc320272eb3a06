// The turned-sprite table through the window's own renderer: the software one on the dummy
// driver, the accelerated one where a display has it (run under xvfb with SDL_VIDEODRIVER=x11).
#include "../sdl/TurnedSprite.h"
#include "WindowFixture.h"

#include "engine/sdl/PngImage.h"

#include <filesystem>

using namespace engine;

class TurnedSpriteWindowTest : public WindowTest, public ::testing::WithParamInterface<float> {};

TEST_P(TurnedSpriteWindowTest, IsThePictureTurnedExactly) {
    turned::BuildScene(runtime.engine(), GetParam());
    const std::filesystem::path dir = ARCADE_TEST_TMP;
    std::filesystem::create_directories(dir);
    const auto file =
        dir / ("window-turned-" + std::to_string(static_cast<int>(GetParam())) + ".png");
    ASSERT_TRUE(window->Screenshot(runtime, file));
    const std::optional<PngImage> shot = ReadPng(file);
    ASSERT_TRUE(shot);
    const turned::Measure m = turned::Compare(shot->pixels, shot->width, shot->height, GetParam());
    turned::ExpectTurnedExactly(m, shot->width, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Turns, TurnedSpriteWindowTest, ::testing::ValuesIn(turned::kTurns),
                         [](const auto& info) {
                             return "Deg" + std::to_string(static_cast<int>(info.param));
                         });
