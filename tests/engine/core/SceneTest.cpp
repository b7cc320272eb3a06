/*
 * Drives a real Engine through scene loads and checks what survives, what is replaced and when
 * each part takes effect. A scene is a registered name with a builder that fills it; LoadSceneNow
 * switches at once, while LoadScene only asks, and the switch happens at the end of the next
 * Frame. Recorder components write their hooks to a HookLog, which the tests read back. The later
 * tests follow state tied to a scene: who is told of a move to the persistent scene, the time
 * since the load and the fixed physics step.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

TEST(Scenes, LoadIsDeferredToTheEndOfTheFrameAndReplacesSceneObjects) {
    HookLog log;  // outlives the engine, which still calls hooks when it shuts down
    Engine engine;
    engine.RegisterScene("A", [&](Scene& s) { s.Create("inA").AddComponent<Recorder>(log, "a"); });
    engine.RegisterScene("B", [&](Scene& s) { s.Create("inB"); });
    ASSERT_TRUE(engine.LoadSceneNow("A"));
    struct LoadsB : Component {
        bool after = false;
        void Update() override {
            LoadScene("B");
            after = true;  // code after the call still runs
        }
    };
    // The loader belongs to scene A, so the frame below destroys it along with "inA"; this
    // reference must not be read after that.
    auto& loader = engine.Find("inA")->AddComponent<LoadsB>();
    engine.Frame(kFrame);
    EXPECT_TRUE(log.Has("a.OnDestroy"));
    EXPECT_EQ(engine.activeSceneName(), "B");
    EXPECT_NE(engine.Find("inB"), nullptr);
    EXPECT_EQ(engine.Find("inA"), nullptr);
    (void)loader;
}

// The builder sets speed on the reference AddComponent returns, so Awake has to wait until the
// builder has done that. The -1 start tells an Awake that never ran from one that ran too early
// and saw 0.
TEST(Scenes, SceneBuildersSetFieldsBeforeAwake) {
    Engine engine;
    struct Configured : Component {
        int speed = 0;
        int seenInAwake = -1;
        void Awake() override { seenInAwake = speed; }
    };
    engine.RegisterScene("S", [](Scene& s) { s.Create("m").AddComponent<Configured>().speed = 7; });
    engine.LoadSceneNow("S");
    EXPECT_EQ(engine.Find("m")->GetComponent<Configured>()->seenInAwake, 7);
}

TEST(Scenes, PersistentObjectsSurviveLoadsAndTimeScaleStays) {
    Engine engine;
    engine.RegisterScene("A", [](Scene& s) {
        GameObject& music = s.Create("BGMusic");
        // Marked while the scene is still being built, so the mark has to hold from inside a
        // builder as well as from running code.
        DontDestroyOnLoad(music);
        s.Create("local");
    });
    engine.RegisterScene("B", [](Scene&) {});
    engine.LoadSceneNow("A");
    engine.time().timeScale = 0.5f;
    engine.LoadScene("B");
    engine.Frame(kFrame);
    EXPECT_NE(engine.Find("BGMusic"), nullptr);
    EXPECT_EQ(engine.Find("local"), nullptr);
    EXPECT_EQ(engine.time().timeScale, 0.5f);
}

// Each object that changed scene is told once, parents first, after the whole tree has moved;
// one already in the persistent scene is not told again.
TEST(Scenes, ObjectsThatChangeSceneAreToldOnceParentsFirstWithTheirTreeMoved) {
    Engine engine;
    engine.RegisterScene("A", [](Scene& s) {
        GameObject& root = s.Create("Root");
        GameObject& child = s.Create("Child");
        child.transform().SetParent(&root.transform());
        s.Create("Grandchild").transform().SetParent(&child.transform());
        s.Create("Keeper");
    });
    engine.LoadSceneNow("A");
    std::vector<std::string> told;
    bool treeMoved = true;
    engine.onSceneChanged.AddListener([&](GameObject& o) {
        told.push_back(o.name());
        // The whole tree is looked up on every call, and treeMoved stays false once it has been
        // false. Telling Root before Grandchild had moved would therefore fail the test even
        // though the final state is right.
        for (const char* name : {"Root", "Child", "Grandchild"})
            treeMoved = treeMoved && &engine.Find(name)->scene() == &engine.persistentScene();
    });
    DontDestroyOnLoad(*engine.Find("Root"));
    EXPECT_EQ(told, (std::vector<std::string>{"Root", "Child", "Grandchild"}));
    EXPECT_TRUE(treeMoved);

    told.clear();
    DontDestroyOnLoad(*engine.Find("Root"));  // already there
    // Keeper is never marked itself: it changes scene because its new parent is already in the
    // persistent one, and that counts as a move to be told.
    engine.Find("Keeper")->transform().SetParent(&engine.Find("Child")->transform());
    EXPECT_EQ(told, (std::vector<std::string>{"Keeper"}));
}

TEST(Scenes, AnUnknownSceneIsRefusedAndNothingChanges) {
    Engine engine;
    engine.RegisterScene("A", [](Scene& s) { s.Create("keep"); });
    engine.LoadSceneNow("A");
    engine::log::Capture capture;
    EXPECT_FALSE(engine.LoadScene("Nowhere"));
    // A refused load must not stay queued either, so a full frame passes before the scene is
    // checked.
    engine.Frame(kFrame);
    EXPECT_EQ(engine.activeSceneName(), "A");
    EXPECT_NE(engine.Find("keep"), nullptr);
    EXPECT_TRUE(capture.Contains("Nowhere"));
}

TEST(Scenes, TimeSinceLevelLoadRestartsWithEachLoad) {
    Engine engine;
    engine.RegisterScene("A", [](Scene&) {});
    engine.LoadSceneNow("A");
    for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0f, 1e-3);
    engine.LoadScene("A");
    // The load comes at the end of this frame, after its time was added, so the clock reads 0 and
    // not one frame's length.
    engine.Frame(kFrame);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-6);
}

TEST(Scenes, AScenesOwnPhysicsStepHoldsWhileItIsActiveAndTheNextLoadGivesTheEnginesBack) {
    HookLog log;  // outlives the engine, which still calls hooks when it shuts down
    Engine engine;
    const float configured = engine.config().fixedDeltaTime;
    float seenInAwake = 0;
    struct ReadsStep : Component {
        float* seen = nullptr;
        void Awake() override { *seen = Time::fixedDeltaTime(); }
    };
    engine.RegisterScene("Round", [&](Scene& s) {
        // The step equals the frame length, which is why exactly one FixedUpdate is expected in
        // each frame below. With the engine's own step some frames would have none.
        s.setFixedDeltaTime(1.0f / 60);
        GameObject& o = s.Create("o");
        o.AddComponent<Recorder>(log, "a");
        o.AddComponent<ReadsStep>().seen = &seenInAwake;
    });
    engine.RegisterScene("Home", [&](Scene& s) {
        // Asked of the persistent scene, the step never applies.
        engine.persistentScene().setFixedDeltaTime(0.1f);
        s.Create("o").AddComponent<Recorder>(log, "h");
    });
    auto count = [&](const char* line) {
        return std::count(log.lines.begin(), log.lines.end(), line);
    };

    engine.LoadSceneNow("Round");
    // The step must be in force before the scene's objects wake, or Awake would read the engine's
    // value.
    EXPECT_FLOAT_EQ(seenInAwake, 1.0f / 60);
    for (int i = 0; i < 120; ++i) {
        const auto before = count("a.FixedUpdate");
        engine.Frame(kFrame);
        EXPECT_EQ(count("a.FixedUpdate") - before, 1) << "frame " << i;
    }

    engine.LoadSceneNow("Home");
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), configured);
    // One second of frames at the engine's step of 0.02 s gives 50 fixed updates, with one either
    // way for rounding. Had the persistent scene's 0.1 s applied, there would be about 10.
    for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
    EXPECT_NEAR(count("h.FixedUpdate"), 50, 1);

    // A step set by a script also ends with its scene.
    Time::setFixedDeltaTime(0.05f);
    // Loading the scene that is already active counts as a new load and drops the script's 0.05 s.
    engine.LoadSceneNow("Home");
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), configured);
    engine.LoadSceneNow("Round");
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 1.0f / 60);
}

TEST(Scenes, APhysicsStepThatIsNotPositiveIsRefused) {
    Engine engine;
    engine.RegisterScene("A", [](Scene& s) { s.setFixedDeltaTime(1.0f / 30); });
    engine.LoadSceneNow("A");
    // NaN compares false with everything, so a check written as "step <= 0" would let it through;
    // only "not greater than 0" catches all three values.
    for (float bad : {0.0f, -0.01f, std::numeric_limits<float>::quiet_NaN()}) {
        engine::log::Capture capture;
        engine.activeScene().setFixedDeltaTime(bad);
        EXPECT_TRUE(capture.Contains("refused")) << bad;
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 1.0f / 30) << bad;
        // Both copies are checked: the step in force and the one the scene keeps. A refusal leaves
        // the earlier 1/30 in each.
        EXPECT_FLOAT_EQ(*engine.activeScene().fixedDeltaTime(), 1.0f / 30) << bad;
    }
}
