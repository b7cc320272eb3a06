// A turned sprite keeps its shape on the software renderer at every angle, the quarter turns
// included, where a rectangle on the screen must not be mistaken for an upright picture; both
// when its picture is mapped on the CPU (painted at the output's scale) and when SDL maps the
// shrunk texture of a picture painted larger.
#include "TurnedSprite.h"

#include "engine/sdl/Offscreen.h"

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
