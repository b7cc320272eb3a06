/*
 * Checks the math helpers and AnimationCurve against values that can be worked out by hand.
 * Rotations are mostly judged by where they send a vector, or by a dot product, since equal
 * rotations can have different components. The damping test rebuilds the expected step from the
 * formula itself and then runs it to rest.
 */
#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

#include <gtest/gtest.h>

using namespace engine;

static void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, EulerAppliesZThenXThenY) {
    // z 90 takes +x to +y; then x 90 takes +y to +z; then y 90 takes +z to +x.
    ExpectNear(math::Euler(90, 90, 90) * Vector3(1, 0, 0), {1, 0, 0});
    // The combined case above ends where it began, so a rotation that did nothing would pass it
    // too; turning about one axis at a time pins down each sign.
    ExpectNear(math::Euler(0, 0, 90) * Vector3(1, 0, 0), {0, 1, 0});
    ExpectNear(math::Euler(0, 90, 0) * Vector3(0, 0, 1), {1, 0, 0});
}

TEST(Math, EulerAnglesRoundTrip) {
    for (Vector3 e :
         {Vector3(10, 20, 30), Vector3(0, 90, -90), Vector3(-45, 170, 5), Vector3(80, 0, 0)}) {
        Quaternion q = math::Euler(e);
        Quaternion back = math::Euler(math::EulerAngles(q));
        // q and -q are the same rotation, hence the absolute value; the angles may also come back
        // as another triple for the same turn.
        EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-4) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(Math, LookRotationHandlesZeroAndParallelToUp) {
    EXPECT_EQ(math::LookRotation({0, 0, 0}), Quaternion(1, 0, 0, 0));
    // Straight down is parallel to up, which leaves the roll undetermined, so just the forward
    // axis is checked.
    Quaternion down = math::LookRotation({0, -1, 0});
    ExpectNear(down * Vector3(0, 0, 1), {0, -1, 0});
    Quaternion right = math::LookRotation({1, 0, 0});
    ExpectNear(right * Vector3(0, 0, 1), {1, 0, 0});
    ExpectNear(right * Vector3(0, 1, 0), {0, 1, 0});
}

TEST(Math, LerpClampsItsFactorMoveTowardsSnaps) {
    EXPECT_EQ(math::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(math::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(math::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    EXPECT_EQ(math::MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);
    // The target is 5 away and the step is 10, so the result stops at the target.
    ExpectNear(math::MoveTowards(Vector3(0), Vector3(3, 4, 0), 10), {3, 4, 0});
}

TEST(Math, RoundsHalvesToEven) {
    EXPECT_EQ(math::RoundToInt(0.5f), 0);
    EXPECT_EQ(math::RoundToInt(1.5f), 2);
    EXPECT_EQ(math::RoundToInt(2.5f), 2);
    EXPECT_EQ(math::RoundToInt(-2.5f), -2);
}

TEST(Math, SmoothDampFollowsTheCriticallyDampedFormula) {
    Vector3 v(0);
    Vector3 out = math::SmoothDamp({0, 0, 0}, {10, 0, 0}, v, 0.5f, 0.1f);
    // omega is 2 / 0.5 = 4 and x is omega * 0.1 = 0.4; k comes to about 0.670, which puts out.x
    // near 0.616 and v.x near 10.7.
    float omega = 4, x = 0.4f, k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = -10, temp = omega * change * 0.1f;
    EXPECT_NEAR(out.x, 10 + (change + temp) * k, 1e-4);
    EXPECT_NEAR(v.x, (0 - omega * temp) * k, 1e-4);
    // v carries the speed from one call to the next, so the same variable has to be passed each
    // time.
    for (int i = 0; i < 200; ++i) out = math::SmoothDamp(out, {10, 0, 0}, v, 0.5f, 0.1f);
    EXPECT_NEAR(out.x, 10, 1e-3);  // never overshoots
}

TEST(Math, CurveEvaluatesHermiteSegmentsAndClamps) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_NEAR(c.Evaluate(0.5f), 1.0f, 1e-5);
    EXPECT_EQ(c.Evaluate(-1), 0);
    EXPECT_EQ(c.Evaluate(3), 2);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5);
    // A Hermite segment with flat ends gives 3 * 0.01 - 2 * 0.001 = 0.028 here, well below the
    // straight line.
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
}
