// The art registry: painting on first use and once, unknown names, replacement, the paint
// scale, the bounded cache and painting ahead on the workers.
#include "engine/art/Art.h"
#include "engine/art/Canvas2D.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace art = engine::art;

namespace {

art::Picture Solid(int w, int h, uint32_t argb) {
    art::Picture p;
    p.width = w;
    p.height = h;
    p.pixels.assign(static_cast<size_t>(w) * h, argb);
    return p;
}

size_t LinesMentioning(const engine::log::Capture& log, std::string_view text) {
    return static_cast<size_t>(
        std::count_if(log.lines().begin(), log.lines().end(),
                      [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// Registers `count` pictures "<prefix><i>": picture i is (1 + i) × 3 pixels of colour i. Each
// paint waits `pause` and then counts in `painted`.
std::vector<std::string> RegisterNumbered(std::string_view prefix, int count,
                                          std::atomic<int>& painted,
                                          std::chrono::microseconds pause) {
    // Names of their own each call: the registry outlives a test, and a name painted by an
    // earlier run (--gtest_repeat) is never painted ahead again.
    static int calls = 0;
    const std::string stem = std::string(prefix) + std::to_string(++calls) + "/";
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(stem);
        names.back() += std::to_string(i);
        art::Register(names.back(), [&painted, pause, i] {
            std::this_thread::sleep_for(pause);
            ++painted;
            return Solid(1 + i, 3, 0xff000000u + static_cast<uint32_t>(i));
        });
    }
    return names;
}

// Whether `p` is picture i of RegisterNumbered, whole.
bool IsNumbered(const art::PictureRef& p, size_t i) {
    return p && p->width == static_cast<int>(i) + 1 && p->pixels.size() == (i + 1) * 3 &&
           p->pixels.back() == 0xff000000u + static_cast<uint32_t>(i);
}

// Puts the registry's global settings back when a test is done with them.
struct RegistrySettings {
    ~RegistrySettings() {
        art::SetPaintScale(1);
        art::SetCacheLimit(art::kCacheLimit);
        art::Keep({});
        art::SetCanvasMemoryLimit(art::kCanvasMemoryLimit);
    }
};

}  // namespace

TEST(ArtRegistry, PaintsOnTheFirstGetAndOnlyOnce) {
    int painted = 0;
    art::Register("test/lazy", [&] {
        ++painted;
        return Solid(3, 2, 0xff112233);
    });
    EXPECT_TRUE(art::Has("test/lazy"));
    EXPECT_EQ(painted, 0);  // registering paints nothing
    const art::PictureRef first = art::Get("test/lazy");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(first->width, 3);
    EXPECT_EQ(first->height, 2);
    EXPECT_EQ(first->pixels[0], 0xff112233u);
    EXPECT_EQ(art::Get("test/lazy"), first);
    EXPECT_EQ(painted, 1);
    const std::vector<std::string> names = art::Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "test/lazy"), names.end());
}

TEST(ArtRegistry, AnUnknownNameWarnsOnceAndGivesNull) {
    engine::log::Capture log;
    EXPECT_FALSE(art::Has("test/missing"));
    EXPECT_EQ(art::Get("test/missing"), nullptr);
    EXPECT_EQ(art::Get("test/missing"), nullptr);
    EXPECT_FALSE(art::Peek("test/missing").known);
    EXPECT_EQ(LinesMentioning(log, "test/missing"), 1u);
}

TEST(ArtRegistry, AReplacedPainterPaintsANewPictureWhileAHolderKeepsTheOld) {
    art::Register("test/replaced", [] { return Solid(1, 1, 0xffff0000); });
    const art::PictureRef before = art::Get("test/replaced");
    ASSERT_NE(before, nullptr);
    const uint32_t painter = art::Peek("test/replaced").painter;
    const uint64_t changes = art::Changes();
    art::Register("test/replaced", [] { return Solid(2, 2, 0xff0000ff); });
    EXPECT_NE(art::Changes(), changes);
    const art::Held held = art::Peek("test/replaced");
    EXPECT_NE(held.painter, painter);
    EXPECT_EQ(held.picture, nullptr);  // the old pixels are of another picture
    const art::PictureRef after = art::Get("test/replaced");
    ASSERT_NE(after, nullptr);
    EXPECT_GT(after->revision, before->revision);
    EXPECT_EQ(after->width, 2);
    EXPECT_EQ(after->pixels[3], 0xff0000ffu);
    EXPECT_EQ(before->pixels[0], 0xffff0000u);
}

TEST(ArtRegistry, ANameRegisteredAfterAMissWarnsAgainIfItGoesWrong) {
    engine::log::Capture log;
    EXPECT_EQ(art::Get("test/late"), nullptr);
    art::Register("test/late", [] { return Solid(1, 1, 0xffffffff); });
    EXPECT_NE(art::Get("test/late"), nullptr);
    EXPECT_EQ(LinesMentioning(log, "test/late"), 1u);
}

TEST(ArtRegistry, APainterThatThrowsGivesNullAndIsNotRetried) {
    engine::log::Capture log;
    int calls = 0;
    art::Register("test/throws", [&]() -> art::Picture {
        ++calls;
        throw std::runtime_error("no paint");
    });
    EXPECT_EQ(art::Get("test/throws"), nullptr);
    EXPECT_EQ(art::Get("test/throws"), nullptr);
    EXPECT_TRUE(art::Peek("test/throws").failed);
    const std::string name = "test/throws";
    EXPECT_EQ(art::PaintAhead({&name, 1}).count(), 0u);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("no paint"));
}

