/*
 * Tests coroutine routines that components start and the engine's scheduler resumes while frames
 * run. A routine writes to a trace when it goes on, and each test compares that trace, or the
 * scheduler's live count, with what the waits should give. Time moves just through Frame, so a
 * deadline falls on a known frame number. The first half covers single waits and stopping; the
 * second half covers order between routines, time scale and reuse of ended routines' places.
 */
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
    // The child is awaited directly and not passed to StartRoutine; the parent goes on once the
    // child's body has ended.
    Routine Parent() {
        co_await Child();
        trace.push_back("parent resumed");
    }
    // Has no end of its own, so a test can use it to show that something outside stopped it.
    Routine Forever() {
        while (true) {
            co_await NextFrame{};
            trace.push_back("tick");
        }
    }
};

// Rounds to the nearest whole frame: 0.4 s gives 24 frames even if the product comes out slightly
// below 24.
void RunSeconds(Engine& e, float s) {
    for (int i = 0, n = static_cast<int>(s * 60.0f + 0.5f); i < n; ++i) e.Frame(kFrame);
}

}  // namespace

TEST(Routine, RunsUpToItsFirstWaitAtOnceThenResumesAfterScaledTime) {
    Engine engine;
    auto& r = engine.CreateObject("o").AddComponent<Runner>();
    r.StartRoutine(r.Waits(0.5f));
    // No frame has run yet, so "begin" can only come from StartRoutine itself.
    EXPECT_EQ(r.trace, (std::vector<std::string>{"begin"}));
    // 24 frames reach 0.4 s, short of the 0.5 s deadline; the 12 after them reach 0.6 s.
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
    // Sixty frames passed on the real clock while the scaled one stood still, so one wait is over
    // and the other has not moved.
    EXPECT_EQ(r.trace, (std::vector<std::string>{"begin", "real"}));
    engine.time().timeScale = 1;
    RunSeconds(engine, 0.3f);
    EXPECT_EQ(r.trace.back(), "scaled");
}

TEST(Routine, NextFrameAndEndOfFrameResumeInTheirFrames) {
    Engine engine;
    auto& r = engine.CreateObject("o").AddComponent<Runner>();
    engine.Frame(kFrame);  // frame 1
    // Started between frames 1 and 2: NextFrame ends in frame 2, and EndOfFrame, awaited from
    // there, still ends in that same frame.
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
    // Deactivating the parent ends the child's routine for good; activating it again does not
    // bring it back, as the unchanged trace and the live count of zero show.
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
    // Two identical routines run on one component, so the single tick that follows shows that the
    // handle stopped its own and left the other.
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
            // This runs inside the coroutine whose owner it destroys, so the coroutine's state has
            // to last until the body returns. Nothing after it touches the component.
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
    // A second schedule with the same delay and period adds to the first and does not replace it;
    // CancelInvoke later drops both.
    r.InvokeRepeating([&] { ++calls; }, 2.0f, 0.5f);
    RunSeconds(engine, 1.9f);
    EXPECT_EQ(calls, 0);
    RunSeconds(engine, 1.05f);  // t = 2.95: fires at 2.0 and 2.5 twice each
    EXPECT_EQ(calls, 4);
    r.CancelInvoke();
    RunSeconds(engine, 1.0f);
    EXPECT_EQ(calls, 4);
}

namespace {

// Writes "<label> <frame>" each time one of its routines goes on.
struct Tracer : Component {
    // A pointer, so that several tracers can write to one trace. Tests declare the trace before
    // the Engine, which keeps it alive for as long as routines may write to it.
    std::vector<std::string>* trace = nullptr;
    void Note(const std::string& label) {
        trace->push_back(label + " " + std::to_string(Time::frameCount()));
    }
    // The label is taken by value because a coroutine copies its parameters into its own state; a
    // reference to the caller's temporary would dangle after the first wait.
    Routine Scaled(std::string label, float seconds) {
        co_await WaitSeconds{seconds};
        Note(label);
    }
    Routine Real(std::string label, float seconds) {
        co_await WaitRealSeconds{seconds};
        Note(label);
    }
    Routine Until(std::string label, const bool* flag) {
        // The pointer is captured, so each look reads the flag's current value; the flag has to
        // outlive the wait.
        co_await WaitUntil{[flag] { return *flag; }};
        Note(label);
    }
    Routine Raise(std::string label, float seconds, bool* flag) {
        co_await WaitSeconds{seconds};
        *flag = true;
        Note(label);
    }
    Routine Loop(std::string label, float period) {
        while (true) {
            co_await WaitSeconds{period};
            Note(label);
        }
    }
};

}  // namespace

