/*
 * Follows a share from the request to the host call. ShareScreen leaves a request waiting,
 * Runtime::Frame runs the frame it belongs to, and RenderForShares draws that frame and passes the
 * picture on to the host. If the next frame begins before anything was drawn, the share fails with
 * a toast. The order of Frame and RenderForShares is therefore what most of these tests vary.
 */
#include "ShareFixture.h"
#include "engine/core/Log.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/PngImage.h"

using namespace engine;

namespace {

class RecordedShareTest : public ShareTest {
protected:
    RecordedShareTest() : ShareTest(false) {}
};

}  // namespace

TEST_F(ShareTest, AShareFromAFrameGetsThatFrameAsAPngOfItsSize) {
    Offscreen offscreen(108, 192);
    button_->pressed = true;
    runtime_.Frame(kDt);
    EXPECT_TRUE(offscreen.RenderForShares(runtime_.engine()));
    EXPECT_EQ(TakeMethods(), (Methods{"share", "showToast"}));

    const auto saved = Saved();
    ASSERT_EQ(saved.size(), 1u);
    const std::optional<PngImage> png = ReadPng(saved[0]);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 108);
    EXPECT_EQ(png->height, 192);
    // Row 96, column 54 is the centre of the 108 x 192 picture; the value is opaque red as ARGB.
    EXPECT_EQ(png->pixels[static_cast<size_t>(96 * 108 + 54)], 0xFFFF0000u);  // the red camera

    // Served once: later frames draw nothing more for it and save nothing more.
    runtime_.Frame(kDt);
    // False means that no share was waiting, so nothing was drawn.
    EXPECT_FALSE(offscreen.RenderForShares(runtime_.engine()));
    runtime_.Frame(kDt);
    EXPECT_EQ(Saved().size(), 1u);
    EXPECT_TRUE(TakeMethods().empty());
}

TEST_F(ShareTest, AShareBetweenFramesWaitsForTheNextDrawnFrame) {
    Offscreen offscreen(54, 96);
    ShareScreen("screenshot", "", "");
    runtime_.Frame(kDt);  // its frame begins: nothing has failed
    EXPECT_TRUE(TakeMethods().empty());
    offscreen.RenderForShares(runtime_.engine());
    EXPECT_EQ(TakeMethods(), (Methods{"share", "showToast"}));
    EXPECT_EQ(Saved().size(), 1u);
}

TEST_F(RecordedShareTest, TheHostIsCalledWithTheNameAndTexts) {
    Offscreen offscreen(54, 96);
    ShareScreen("screenshot", "my score", "Pocket Arcade");
    runtime_.Frame(kDt);
    offscreen.RenderForShares(runtime_.engine());
    EXPECT_EQ(runtime_.TakeHostCalls(),
              (std::vector<HostCall>{{"share",
                                      {std::string("screenshot"), std::string("my score"),
                                       std::string("Pocket Arcade")}}}));
}

TEST_F(RecordedShareTest, AFrameNothingDrewFailsTheShareWithALogLineAndAToast) {
    button_->pressed = true;
    // The button's Update asks for the share inside this frame, so it is this frame's picture that
    // the share waits for.
    runtime_.Frame(kDt);
    EXPECT_TRUE(TakeMethods().empty());  // the frame may still be drawn
    log::Capture capture;
    // No RenderForShares ran in between, so the start of this frame is where the share is given
    // up.
    runtime_.Frame(kDt);
    EXPECT_EQ(runtime_.TakeHostCalls(),
              (std::vector<HostCall>{{"showToast", {std::string("截图失败")}}}));
    EXPECT_TRUE(capture.Contains("nothing drew the frame"));
    // A failed share is dropped, not tried again with a later frame.
    EXPECT_FALSE(runtime_.captures().pending());
}

TEST_F(RecordedShareTest, AFrameThatCannotBeReadBackFailsTheShare) {
    ShareScreen("screenshot", "", "");
    log::Capture capture;
    // Serves the request directly with a reader that returns no picture, so the failure needs
    // neither a frame nor a renderer.
    runtime_.captures().Fulfil([] { return std::nullopt; });
    EXPECT_EQ(TakeMethods(), (Methods{"showToast"}));
    EXPECT_TRUE(capture.Contains("could not be read back"));
}

// Uses plain TEST, because the fixture would start a runtime.
TEST(ShareScreen, WithoutARuntimeItLogsAndSharesNothing) {
    log::Capture capture;
    ShareScreen("screenshot", "", "");
    EXPECT_TRUE(capture.Contains("no runtime is running"));
}

TEST(ShareScreen, AShareLeftWaitingWhenTheAppClosesIsLoggedAsFailed) {
    log::Capture capture;
    {
        // The inner scope destroys the runtime while the capture outside it is still listening. No
        // frame runs, so the request is still waiting at that point.
        Runtime runtime({});
        ShareScreen("screenshot", "", "");
    }
    EXPECT_TRUE(capture.Contains("closing"));
}