TEST(ArtRegistry, AMalformedPictureIsReportedOnce) {
    engine::log::Capture log;
    art::Register("test/malformed", [] {
        art::Picture p = Solid(4, 4, 0xffffffff);
        p.pixels.resize(3);
        return p;
    });
    EXPECT_NE(art::Get("test/malformed"), nullptr);  // the backend draws it as a plain box
    EXPECT_NE(art::Get("test/malformed"), nullptr);
    EXPECT_EQ(LinesMentioning(log, "test/malformed"), 1u);
}

// A painter of the app's kind: a rounded, shadowed, outlined button, sliced.
art::Picture Button() {
    art::Canvas2D c(300, 140);
    const art::Path body = art::Path().RoundedRect({8, 4, 284, 124}, 36);
    c.DropShadow(body, {art::Rgba::Hex(0x000000, 0.35f), {0, 6}, 10});
    c.Fill(body, art::Paint::Linear({0, 4}, {0, 128}, art::Rgba::Hex(0xffe486),
                                    art::Rgba::Hex(0xf29a1f)));
    c.StrokeRoundedRect({8, 4, 284, 124}, 36, 3, art::Rgba::Hex(0xb8650a));
    art::Picture p = c.ToPicture();
    art::SetNineSlice(p, 44);
    return p;
}

TEST(ArtPaintScale, PicturesArePaintedAtTheScaleInCanvasSizeAndLookLikeTheFullOnesShrunk) {
    RegistrySettings restore;
    art::Register("test/scaled/button", Button);
    const art::PictureRef full = art::Get("test/scaled/button");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->width, 300);
    EXPECT_TRUE(art::Peek("test/scaled/button").current);

    art::SetPaintScale(0.5f);
    // Held at the old scale: a Get serves it as it is, PaintAhead paints it anew.
    EXPECT_FALSE(art::Peek("test/scaled/button").current);
    EXPECT_EQ(art::Get("test/scaled/button"), full);
    const std::string name = "test/scaled/button";
    const art::PaintJob job = art::PaintAhead({&name, 1});
    job.Wait();
    EXPECT_EQ(job.count(), 1u);
    const art::PictureRef half = art::Get("test/scaled/button");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->width, 150);
    EXPECT_EQ(half->height, 70);
    EXPECT_EQ(half->shownWidth(), 300);  // laid out as before
    EXPECT_EQ(half->shownHeight(), 140);
    EXPECT_EQ(half->borderLeft, 44);  // borders count in canvas pixels
    EXPECT_EQ(full->width, 300);      // a holder of the old one keeps it

    // Pixel for pixel the half picture is the full one averaged down: edges, shadow and
    // gradient in the same places.
    double difference = 0;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 150; ++x) {
            double mean[4] = {};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const uint32_t p = full->pixels[static_cast<size_t>(2 * y + dy) * 300 +
                                                    static_cast<size_t>(2 * x + dx)];
                    const double a = (p >> 24) / 255.0;
                    mean[3] += a / 4;
                    for (int c = 0; c < 3; ++c) mean[c] += a * ((p >> (16 - 8 * c)) & 0xff) / 4;
                }
            const uint32_t q = half->pixels[static_cast<size_t>(y) * 150 + static_cast<size_t>(x)];
            const double qa = (q >> 24) / 255.0;
            difference += std::fabs(qa - mean[3]) * 255;
            for (int c = 0; c < 3; ++c)
                difference += std::fabs(qa * ((q >> (16 - 8 * c)) & 0xff) - mean[c]);
        }
    EXPECT_LT(difference / (150.0 * 70 * 4), 2.0);  // of 255, per channel
}