// Frames of 1/60 s: the scaled clock reads 0.0167, 0.0333, 0.05, 0.0667 at frames 1 to 4.
TEST(Routine, DeadlinesDecideTheFrameAndStartOrderTheOrderWithinIt) {
    std::vector<std::string> trace;
    Engine engine;
    auto& t = engine.CreateObject("o").AddComponent<Tracer>();
    t.trace = &trace;
    bool raised = false;
    t.StartRoutine(t.Until("early watcher", &raised));  // looks before the raiser goes on
    t.StartRoutine(t.Scaled("late deadline", 0.06f));
    t.StartRoutine(t.Scaled("frame-3 started first", 0.045f));
    t.StartRoutine(t.Raise("raiser", 0.045f, &raised));
    // Its deadline of 0.035 lies past frame 2 at 0.0333, so it falls due in frame 3 together with
    // the 0.045 ones. It still goes on after them, because it was started later.
    t.StartRoutine(t.Scaled("frame-3 earlier deadline", 0.035f));
    t.StartRoutine(t.Real("real", 0.04f));
    t.StartRoutine(t.Until("late watcher", &raised));  // looks after the raiser went on
    t.StartRoutine(t.Scaled("first", 0.01f));
    for (int i = 0; i < 5; ++i) engine.Frame(kFrame);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"first 1", "frame-3 started first 3", "raiser 3",
                                        "frame-3 earlier deadline 3", "real 3", "late watcher 3",
                                        "early watcher 4", "late deadline 4"}));
}

TEST(Routine, AtTimeScaleZeroRealWaitsKeepTheirDeadlinesAndScaledOnesWait) {
    std::vector<std::string> trace;
    Engine engine;
    auto& t = engine.CreateObject("o").AddComponent<Tracer>();
    t.trace = &trace;
    engine.Frame(kFrame);  // frame 1
    engine.time().timeScale = 0;
    t.StartRoutine(t.Scaled("scaled", 0.09f));
    t.StartRoutine(t.Real("real", 0.09f));  // due at real 0.1067: frame 7
    // A zero wait is already due, so it ends in the next frame even though the scaled clock stands
    // still.
    t.StartRoutine(t.Scaled("scaled zero", 0));
    for (int i = 0; i < 30; ++i) engine.Frame(kFrame);  // frames 2 to 31
    EXPECT_EQ(trace, (std::vector<std::string>{"scaled zero 2", "real 7"}));
    engine.time().timeScale = 0.5f;  // 1/120 scaled s a frame: 0.09 s is 11 frames
    for (int i = 0; i < 12; ++i) engine.Frame(kFrame);  // frames 32 to 43
    // 0.09 s at 1/120 s a frame is 10.8 frames, so the eleventh after frame 31 ends the wait; one
    // more frame runs to show that nothing follows.
    EXPECT_EQ(trace.back(), "scaled 42");
}

