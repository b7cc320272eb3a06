#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

TEST(Random, IntegerRangeExcludesTheTopAndAEmptyRangeGivesItsStart) {
    Rng rng(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(rng.Range(3, 7));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(0, 1), 0);
    EXPECT_EQ(rng.Range(-3, -2), -3);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Rng rng(11);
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
    for (int i = 0; i < 1000; ++i) ASSERT_LE(glm::length(a.insideUnitSphere()), 1.0f + 1e-6f);
}
