#include "Recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

TEST(Lifecycle, AwakeAndEnableRunInsideAddComponentStartWaitsForTheFrame) {
    HookLog log;  // outlives the engine, which still calls hooks when it shuts down
    Engine engine;
    GameObject& o = engine.CreateObject("o");
    o.AddComponent<Recorder>(log, "a");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    engine.Frame(kFrame);
    EXPECT_TRUE(log.Has("a.Start"));
    EXPECT_LT(log.IndexOf("a.Start"), log.IndexOf("a.Update"));
    EXPECT_LT(log.IndexOf("a.Update"), log.IndexOf("a.LateUpdate"));
}

TEST(Lifecycle, ExecutionOrderDecidesWhoRunsFirstWithinAPhase) {
    HookLog log;  // outlives the engine, which still calls hooks when it shuts down
    Engine engine;
    engine.CreateObject("game").AddComponent<Recorder>(log, "game", 0);
    engine.CreateObject("ui").AddComponent<Recorder>(log, "ui", -100);
    engine.Frame(kFrame);
    EXPECT_LT(log.IndexOf("ui.Start"), log.IndexOf("game.Start"));
    EXPECT_LT(log.IndexOf("ui.Update"), log.IndexOf("game.Update"));
}

TEST(Lifecycle, InactiveObjectWaitsWithAwakeUntilFirstActivation) {
    HookLog log;  // outlives the engine, which still calls hooks when it shuts down
    Engine engine;
    GameObject& o = engine.CreateObject("o");
    o.SetActive(false);
    o.AddComponent<Recorder>(log, "a");
    engine.Frame(kFrame);
    EXPECT_TRUE(log.lines.empty());
    o.SetActive(true);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    engine.Frame(kFrame);
    EXPECT_TRUE(log.Has("a.Start"));
}

TEST(Lifecycle, DisabledComponentStartsWhenFirstEnabled) {
    HookLog log;  // outlives the engine, which still calls hooks when it shuts down
    Engine engine;
    auto& r = engine.CreateObject("o").AddComponent<Recorder>(log, "a");
    r.setEnabled(false);
    engine.Frame(kFrame);
    EXPECT_FALSE(log.Has("a.Start"));
    r.setEnabled(true);
    engine.Frame(kFrame);
    EXPECT_TRUE(log.Has("a.Start"));
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "a.OnEnable"), 2);
}

TEST(Lifecycle, InstantiateRunsAwakeAndEnableWithParentSetAndNamesTheCopy) {
    HookLog log;  // outlives the engine, which still calls hooks when it shuts down
    Engine engine;
    GameObject& parent = engine.CreateObject("Holder");
    std::string parentSeenInAwake;
    struct ReadsParent : Component {
        std::string* out;
        explicit ReadsParent(std::string* o) : out(o) {}
        void Awake() override {
            *out = transform().parent() ? transform().parent()->gameObject().name() : "none";
        }
    };
    Template ball{"Ball", [&](GameObject& g) {
                      g.AddComponent<ReadsParent>(&parentSeenInAwake);
                      g.AddComponent<Recorder>(log, "ball");
                  }};
    GameObject& copy = engine.Instantiate(ball, &parent.transform());
    EXPECT_EQ(copy.name(), "Ball(Clone)");
    EXPECT_EQ(parentSeenInAwake, "Holder");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ball.Awake", "ball.OnEnable"}));
}

TEST(Lifecycle, PooledObjectEnablesBeforeTheCallerPlacesItAndStartsAfter) {
    Engine engine;
    struct Piece : Component {
        engine::Vector3 atEnable{-1}, atStart{-1};
        void OnEnable() override { atEnable = transform().position(); }
        void Start() override { atStart = transform().position(); }
    };
    GameObject& o = engine.CreateObject("piece");
    auto& piece = o.AddComponent<Piece>();
    o.SetActive(false);  // put away before its first frame
    engine.Frame(kFrame);
    o.SetActive(true);
    o.transform().setPosition({5, 0, 0});
    EXPECT_EQ(piece.atEnable, engine::Vector3(0));
    engine.Frame(kFrame);
    EXPECT_EQ(piece.atStart, engine::Vector3(5, 0, 0));
}

TEST(Lifecycle, DeactivationRunsOnDisableDownTheTree) {
    HookLog log;  // outlives the engine, which still calls hooks when it shuts down
    Engine engine;
    GameObject& parent = engine.CreateObject("p");
    parent.AddComponent<Recorder>(log, "p");
    GameObject& child = parent.CreateChild("c");
    child.AddComponent<Recorder>(log, "c");
    log.lines.clear();
    parent.SetActive(false);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST(Lifecycle, FixedStepsFollowScaledTimeAndStopAtScaleZero) {
    HookLog log;  // outlives the engine, which still calls hooks when it shuts down
    Engine engine;
    engine.CreateObject("o").AddComponent<Recorder>(log, "a");
    auto fixedCount = [&] {
        return std::count(log.lines.begin(), log.lines.end(), "a.FixedUpdate");
    };
    for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
    EXPECT_NEAR(fixedCount(), 50, 1);  // 1 s at 0.02 s a step
    log.lines.clear();
    engine.time().timeScale = 0;
    for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
    EXPECT_EQ(fixedCount(), 0);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "a.Update"), 60);
    log.lines.clear();
    engine.time().timeScale = 0.5f;
    for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
    EXPECT_NEAR(fixedCount(), 25, 1);
}