TEST(Routine, StopAllStopsTheOwnersRoutinesOnlyAndFreesThem) {
    std::vector<std::string> trace;
    Engine engine;
    auto& a = engine.CreateObject("a").AddComponent<Tracer>();
    auto& b = engine.CreateObject("b").AddComponent<Tracer>();
    a.trace = b.trace = &trace;
    // Stays false, so the routines waiting on it can leave the scheduler only by being stopped.
    bool never = false;
    for (Tracer* t : {&a, &b}) {
        const std::string who = t->name();
        // The four routines cover a short scaled wait, a real one, a condition and a scaled
        // deadline far off, so stopping has to reach a waiting routine of each kind.
        t->StartRoutine(t->Loop(who + " loop", 0.01f));
        t->StartRoutine(t->Real(who + " real", 0.01f));
        t->StartRoutine(t->Until(who + " until", &never));
        t->StartRoutine(t->Loop(who + " slow", 100.0f));
    }
    EXPECT_EQ(engine.scheduler().liveCount(), 8u);
    a.StopAllRoutines();
    // Checked before any frame runs: the stopped routines are freed by the call itself.
    EXPECT_EQ(engine.scheduler().liveCount(), 4u);
    engine.Frame(kFrame);
    EXPECT_EQ(trace, (std::vector<std::string>{"b loop 1", "b real 1"}));
    // A routine started again on the stopped owner runs; stopping b by destroying the
    // component leaves a's new one alone.
    a.StartRoutine(a.Loop("a again", 0.01f));
    // By now b's real wait has ended, while its two loops and its condition are still live; all
    // three go with the component and a's new loop remains.
    engine.DestroyImmediate(b);
    EXPECT_EQ(engine.scheduler().liveCount(), 1u);
    trace.clear();
    engine.Frame(kFrame);
    EXPECT_EQ(trace, (std::vector<std::string>{"a again 2"}));
}

TEST(Routine, ARoutineThatStopsItsOwnersRoutinesEndsAtItsNextWait) {
    std::vector<std::string> trace;
    Engine engine;
    struct StopsAll : Tracer {
        Routine Go() {
            co_await NextFrame{};
            Note("stopping");
            // The calling routine belongs to the same owner, so it is stopped as well, but a
            // running body can't be cut off midway: it goes on to its next co_await and is never
            // resumed from there.
            StopAllRoutines();
            Note("goes on to its wait");
            co_await NextFrame{};
            Note("never");
        }
    };
    auto& s = engine.CreateObject("o").AddComponent<StopsAll>();
    s.trace = &trace;
    s.StartRoutine(s.Go());
    // Its 0.001 s deadline also falls in frame 1, but it was started after Go, which stops it
    // before its turn comes; hence no "sibling" line.
    s.StartRoutine(s.Loop("sibling", 0.001f));
    for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
    EXPECT_EQ(trace, (std::vector<std::string>{"stopping 1", "goes on to its wait 1"}));
    EXPECT_EQ(engine.scheduler().liveCount(), 0u);
}

TEST(Routine, AWaitNeverEndsInTheFrameItBegan) {
    std::vector<std::string> trace;
    Engine engine;
    struct StartsInUpdate : Tracer {
        void Update() override {
            // Starts the waits in frame 1 alone, so the later frame can end them without new ones
            // being added.
            if (Time::frameCount() != 1) return;
            // Both waits are due the moment they begin, inside frame 1's Update, yet they must
            // hold until frame 2.
            StartRoutine(Scaled("scaled zero", 0));
            StartRoutine(Real("real zero", 0));
        }
    };
    auto& t = engine.CreateObject("o").AddComponent<StartsInUpdate>();
    t.trace = &trace;
    engine.Frame(kFrame);
    EXPECT_EQ(trace, std::vector<std::string>{});
    engine.Frame(kFrame);
    EXPECT_EQ(trace, (std::vector<std::string>{"scaled zero 2", "real zero 2"}));
}

TEST(Routine, AHandleOfAnEndedRoutineNeverReachesTheOneStartedInItsPlace) {
    Engine engine;
    auto& r = engine.CreateObject("runner").AddComponent<Runner>();
    RoutineHandle old = r.StartRoutine(r.Waits(0.05f));
    // 12 frames are well past the 0.05 s wait, so the routine has ended by itself and its handle
    // is stale.
    RunSeconds(engine, 0.2f);
    ASSERT_FALSE(r.IsRunning(old));
    RoutineHandle next = r.StartRoutine(r.Forever());  // takes the ended routine's place
    EXPECT_NE(next, old);
    // Stopping through the stale handle must do nothing, even though the new routine sits in the
    // old one's place.
    r.StopRoutine(old);
    EXPECT_TRUE(r.IsRunning(next));
    EXPECT_FALSE(r.IsRunning(old));
    // A handle whose id was never given out reads as not running.
    EXPECT_FALSE(r.IsRunning(RoutineHandle{next.id + 1}));
}
