/*
 * Checks easing curves directly through EaseValue, then through running tweens. The direct tests
 * cover the ends, clamping, sampled values and overshoot. The fixture tests build a move, step the
 * engine by whole frames and read the position, which shows the ease a tween gets by default and
 * that a curve can replace it.
 */
#include "engine/tween/Ease.h"

#include "TweenFixture.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClampsTime) {
    // Walks the enum by number, so it covers just the eases from Linear to OutElastic; one
    // declared after OutElastic needs a new upper bound here.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::OutElastic); ++e) {
        Ease ease = static_cast<Ease>(e);
        SCOPED_TRACE(e);
        EXPECT_FLOAT_EQ(EaseValue(ease, 0), 0);
        EXPECT_FLOAT_EQ(EaseValue(ease, 1), 1);
        EXPECT_FLOAT_EQ(EaseValue(ease, -0.5f), 0);
        EXPECT_FLOAT_EQ(EaseValue(ease, 1.5f), 1);
    }
}

TEST(Ease, KnownValuesInBetween) {
    struct Case {
        Ease ease;
        float t, value;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.75f, 0.97265625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InSine, 0.5f, 0.29289322f},
    };
    // The rows can be checked against each other: InBounce at 0.5 is 1 minus OutBounce at 0.5, or
    // 1 - 0.765625 = 0.234375.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-6f);
    }
}

TEST(Ease, BackAndElasticOvershootTheEnd) {
    EXPECT_GT(EaseValue(Ease::OutBack, 0.6f), 1.0f);
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);
}

TEST_F(TweenTest, OutQuadIsTheDefaultEase) {
    Transform& t = Make("box");
    DOMoveX(t, 10, 1.0f);
    // Half the second has passed: 1 - 0.5 * 0.5 = 0.75 of the way to 10.
    Frames(30);
    EXPECT_NEAR(t.position().x, 7.5f, 1e-3f);
}

TEST_F(TweenTest, AnEaseCanBeACurveOverNormalisedTime) {
    Transform& t = Make("box");
    // Out and back: the curve is 1 halfway and 0 at both ends.
    AnimationCurve hump({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    DOMoveX(t, 4, 1.0f).SetEase(hump);
    Frames(30);
    EXPECT_NEAR(t.position().x, 4, 1e-3f);
    // The curve's last value is 0, so the tween ends back at its start and not at 4.
    Frames(30);
    EXPECT_NEAR(t.position().x, 0, 1e-3f);
}
