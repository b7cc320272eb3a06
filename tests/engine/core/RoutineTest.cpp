#include "Recorder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Runner : Component {
    std::vector<std::string> trace;
    Routine Waits(float seconds) {
        trace.push_back("begin");
        co_await WaitSeconds{seconds};
        trace.push_back("scaled");
    }
    Routine RealWait(float seconds) {
        co_await WaitRealSeconds{seconds};
        trace.push_back("real");
    }
    Routine Frames() {
        co_await NextFrame{};
        trace.push_back("frame " + std::to_string(Time::frameCount()));
        co_await EndOfFrame{};
        trace.push_back("eof " + std::to_string(Time::frameCount()));
    }
    Routine Child() {
        co_await WaitSeconds{0.1f};
        trace.push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        trace.push_back("parent resumed");
    }
    Routine Forever() {
        while (true) {
            co_await NextFrame{};
            trace.push_back("tick");
        }
    }
};

void RunSeconds(Engine& e, float s) {
    for (int i = 0, n = static_cast<int>(s * 60.0f + 0.5f); i < n; ++i) e.Frame(kFrame);
}

}  // namespace

TEST(Routine, RunsUpToItsFirstWaitAtOnceThenResumesAfterScaledTime) {
    Engine engine;
    auto& r = engine.CreateObject("o").AddComponent<Runner>();
    r.StartRoutine(r.Waits(0.5f));
    EXPECT_EQ(r.trace, (std::vector<std::string>{"begin"}));
    RunSeconds(engine, 0.4f);
    EXPECT_EQ(r.trace.size(), 1u);
    RunSeconds(engine, 0.2f);
    EXPECT_EQ(r.trace.back(), "scaled");
}

TEST(Routine, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsDoNot) {
    Engine engine;
    auto& r = engine.CreateObject("o").AddComponent<Runner>();
    engine.time().timeScale = 0;
    r.StartRoutine(r.Waits(0.2f));
    r.StartRoutine(r.RealWait(0.2f));
    RunSeconds(engine, 1.0f);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"begin", "real"}));
    engine.time().timeScale = 1;
    RunSeconds(engine, 0.3f);
    EXPECT_EQ(r.trace.back(), "scaled");
}

TEST(Routine, NextFrameAndEndOfFrameResumeInTheirFrames) {
    Engine engine;
    auto& r = engine.CreateObject("o").AddComponent<Runner>();
    engine.Frame(kFrame);  // frame 1
    r.StartRoutine(r.Frames());
    engine.Frame(kFrame);  // frame 2
    EXPECT_EQ(r.trace, (std::vector<std::string>{"frame 2", "eof 2"}));
}

TEST(Routine, AwaitingAnotherRoutineResumesWhenItEnds) {
    Engine engine;
    auto& r = engine.CreateObject("o").AddComponent<Runner>();
    r.StartRoutine(r.Parent());
    RunSeconds(engine, 0.2f);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"child done", "parent resumed"}));
}

TEST(Routine, StopsWhenItsObjectOrAParentIsDeactivatedButNotWhenDisabled) {
    Engine engine;
    GameObject& parent = engine.CreateObject("spawner");
    auto& r = parent.CreateChild("child").AddComponent<Runner>();
    r.StartRoutine(r.Forever());
    engine.Frame(kFrame);
    r.setEnabled(false);
    engine.Frame(kFrame);
    EXPECT_EQ(r.trace.size(), 2u);  // disabling leaves it running
    parent.SetActive(false);
    parent.SetActive(true);
    engine.Frame(kFrame);
    EXPECT_EQ(r.trace.size(), 2u);
    EXPECT_EQ(engine.scheduler().liveCount(), 0u);
}

TEST(Routine, CannotStartOnAnInactiveObject) {
    Engine engine;
    GameObject& o = engine.CreateObject("o");
    auto& r = o.AddComponent<Runner>();
    o.SetActive(false);
    EXPECT_FALSE(r.StartRoutine(r.Forever()));
}

TEST(Routine, StopByHandleAndStopAll) {
    Engine engine;
    auto& r = engine.CreateObject("o").AddComponent<Runner>();
    RoutineHandle a = r.StartRoutine(r.Forever());
    r.StartRoutine(r.Forever());
    r.StopRoutine(a);
    engine.Frame(kFrame);
    EXPECT_EQ(r.trace.size(), 1u);
    r.StopAllRoutines();
    engine.Frame(kFrame);
    EXPECT_EQ(r.trace.size(), 1u);
}

TEST(Routine, ARoutineThatDestroysItsOwnObjectEndsCleanly) {
    Engine engine;
    struct SelfDestruct : Component {
        Routine Go() {
            co_await NextFrame{};
            DestroyImmediate(gameObject());
        }
    };
    auto& s = engine.CreateObject("o").AddComponent<SelfDestruct>();
    s.StartRoutine(s.Go());
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_EQ(engine.Find("o"), nullptr);
    EXPECT_EQ(engine.scheduler().liveCount(), 0u);
}

TEST(Routine, InvokeRepeatingScheduledTwiceRunsTwice) {
    Engine engine;
    auto& r = engine.CreateObject("o").AddComponent<Runner>();
    int calls = 0;
    r.InvokeRepeating([&] { ++calls; }, 2.0f, 0.5f);
    r.InvokeRepeating([&] { ++calls; }, 2.0f, 0.5f);
    RunSeconds(engine, 1.9f);
    EXPECT_EQ(calls, 0);
    RunSeconds(engine, 1.05f);  // t = 2.95: fires at 2.0 and 2.5 twice each
    EXPECT_EQ(calls, 4);
    r.CancelInvoke();
    RunSeconds(engine, 1.0f);
    EXPECT_EQ(calls, 4);
}
