// The text cache's budget: the least recently used run goes first.
#include "engine/sdl/draw/TextCache.h"

#include <gtest/gtest.h>

using namespace engine::draw;

// Takes one cache limited to two entries through hits, misses and a single eviction, judging each
// lookup by how the counters move. The order of the lookups matters, since each check relies on
// which runs the earlier ones left behind.
TEST(TextCache, OverItsBudgetTheLeastRecentlyUsedRunGoes) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    auto fonts = std::make_shared<FontLibrary>();
    ASSERT_TRUE(fonts->ok());
    TextCache cache(renderer.get(), fonts, 2);
    const SDL_Color ink{0, 0, 0, 255};

    EXPECT_NE(cache.Get("a", 20, ink).texture, nullptr);
    cache.Get("b", 20, ink);
    cache.Get("a", 20, ink);  // a is now the more recent
    cache.Get("c", 20, ink);  // b goes
    EXPECT_EQ(cache.stats().evictions, 1u);
    EXPECT_EQ(cache.stats().entries, 2u);
    const uint64_t misses = cache.stats().misses;
    cache.Get("a", 20, ink);
    cache.Get("c", 20, ink);
    EXPECT_EQ(cache.stats().misses, misses) << "a and c stayed";
    // b has to wait until a and c are checked: bringing it back goes over the budget of two again
    // and pushes out a, by then the older.
    cache.Get("b", 20, ink);
    EXPECT_EQ(cache.stats().misses, misses + 1);
    cache.Get("a", 21, ink);
    EXPECT_EQ(cache.stats().misses, misses + 2) << "another size is another run";
    cache.Get("a", 21, SDL_Color{255, 0, 0, 255});
    EXPECT_EQ(cache.stats().misses, misses + 3) << "and so is another colour";
    EXPECT_EQ(cache.Get("", 20, ink).texture, nullptr);
}
