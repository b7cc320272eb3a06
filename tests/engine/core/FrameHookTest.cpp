// Frame hooks: a hook runs in its phase until its handle dies, and a handle that outlives its
// engine is inert.
#include "engine/core/Engine.h"
#include "engine/core/FrameHook.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

TEST(FrameHook, RunsUntilItsHandleDiesAndAMovedHandleKeepsIt) {
    Engine engine;
    int runs = 0;
    {
        FrameHook moved;
        {
            FrameHook hook = engine.Hook(FramePhase::Tweens, [&] { ++runs; });
            engine.Frame(kFrame);
            moved = std::move(hook);
        }
        engine.Frame(kFrame);
        EXPECT_EQ(runs, 2);
        EXPECT_TRUE(moved.attached());
    }
    engine.Frame(kFrame);
    EXPECT_EQ(runs, 2);
}

TEST(FrameHook, AHookRemovedByAnEarlierOneOfItsPhaseDoesNotRunThatFrame) {
    Engine engine;
    int late = 0;
    FrameHook second;
    FrameHook first = engine.Hook(FramePhase::Input, [&] { second.Reset(); });
    second = engine.Hook(FramePhase::Input, [&] { ++late; });
    engine.Frame(kFrame);
    EXPECT_EQ(late, 0);
    EXPECT_FALSE(second.attached());
}

TEST(FrameHook, AHandleThatOutlivesItsEngineIsInert) {
    std::optional<Engine> engine(std::in_place);
    FrameHook hook = engine->Hook(FramePhase::FrameEnd, [] {});
    EXPECT_TRUE(hook.attached());
    engine.reset();
    EXPECT_FALSE(hook.attached());
    hook.Reset();  // and again when it dies: nothing to reach, nothing touched
}
