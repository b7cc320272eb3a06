// The art registry: painting on first use and once, unknown names, replacement.
#include "engine/art/Art.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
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
bool IsNumbered(const art::Picture* p, size_t i) {
    return p && p->width == static_cast<int>(i) + 1 && p->pixels.size() == (i + 1) * 3 &&
           p->pixels.back() == 0xff000000u + static_cast<uint32_t>(i);
}

}  // namespace

TEST(ArtRegistry, PaintsOnTheFirstGetAndOnlyOnce) {
    int painted = 0;
    art::Register("test/lazy", [&] {
        ++painted;
        return Solid(3, 2, 0xff112233);
    });
    EXPECT_TRUE(art::Has("test/lazy"));
    EXPECT_EQ(painted, 0);  // registering paints nothing
    const art::Picture* first = art::Get("test/lazy");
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
    EXPECT_EQ(LinesMentioning(log, "test/missing"), 1u);
}

TEST(ArtRegistry, ReplacingAPainterRepaintsAtTheSameAddressWithANewRevision) {
    art::Register("test/replaced", [] { return Solid(1, 1, 0xffff0000); });
    const art::Picture* before = art::Get("test/replaced");
    ASSERT_NE(before, nullptr);
    const uint32_t revision = before->revision;
    art::Register("test/replaced", [] { return Solid(2, 2, 0xff0000ff); });
    const art::Picture* after = art::Get("test/replaced");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after, before);  // a backend may keep the pointer
    EXPECT_GT(after->revision, revision);
    EXPECT_EQ(after->width, 2);
    EXPECT_EQ(after->pixels[3], 0xff0000ffu);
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

TEST(ArtPrewarm, PaintsEveryFreshPictureOnceWhileGetsWaitForIt) {
    std::atomic<int> painted{0};
    constexpr int kCount = 24;
    for (int i = 0; i < kCount; ++i) {
        std::string name = "test/prewarm/";
        name += std::to_string(i);
        art::Register(name, [&painted, i] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++painted;
            return Solid(4 + i, 4, 0xff000000u + static_cast<uint32_t>(i));
        });
    }
    {
        art::Prewarm prewarm(3);
        // The main thread asks for pictures while the workers paint: each comes back whole.
        for (int i = kCount - 1; i >= 0; --i) {
            std::string name = "test/prewarm/";
            name += std::to_string(i);
            const art::Picture* p = art::Get(name);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->width, 4 + i);
        }
        prewarm.Wait();
        EXPECT_TRUE(prewarm.done());
    }
    EXPECT_EQ(painted.load(), kCount);  // never twice, whoever got there first
}

TEST(ArtPrewarm, LeavesAPaintedPictureAndAReplacementToTheMainThread) {
    int firstPaints = 0;
    art::Register("test/prewarm/kept", [&] {
        ++firstPaints;
        return Solid(2, 2, 0xff0000ffu);
    });
    const art::Picture* kept = art::Get("test/prewarm/kept");
    ASSERT_NE(kept, nullptr);
    const uint32_t revision = kept->revision;
    // Replaced after being drawn: the backend may hold the old pixels, so no worker repaints it.
    art::Register("test/prewarm/kept", [] { return Solid(5, 5, 0xff00ff00u); });
    { art::Prewarm(2).Wait(); }
    EXPECT_EQ(kept->revision, revision);
    EXPECT_EQ(art::Get("test/prewarm/kept")->width, 5);  // repainted on demand, same address
    EXPECT_EQ(art::Get("test/prewarm/kept"), kept);
    EXPECT_EQ(firstPaints, 1);
}

TEST(ArtPrewarm, PaintsAheadWithoutAnyGet) {
    std::atomic<int> painted{0};
    const std::vector<std::string> names = RegisterNumbered("test/ahead/", 8, painted, {});
    { art::Prewarm(2).Wait(); }
    EXPECT_EQ(painted.load(), 8);  // the workers did it, no frame had to
    for (size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(IsNumbered(art::Get(names[i]), i));
    EXPECT_EQ(painted.load(), 8);
}

TEST(ArtPrewarm, ThreadsReadingWhileWorkersPaintEachGetWholePictures) {
    std::atomic<int> painted{0};
    const std::vector<std::string> names =
        RegisterNumbered("test/readers/", 32, painted, std::chrono::microseconds(200));
    for (size_t i = 0; i < names.size(); i += 4) ASSERT_NE(art::Get(names[i]), nullptr);  // warm
    std::atomic<int> wrong{0};
    {
        art::Prewarm prewarm(2);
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
    }
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(painted.load(), 32);  // never twice, whoever got there first
}
