// The hubs drawn headless by the software renderer, compared with checked-in pictures.
// ARCADE_UPDATE_GOLDEN=1 writes the pictures anew (look at them before committing).
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/PngImage.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The two numbers catch different changes: the mean shows a slight shift across the whole picture,
// the share a small patch that is badly off. With 1% of the pixels off by 100 in one channel, the
// mean is only 0.25 but the share is 0.01.
struct Difference {
    double meanPerChannel = 0;  // 0 .. 255
    double farPixelShare = 0;   // pixels off by more than 48 in some channel
};

Difference Compare(std::span<const uint32_t> a, const std::vector<uint32_t>& b) {
    Difference d;
    // Unequal sizes give the largest value of both measures, so both limits fail and b is not read
    // past its end.
    if (a.size() != b.size()) return {255, 1};
    uint64_t sum = 0, far = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int worst = 0;
        for (int shift : {0, 8, 16, 24}) {
            int delta = std::abs(static_cast<int>((a[i] >> shift) & 0xff) -
                                 static_cast<int>((b[i] >> shift) & 0xff));
            sum += static_cast<uint64_t>(delta);
            worst = std::max(worst, delta);
        }
        // A pixel counts once, by its worst channel; a difference of exactly 48 is not yet far.
        far += worst > 48;
    }
    d.meanPerChannel = static_cast<double>(sum) / (4.0 * static_cast<double>(a.size()));
    d.farPixelShare = static_cast<double>(far) / static_cast<double>(a.size());
    return d;
}

class Golden : public ::testing::TestWithParam<const char*> {};

TEST_P(Golden, TheSceneLooksAsItDid) {
    engine::testing::Headless app;
    const std::string scene = GetParam();
    app.Load(scene);
    app.Seconds(scene == "Boot" ? 1.0f : 0.5f);
    engine::Offscreen offscreen;
    offscreen.Render(app.engine());
    const std::filesystem::path golden = std::filesystem::path(GOLDEN_DIR) / (scene + ".png");
    // Any value of the variable counts, even 0; the skip ends the test before a comparison with
    // the file just written.
    if (std::getenv("ARCADE_UPDATE_GOLDEN")) {
        ASSERT_TRUE(offscreen.SavePng(golden));
        GTEST_SKIP() << "wrote " << golden;
    }
    auto expected = engine::ReadPng(golden);
    ASSERT_TRUE(expected) << "no reference picture " << golden
                          << " (ARCADE_UPDATE_GOLDEN=1 writes it)";
    // Compare sees only pixel counts, so 4x2 and 2x4 would look alike to it.
    ASSERT_EQ(expected->width, offscreen.width());
    ASSERT_EQ(expected->height, offscreen.height());
    Difference d = Compare(offscreen.Pixels(), expected->pixels);
    auto actual = std::filesystem::path(ARCADE_TEST_TMP) / ("golden-" + scene + ".png");
    std::filesystem::create_directories(actual.parent_path());
    // Saved before the checks, so a failure leaves a picture to look at.
    offscreen.SavePng(actual);
    EXPECT_LT(d.meanPerChannel, 1.5) << "compare " << actual << " with " << golden;
    EXPECT_LT(d.farPixelShare, 0.005) << "compare " << actual << " with " << golden;
}

INSTANTIATE_TEST_SUITE_P(Hubs, Golden, ::testing::Values("Boot", "GameStart1", "GameStart2"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
