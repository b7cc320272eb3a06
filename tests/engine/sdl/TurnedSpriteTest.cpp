// A turned sprite keeps its shape on the software renderer at every angle, the quarter turns
// included, where a rectangle on the screen must not be mistaken for an upright picture.
#include "TurnedSprite.h"

#include "engine/sdl/Offscreen.h"

using namespace engine;

class TurnedSpriteTest : public ::testing::TestWithParam<float> {};

TEST_P(TurnedSpriteTest, IsThePictureTurnedExactly) {
    Engine engine;
    turned::BuildScene(engine, GetParam());
    Offscreen screen;
    screen.Render(engine);
    const turned::Measure m =
        turned::Compare(screen.Pixels(), screen.width(), screen.height(), GetParam());
    turned::ExpectTurnedExactly(m, screen.width(), GetParam());
}
INSTANTIATE_TEST_SUITE_P(Turns, TurnedSpriteTest, ::testing::ValuesIn(turned::kTurns),
                         [](const auto& info) {
                             return "Deg" + std::to_string(static_cast<int>(info.param));
                         });
