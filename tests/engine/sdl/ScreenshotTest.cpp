// PNG files of frames: the offscreen's, and a renderer's game area without its bars.
#include "DrawFixture.h"

#include "engine/core/Log.h"
#include "engine/sdl/Drawer.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/draw/SdlHandles.h"

#include <SDL_image.h>

#include <filesystem>

using namespace engine;

namespace {

// Removes what an earlier run left under this name, so a test can't pass by reading a stale file.
// A missing file is no error to remove, but a folder with something in it would throw.
std::filesystem::path Scratch(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(ARCADE_TEST_TMP) / "sdl";
    std::filesystem::create_directories(dir);
    std::filesystem::remove(dir / name);
    return dir / name;
}

// The PNG's size and the colour of its middle pixel.
struct Png {
    int width = 0, height = 0;
    uint32_t middle = 0;
};
// An unreadable file gives a zero size, so the caller's size checks fail instead of a null surface
// being read.
Png Read(const std::filesystem::path& file) {
    draw::SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) return {};
    draw::SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // The pitch is in bytes, so the row is found on a byte pointer before the cast to pixels: for
    // 540 × 960, row 480 and then column 270.
    const auto* row = static_cast<const uint8_t*>(argb->pixels) + argb->h / 2 * argb->pitch;
    return {argb->w, argb->h, reinterpret_cast<const uint32_t*>(row)[argb->w / 2]};
}

}  // namespace

TEST_F(DrawTest, SavePngWritesTheFrame) {
    OrthoCamera(Color::Hex(0x204060));
    Draw();
    const auto file = Scratch("frame.png");
    ASSERT_TRUE(screen.SavePng(file));
    const Png png = Read(file);
    EXPECT_EQ(png.width, 540);
    EXPECT_EQ(png.height, 960);
    EXPECT_EQ(png.middle, 0xFF204060u);
}

TEST_F(DrawTest, SavePngIntoAMissingFolderFailsAndSaysWhy) {
    log::Capture captured;
    EXPECT_FALSE(screen.SavePng("/no/such/folder/frame.png"));
    EXPECT_TRUE(captured.Contains("the folder '/no/such/folder' does not exist"));
}

// A write that fails on the way (a full disk: /dev/full takes the open and refuses the data)
// is a failure with the system's reason, not a screenshot reported as written.
TEST_F(DrawTest, SavePngThatCannotBeWrittenFailsAndSaysWhy) {
    Draw();
    const auto folder = Scratch("a-folder");
    // Scratch has just removed this path; it is made again as a folder so that opening it for
    // writing must fail.
    std::filesystem::create_directories(folder);
    const struct {
        std::filesystem::path file;
        std::string reason;
    } cases[] = {
        {"/dev/full", "No space left on device"},
        {folder, "Is a directory"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so one case's message can't satisfy the next.
        log::Capture captured;
        EXPECT_FALSE(screen.SavePng(c.file)) << c.file;
        EXPECT_TRUE(
            captured.Contains("cannot write the screenshot '" + c.file.string() + "': " + c.reason))
            << c.file;
    }
    // The failed save must not have removed or replaced what stood at its path.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(DrawTest, ARenderersScreenshotIsItsGameAreaWithoutTheBars) {
    OrthoCamera(Color::Hex(0x204060));
    // Wider than the game's 9:16: 960 rows take 540 columns, which leaves 180 for the bars.
    draw::SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, 720, 960, 32, SDL_PIXELFORMAT_ARGB8888));
    draw::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    {
        // The drawer is destroyed before the save, which works from the renderer alone.
        Drawer drawer(renderer.get());
        drawer.Draw(engine);
    }
    const auto file = Scratch("window.png");
    ASSERT_TRUE(SaveRendererPng(renderer.get(), file));
    const Png png = Read(file);
    EXPECT_EQ(png.width, 540);
    EXPECT_EQ(png.height, 960);
    // The middle would match with the bars kept too; the width of 540 is what shows them cut.
    EXPECT_EQ(png.middle, 0xFF204060u);
}
