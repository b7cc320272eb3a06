/*
 * Checks the seeded generator in two ways: by properties, such as ranges and points within the
 * unit sphere, and by exact numbers for a fixed seed. The last test reaches the same sequence
 * through the static Random calls, which draw from the generator of the live Engine. Each number
 * depends on the draws before it, so adding or reordering a draw changes the expected values after
 * it.
 */
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace engine;

TEST(Random, IntegerRangeExcludesTheTopAndAEmptyRangeGivesItsStart) {
    Rng rng(7);
    std::set<int> seen;
    // The seed is fixed, so the run repeats exactly; 2000 draws over four values leave no real
    // chance of missing one.
    for (int i = 0; i < 2000; ++i) seen.insert(rng.Range(3, 7));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(0, 1), 0);
    EXPECT_EQ(rng.Range(-3, -2), -3);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Rng rng(11);
    // The bounds start at the wrong ends so that the first draws replace them. The two value()
    // calls below are separate draws.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = rng.Range(20.0f, 50.0f);
        ASSERT_GE(v, 20.0f);
        ASSERT_LE(v, 50.0f);
        lo = std::min(lo, rng.value());
        hi = std::max(hi, rng.value());
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(Random, SameSeedSameSequenceAndPointsInsideTheSphere) {
    Rng a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next());
    // The small allowance covers rounding in the computed length.
    for (int i = 0; i < 1000; ++i) ASSERT_LE(glm::length(a.insideUnitSphere()), 1.0f + 1e-6f);
}

// A seed gives these numbers on every machine and build: a change to the generator or to the
// mapping of its bits would silently change every seeded run (bots, spawns, the driver's
// repeatable runs).
TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
    Rng rng(12345);
    EXPECT_EQ(rng.Next(), 0xbe6a36374160d49bull);
    EXPECT_EQ(rng.Next(), 0x214aaa0637a688c6ull);

    // Seeding again restarts the sequence, so the two draws above don't shift the numbers below.
    rng.Seed(12345);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(rng.Range(0, 10));
    for (int i = 0; i < 4; ++i) ints.push_back(rng.Range(-50, 50));
    EXPECT_EQ(ints, (std::vector<int>{7, 1, 9, 0, 5, 0, 1, 2, -12, 41, 28, 3}));
    std::vector<float> floats;
    for (int i = 0; i < 4; ++i) floats.push_back(rng.Range(20.0f, 50.0f));
    for (int i = 0; i < 3; ++i) floats.push_back(rng.value());
    EXPECT_EQ(floats, (std::vector<float>{45.1862183f, 48.2476768f, 24.078598f, 45.9311447f,
                                          0.457989007f, 0.858551443f, 0.540324688f}));
}

TEST(Random, TheEnginesGeneratorIsSeededByItsConfiguredSeed) {
    EngineConfig config;
    config.seed = 12345;
    Engine engine(config);
    std::vector<int> ints;
    for (int i = 0; i < 4; ++i) ints.push_back(Random::Range(0, 10));
    EXPECT_EQ(ints, (std::vector<int>{7, 1, 9, 0}));
    // This is the fifth draw after seeding; the test above took its fifth from 0 to 9 and also got
    // 5, here the range is -50 to 49.
    EXPECT_EQ(Random::Range(-50, 50), 5);
}
