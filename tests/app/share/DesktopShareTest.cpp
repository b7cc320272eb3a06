/*
 * Shares a screenshot from a desktop app twice, once with a pictures folder that can be made and
 * once with one that can't, and checks the toast and the recorded host calls. The steps must keep
 * their order: the share is asked for, a frame runs, the offscreen render serves it, and another
 * frame shows the toast.
 */
#include "engine/runtime/ShareScreen.h"
#include "engine/sdl/Offscreen.h"
#include "tests/app/desktop/DesktopApp.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

TEST(DesktopHost, AShareIsSavedAndItsToastSaysWhereOrThatItFailed) {
    const fs::path dir = fs::path(ARCADE_TEST_TMP) / "desktop-share";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A plain file can't have a folder below it, so creating blocker/Pictures fails.
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    struct Case {
        fs::path pictures;
        bool saved;
    };
    for (const Case& c :
         {Case{dir / "Pictures", true}, Case{dir / "blocker" / "Pictures", false}}) {
        desktop_test::DesktopApp app;
        app.host().shareSheet().SetPicturesFolder(c.pictures);
        Offscreen offscreen(54, 96);
        ShareScreen("screenshot", "", "");
        app.Frames(1);
        offscreen.RenderForShares(app.engine());
        app.Frames(1);  // the toast is laid out and drawn

        std::string expected = "截图保存失败";
        if (c.saved) {
            ASSERT_TRUE(fs::is_directory(c.pictures));
            // The folder was wiped at the start, so its first entry is this share's picture.
            fs::directory_iterator it(c.pictures);
            ASSERT_NE(it, fs::directory_iterator());
            expected = "截图已保存到 " + it->path().string();
        }
        EXPECT_TRUE(app.Shows(expected)) << expected;
        const std::vector<HostCall>& calls = app.runtime().hostCalls();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[calls.size() - 2].method, "share");
        EXPECT_EQ(calls.back(), (HostCall{"showToast", {expected}}));
    }
}
