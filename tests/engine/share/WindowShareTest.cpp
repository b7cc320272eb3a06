// The window's side: a share made in a frame gets that frame, read back before it is shown.
#include "ShareFixture.h"
#include "engine/sdl/PngImage.h"
#include "engine/sdl/Window.h"

#include <SDL.h>

#include <cstdlib>

using namespace engine;

namespace {

class WindowShareTest : public ShareTest {
protected:
    // The final 0 tells setenv to keep a driver the environment already names, so dummy applies
    // only when none is set.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }
};

}  // namespace

TEST_F(WindowShareTest, AShareFromAFrameIsTheWindowsFrameAsAPng) {
    auto window = Window::Open({.hidden = true, .allowVirtualDisplay = true});
    ASSERT_TRUE(window) << "the window did not open";
    button_->pressed = true;
    ASSERT_TRUE(window->Step(runtime_));
    EXPECT_EQ(TakeMethods(), (Methods{"share", "showToast"}));

    const auto saved = Saved();
    // Asserted rather than expected, because saved[0] below would read past an empty list.
    ASSERT_EQ(saved.size(), 1u);
    const std::optional<PngImage> png = ReadPng(saved[0]);
    ASSERT_TRUE(png);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(SDL_GetWindowFromID(window->sdlWindowId())), &w, &h);
    EXPECT_EQ(png->width, w);
    EXPECT_EQ(png->height, h);
    // Row h / 2 is truncated before it is multiplied by w: a 4 by 3 output gives 1 * 4 + 2 = 6.
    EXPECT_EQ(png->pixels[static_cast<size_t>(h / 2 * w + w / 2)], 0xFFFF0000u);
}