TEST(Lifecycle, ALongFrameIsCutToTheMaximumStep) {
    HookLog log;  // outlives the engine, which still calls hooks when it shuts down
    Engine engine;
    engine.CreateObject("o").AddComponent<Recorder>(log, "a");
    engine.Frame(kFrame);
    log.lines.clear();
    engine.Frame(0.4f);
    EXPECT_NEAR(engine.time().deltaTime, 0.3333f, 1e-4);
    // 1/60 s left over and 0.3333 s owed: 17 steps of 0.02 s, the most a frame runs.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "a.FixedUpdate"), 17);
    log.lines.clear();
    engine.Frame(5.0f);
    EXPECT_NEAR(engine.time().deltaTime, 0.3333f, 1e-4);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "a.FixedUpdate"), 17);
}

TEST(Lifecycle, AFrameRunsAtMost17StepsAndDropsWhatItStillOwes) {
    struct Steps : Component {
        int count = 0;
        void FixedUpdate() override { ++count; }
    };
    Engine engine;
    auto& steps = engine.CreateObject("o").AddComponent<Steps>();
    engine.time().timeScale = 2;
    engine.Frame(0.4f);  // cut to 0.3333 s, then doubled: 33 steps owed
    EXPECT_EQ(steps.count, 17);
    steps.count = 0;
    // One step's worth is kept, not the 0.3267 s still owed: 0.02 + 2/60 s is two steps.
    engine.Frame(kFrame);
    EXPECT_EQ(steps.count, 2);
}

TEST(Lifecycle, ABadFrameTimeRunsAsNoTimeAndTheClockGoesOn) {
    struct Steps : Component {
        int count = 0;
        void FixedUpdate() override { ++count; }
    };
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity(), -1.0f}) {
        Engine engine;
        auto& steps = engine.CreateObject("o").AddComponent<Steps>();
        engine::log::Capture capture;
        engine.Frame(bad);
        EXPECT_EQ(engine.time().unscaledDeltaTime, 0.0f) << bad;
        EXPECT_TRUE(capture.Contains("frame time")) << bad;
        engine.Frame(0.02f);
        EXPECT_EQ(steps.count, 1) << bad;
        EXPECT_TRUE(std::isfinite(engine.time().time)) << bad;
        EXPECT_TRUE(std::isfinite(engine.time().unscaledTime)) << bad;
    }
}

TEST(Lifecycle, AFailingHookIsLoggedAndTheOthersStillRun) {
    HookLog log;  // outlives the engine, which still calls hooks when it shuts down
    Engine engine;
    struct Throws : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    engine.CreateObject("bad").AddComponent<Throws>();
    engine.CreateObject("good").AddComponent<Recorder>(log, "good");
    engine::log::Capture capture;
    engine.Frame(kFrame);
    EXPECT_TRUE(log.Has("good.Update"));
    EXPECT_TRUE(capture.Contains("boom"));
}

TEST(Lifecycle, ABuildWakesEachObjectOnceInTheOrderObjectsWereMadeOrFirstGivenComponents) {
    HookLog log;
    Engine engine;
    GameObject& old = engine.CreateObject("Old");  // made before the build, given one in it
    engine.RegisterScene("arena", [&](Scene& s) {
        GameObject& a = s.Create("A");
        GameObject& b = s.Create("B");
        a.AddComponent<Recorder>(log, "a1");
        b.AddComponent<Recorder>(log, "b1");
        old.AddComponent<Recorder>(log, "old");
        a.AddComponent<Recorder>(log, "a2");
    });
    DontDestroyOnLoad(old);
    engine.LoadSceneNow("arena");
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable",
                                        "b1.Awake", "b1.OnEnable", "old.Awake", "old.OnEnable"}));
}

TEST(Lifecycle, AnObjectGivenAComponentByANestedBuildWakesWhenThatBuildEnds) {
    HookLog log;
    Engine engine;
    struct Spawner : Component {
        HookLog* log;
        GameObject* later;
        Spawner(HookLog* l, GameObject* o) : log(l), later(o) {}
        void Awake() override {
            log->Add("spawner.Awake");
            Template t{"T", [this](GameObject&) { later->AddComponent<Recorder>(*log, "late"); }};
            Instantiate(t);
            log->Add("spawner.Instantiated");
        }
    };
    engine.RegisterScene("arena", [&](Scene& s) {
        GameObject& first = s.Create("First");
        GameObject& second = s.Create("Second");
        second.AddComponent<Recorder>(log, "second");
        first.AddComponent<Spawner>(&log, &second);
    });
    engine.LoadSceneNow("arena");
    // The copy's build ends inside the spawner's Awake and wakes what it touched, the second
    // object included, before the outer list reaches it.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"spawner.Awake", "second.Awake", "second.OnEnable",
                                        "late.Awake", "late.OnEnable", "spawner.Instantiated"}));
}