TEST(ArtCache, DropsTheLeastRecentlyAskedForPastItsLimitButNeverAKeptOne) {
    RegistrySettings restore;
    std::atomic<int> painted{0};
    // 8 pictures of 4 × 256 pixels: 4 KiB each.
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) {
        names.push_back("test/cache/" + std::to_string(i));
        art::Register(names.back(), [&painted] {
            ++painted;
            return Solid(4, 256, 0xff808080u);
        });
    }
    art::SetCacheLimit(4 * 4096);
    art::Keep({&names[0], 1});
    for (const std::string& n : names) ASSERT_NE(art::Get(n), nullptr);
    EXPECT_LE(art::Cache().bytes, 4u * 4096);
    EXPECT_NE(art::Peek(names[0]).picture, nullptr);  // kept, though asked for first
    EXPECT_EQ(art::Peek(names[1]).picture, nullptr);  // the oldest went
    EXPECT_NE(art::Peek(names[7]).picture, nullptr);
    EXPECT_GE(art::Cache().drops, 4u);
    // A dropped picture is painted again when asked for.
    EXPECT_EQ(painted.load(), 8);
    EXPECT_NE(art::Get(names[1]), nullptr);
    EXPECT_EQ(painted.load(), 9);
}

TEST(ArtPaintAhead, PaintsEveryNamedPictureOnceWhileGetsWaitForIt) {
    std::atomic<int> painted{0};
    const std::vector<std::string> names =
        RegisterNumbered("test/ahead/", 24, painted, std::chrono::milliseconds(2));
    const art::PaintJob job = art::PaintAhead(names);
    EXPECT_EQ(job.count(), names.size());
    // The main thread asks for pictures while the workers paint: each comes back whole.
    for (size_t i = names.size(); i-- > 0;) EXPECT_TRUE(IsNumbered(art::Get(names[i]), i));
    job.Wait();
    EXPECT_TRUE(job.done());
    EXPECT_EQ(painted.load(), 24);  // never twice, whoever got there first
}

TEST(ArtPaintAhead, PaintsWithoutAnyGetAndSkipsWhatIsHeldUnknownOrNamedTwice) {
    std::atomic<int> painted{0};
    std::vector<std::string> names = RegisterNumbered("test/ahead/", 8, painted, {});
    ASSERT_NE(art::Get(names[0]), nullptr);
    names.push_back(names[3]);
    names.push_back("test/ahead/unknown");
    const art::PaintJob job = art::PaintAhead(names);
    EXPECT_EQ(job.count(), 7u);
    job.Wait();
    EXPECT_EQ(painted.load(), 8);  // the workers did it, no frame had to
    for (size_t i = 0; i < 8; ++i) EXPECT_TRUE(IsNumbered(art::Get(names[i]), i));
    EXPECT_EQ(painted.load(), 8);
    EXPECT_EQ(art::PaintAhead(names).count(), 0u);
}

TEST(ArtPaintAhead, ThreadsReadingWhileWorkersPaintEachGetWholePictures) {
    std::atomic<int> painted{0};
    const std::vector<std::string> names =
        RegisterNumbered("test/readers/", 32, painted, std::chrono::microseconds(200));
    for (size_t i = 0; i < names.size(); i += 4) ASSERT_NE(art::Get(names[i]), nullptr);  // warm
    std::atomic<int> wrong{0};
    const art::PaintJob job = art::PaintAhead(names);
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t)
        readers.emplace_back([&names, &wrong, t] {
            for (int round = 0; round < 20; ++round)
                for (size_t k = 0; k < names.size(); ++k) {
                    const size_t i = (k * 7 + static_cast<size_t>(t)) % names.size();
                    if (!IsNumbered(art::Get(names[i]), i)) ++wrong;
                }
        });
    for (std::thread& r : readers) r.join();
    job.Wait();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(painted.load(), 32);  // never twice, whoever got there first
}

TEST(ArtPaintAhead, CanvasesInFlightStayWithinTheMemoryLimit) {
    RegistrySettings restore;
    // Each painter holds a 512 × 512 canvas (1 MiB, four bytes a pixel) for a moment; four
    // workers could hold four at once, the limit allows two.
    art::SetCanvasMemoryLimit(size_t{2} << 20);
    art::ResetCanvasMemoryPeak();
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) {
        names.push_back("test/budget/" + std::to_string(i));
        art::Register(names.back(), [] {
            art::Canvas2D c(512, 512);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            c.FillRect({0, 0, 512, 512}, art::Rgba::Hex(0x336699));
            return c.ToPicture();
        });
    }
    art::PaintAhead(names).Wait();
    for (const std::string& n : names) EXPECT_EQ(art::Get(n)->width, 512);
    EXPECT_LE(art::CanvasMemory().peak, size_t{2} << 20);
    EXPECT_EQ(art::CanvasMemory().inUse, 0u);
}
