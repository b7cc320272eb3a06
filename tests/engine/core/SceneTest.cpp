#include "Recorder.h"

#include <gtest/gtest.h>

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
    auto& loader = engine.Find("inA")->AddComponent<LoadsB>();
    engine.Frame(kFrame);
    EXPECT_TRUE(log.Has("a.OnDestroy"));
    EXPECT_EQ(engine.activeSceneName(), "B");
    EXPECT_NE(engine.Find("inB"), nullptr);
    EXPECT_EQ(engine.Find("inA"), nullptr);
    (void)loader;
}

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

TEST(Scenes, AnUnknownSceneIsRefusedAndNothingChanges) {
    Engine engine;
    engine.RegisterScene("A", [](Scene& s) { s.Create("keep"); });
    engine.LoadSceneNow("A");
    engine::log::Capture capture;
    EXPECT_FALSE(engine.LoadScene("Nowhere"));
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
    engine.Frame(kFrame);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-6);
}
