// The text cache's budget: the least recently used run goes first.
#include "engine/sdl/draw/TextCache.h"

#include <gtest/gtest.h>

using namespace engine::draw;

TEST(TextCache, OverItsBudgetTheLeastRecentlyUsedRunGoes) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    auto fonts = std::make_shared<FontLibrary>();
    ASSERT_TRUE(fonts->ok());
    TextCache cache(renderer.get(), fonts, 2);

    EXPECT_NE(cache.Get("a", 20).texture, nullptr);
    cache.Get("b", 20);
    cache.Get("a", 20);  // a is now the more recent
    cache.Get("c", 20);  // b goes
    EXPECT_EQ(cache.stats().evictions, 1u);
    EXPECT_EQ(cache.stats().entries, 2u);
    const uint64_t misses = cache.stats().misses;
    cache.Get("a", 20);
    cache.Get("c", 20);
    EXPECT_EQ(cache.stats().misses, misses) << "a and c stayed";
    cache.Get("b", 20);
    EXPECT_EQ(cache.stats().misses, misses + 1);
    cache.Get("a", 21);
    EXPECT_EQ(cache.stats().misses, misses + 2) << "another size is another run";
    EXPECT_EQ(cache.Get("", 20).texture, nullptr);
}
