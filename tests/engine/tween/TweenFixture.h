// A running engine with a tween manager attached, and a fadeable component, for tween tests.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Fadeable.h"
#include "engine/tween/Builders.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

inline constexpr float kFrame = 1.0f / 60.0f;

class Faded : public engine::Component, public engine::Fadeable {
public:
    float alpha() const override { return alpha_; }
    void setAlpha(float a) override { alpha_ = a; }

private:
    float alpha_ = 1;
};

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { tweens.Attach(engine); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    engine::Transform& Make(const char* name) { return engine.CreateObject(name).transform(); }

    engine::Engine engine;
    engine::Tweens tweens;  // destroyed first, while the engine it is attached to still runs
};

// Vectors equal to a tolerance that absorbs float rounding, not a wrong frame.
inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected,
                       float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
