// Hub 1 in a real window: a mouse click that SDL delivers to the window opens the knife home.
#include "app/AllScenes.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// Queues one half of a left click, in window points. It returns void because ASSERT_EQ can only be
// used in such a function.
void PushClick(uint32_t window, int x, int y, Uint32 type) {
    SDL_Event e{};
    e.button.type = type;
    e.button.windowID = window;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    // SDL_PushEvent answers 1 when queued, 0 when filtered out and a negative number on an error.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST(AppWindow, AHubButtonClickedInTheWindowOpensItsGame) {
    auto window = engine::Window::Open();
    ASSERT_TRUE(window) << "no window opened on the X server";
    engine::RuntimeOptions o;
    o.engine.seed = 1;
    o.registerScenes = arcade::RegisterAllScenes;
    engine::Runtime runtime(o);
    ASSERT_TRUE(runtime.engine().LoadSceneNow("GameStart1"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(window->Step(runtime));

    engine::Button* knife = nullptr;
    for (engine::Button* b : engine::ActiveButtons(runtime.engine()))
        if (b->action == "OnGame6") knife = b;
    ASSERT_NE(knife, nullptr);
    // Canvas pixels (origin bottom-left) to the 540 × 960 window's points (origin top-left).
    engine::Vector2 centre = engine::ScreenCentre(*knife);
    // Halves the 1080 × 1920 canvas and flips y: a centre at (540, 480) becomes x = 270, y = (1920
    // - 480) / 2 = 720.
    int x = static_cast<int>(centre.x / 2), y = static_cast<int>((1920 - centre.y) / 2);
    PushClick(window->sdlWindowId(), x, y, SDL_MOUSEBUTTONDOWN);
    // A step between the two halves delivers the press and the release in different frames.
    ASSERT_TRUE(window->Step(runtime));
    PushClick(window->sdlWindowId(), x, y, SDL_MOUSEBUTTONUP);
    // Allows up to five frames for the scene change, and stops stepping as soon as it has
    // happened.
    for (int i = 0; i < 5 && runtime.engine().activeSceneName() == "GameStart1"; ++i)
        ASSERT_TRUE(window->Step(runtime));
    EXPECT_EQ(runtime.engine().activeSceneName(), "1.Home");
}

}  // namespace
