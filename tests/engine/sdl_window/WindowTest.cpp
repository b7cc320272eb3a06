/*
 * Checks the window's life cycle through the fixture: when opening is refused, that steps advance
 * the runtime by real time, and that screenshots reach the disk at the right size. A separate
 * table, which needs no window, checks how renderer names are sorted into CPU and GPU.
 */
#include "WindowFixture.h"

#include "engine/core/Log.h"
#include "engine/sdl/GlProbe.h"

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// The width and height a PNG file's header gives.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Zeroed, so a missing or truncated file gives zeros instead of stray bytes.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const auto word = [&](int at) {
        // PNG stores these numbers with the high byte first: 00 00 02 1C is 2 * 256 + 28 = 540.
        return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    return {word(16), word(20)};
}

}  // namespace

TEST_F(WindowTest, OpensOnlyOnADisplayUnlessAVirtualOneIsAllowedAndOnceAtATime) {
    log::Capture capture;
    EXPECT_FALSE(Window::Open({.hidden = true, .allowVirtualDisplay = true}));
    EXPECT_TRUE(capture.Contains("already open"));
    // The open window has to go first, or the calls below would be refused for that reason
    // instead.
    window.reset();
    if (std::string_view(getenv("SDL_VIDEODRIVER")) == "dummy") {
        EXPECT_FALSE(Window::Open({.hidden = true}));
        EXPECT_TRUE(capture.Contains("no display"));
    }
    EXPECT_TRUE(Window::Open({.hidden = true, .allowVirtualDisplay = true}));
}

TEST_F(WindowTest, StepsRunFramesOnTheRealClock) {
    // A high rate keeps the waits between frames short, about 4 ms each.
    runtime.engine().targetFrameRate = 240;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Step());
    EXPECT_EQ(runtime.engine().time().frameCount, 3u);
    EXPECT_GT(runtime.engine().time().unscaledDeltaTime, 0);
}

TEST_F(WindowTest, AScreenshotIsTheCanvasAreaAsAPng) {
    Step();
    const std::filesystem::path dir = ARCADE_TEST_TMP;
    std::filesystem::create_directories(dir);
    const auto file = dir / "window-shot.png";
    // Removes the picture of an earlier run, which could otherwise pass for this one.
    std::filesystem::remove(file);
    ASSERT_TRUE(window->Screenshot(runtime, file));
    int w = 0, h = 0;
    // Asks for the renderer's pixels, since on a high-density display they can outnumber the
    // window's points.
    SDL_GetRendererOutputSize(SDL_GetRenderer(SDL_GetWindowFromID(window->sdlWindowId())), &w, &h);
    EXPECT_EQ(PngSize(file), std::make_pair(w, h));  // the window has the canvas's shape: no bars

    log::Capture capture;
    EXPECT_FALSE(window->Screenshot(runtime, dir / "no such folder" / "shot.png"));
    EXPECT_FALSE(capture.lines().empty());
}

TEST(GlProbe, TellsARasterizerOnTheCpuFromAGpu) {
    const struct {
        const char* renderer;
        bool cpu;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI Intel(R) swrast", true},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"", false},
    };
    // The AMD row names LLVM yet is a GPU, and the swrast row names Intel yet runs on the CPU, so
    // neither word can decide alone.
    for (const auto& c : cases) EXPECT_EQ(IsSoftwareRasterizer(c.renderer), c.cpu) << c.renderer;
}
