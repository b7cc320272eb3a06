// A minimized or hidden window sleeps: no frame, no drawing, the sound held; it wakes where the
// game stopped. The window events are pushed as SDL sends them: without a window manager (Xvfb,
// the dummy driver) SDL_MinimizeWindow sends none.
#include "WindowFixture.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/SilentBackend.h"
#include "engine/render/Camera.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The events of one way to leave the screen and come back.
struct Sleep {
    const char* what;
    SDL_WindowEventID away;
    SDL_WindowEventID back;
};

// A silent sound backend to look at, a camera that fills the canvas with red, and the game's
// own pause let go after the test (it is global).
class AsleepTest : public WindowTest {
protected:
    AsleepTest() {
        auto backend = std::make_unique<SilentBackend>();
        sound = backend.get();
        runtime.audio().SetBackend(std::move(backend));
        auto& camera = runtime.engine().CreateObject("cam").AddComponent<Camera>();
        camera.setBackgroundColor(Color::red);
    }
    ~AsleepTest() override { AudioListener::setPause(false); }

    SDL_Renderer* renderer() { return SDL_GetRenderer(SDL_GetWindowFromID(window->sdlWindowId())); }

    // Fills the window's back buffer with blue, which only a drawn frame covers.
    void Blue() {
        SDL_SetRenderDrawColor(renderer(), 0, 0, 255, 255);
        SDL_RenderClear(renderer());
    }
    // The pixel at the centre of the back buffer, as 0xAARRGGBB.
    uint32_t Centre() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer(), &w, &h);
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
        SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
        return pixels[static_cast<size_t>(h / 2 * w + w / 2)];
    }
    double gameTime() { return runtime.engine().time().time; }
    uint64_t frames() { return runtime.engine().time().frameCount; }

    SilentBackend* sound = nullptr;  // owned by the runtime's audio
};

class AsleepWayTest : public AsleepTest, public ::testing::WithParamInterface<Sleep> {};

constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kRed = 0xFFFF0000u;

}  // namespace

TEST_P(AsleepWayTest, NoFrameIsDrawnTheSoundHoldsAndTheGameWakesWhereItStopped) {
    ASSERT_TRUE(Step());
    ASSERT_TRUE(Step());
    ASSERT_EQ(Centre(), kRed);
    const uint64_t framesBefore = frames();
    const double timeBefore = gameTime();

    WindowEvent(GetParam().away);
    for (int i = 0; i < 3; ++i) {
        Blue();
        ASSERT_TRUE(Step());
        EXPECT_TRUE(window->asleep());
        EXPECT_EQ(frames(), framesBefore) << "no frame runs asleep";
        EXPECT_EQ(Centre(), kBlue) << "nothing is drawn asleep";
        EXPECT_TRUE(sound->paused());
    }
    SDL_Delay(300);  // asleep for longer than any frame

    WindowEvent(GetParam().back);
    ASSERT_TRUE(Step());
    EXPECT_FALSE(window->asleep());
    EXPECT_EQ(frames(), framesBefore + 1);
    EXPECT_EQ(Centre(), kRed);
    EXPECT_FALSE(sound->paused());
    EXPECT_NEAR(gameTime() - timeBefore, 1.0 / 60, 1e-4) << "one frame's time, not the sleep's";
}

INSTANTIATE_TEST_SUITE_P(
    Window, AsleepWayTest,
    ::testing::Values(Sleep{"Minimized", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                      Sleep{"Hidden", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
                      Sleep{"RestoredMaximized", SDL_WINDOWEVENT_MINIMIZED,
                            SDL_WINDOWEVENT_MAXIMIZED}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(AsleepTest, ASoundTheGamePausedStaysPausedAfterTheWindowWakes) {
    AudioListener::setPause(true);
    ASSERT_TRUE(Step());
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(Step());
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(Step());
    EXPECT_TRUE(sound->paused());
    AudioListener::setPause(false);
    EXPECT_FALSE(sound->paused());
}

TEST_F(AsleepTest, AMinimizedWindowStillClosesAndEventsOfAnotherWindowLeaveItAwake) {
    SDL_Event other{};
    other.window.type = SDL_WINDOWEVENT;
    other.window.windowID = window->sdlWindowId() + 1;
    other.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Push(other);
    ASSERT_TRUE(Step());
    EXPECT_FALSE(window->asleep());

    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(Step());
    WindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(Step());
    EXPECT_TRUE(window->closed());
}
