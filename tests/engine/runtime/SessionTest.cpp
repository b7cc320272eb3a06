// A run recorded through the runtime and replayed in a fresh one gives the same state, frame by
// frame: input, host answers, settings and host calls from outside, odd frame times and the
// wall clock all come back as they were.
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Digest.h"
#include "engine/runtime/Recorder.h"
#include "engine/runtime/RecordingFile.h"
#include "engine/runtime/Replayer.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/WallClock.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

// Moves to each press, drifts at random, turns on space, and writes down what it reads from
// outside: typed text, host answers and the wall clock (to the nanosecond, which no two live
// runs share).
struct Player : Component {
    void Update() override {
        Transform& t = transform();
        if (Input::GetMouseButtonDown(0)) t.setLocalPosition(Input::mousePosition());
        t.setLocalPosition(t.localPosition() + Vector3(Random::Range(-1.0f, 1.0f), 0, 0));
        if (Input::GetKeyDown(KeyCode::Space)) t.setLocalScale(t.localScale() * 1.5f);
        if (!Input::inputString().empty())
            Prefs::SetString("typed", Prefs::GetString("typed") + Input::inputString());
        Prefs::SetString("clock", std::to_string(WallClock::Now().time_since_epoch().count()));
    }
    bool ReceiveMessage(std::string_view op, std::string_view arg) override {
        Prefs::SetString("answer", std::string(op) + "=" + std::string(arg));
        transform().setLocalRotation(glm::angleAxis(0.3f, Vector3(0, 0, 1)));
        return true;
    }
};

RuntimeOptions Options(uint64_t seed) {
    RuntimeOptions o;
    o.engine.seed = seed;
    o.registerScenes = [](Engine& e) {
        e.RegisterScene("Play", [](Scene& s) { s.Create("Main Camera").AddComponent<Player>(); });
    };
    return o;
}

std::string Digest(Runtime& r) {
    return DigestLine(r.engine().time().frameCount, StateDigest(r.engine(), r.prefs()));
}

TEST(Session, AReplayGivesTheRecordedRunBackFrameByFrame) {
    std::vector<std::string> live;
    Recording recorded;
    {
        Runtime r(Options(42));
        r.prefs().SetInt("Coin", 500);
        r.prefs().SetFloat("volume", 0.3f);
        Recorder recorder(r, 42, {{"scene", "Play"}});
        ASSERT_TRUE(r.engine().LoadSceneNow("Play"));
        recorder.Begin();
        const float dts[] = {1.0f / 60, 0.0173f, 0.5f, 1e-4f};
        for (int i = 0; i < 40; ++i) {
            if (i == 3) r.input().QueuePointerDown({100.25f, 333.3f});
            if (i == 4) r.input().QueuePointerUp({100.25f, 333.3f});
            if (i == 5) r.input().QueueText("小明");
            if (i == 6) r.input().QueueKeyDown(KeyCode::Space);
            if (i == 7) r.input().QueueKeyUp(KeyCode::Space);
            if (i == 8) r.hostQueue().Post("GetPayCallback", "True");
            if (i == 9) r.prefs().SetInt("Coin", 200);  // a fixture, as the driver's set_pref
            if (i == 10) r.prefs().DeleteKey("volume");
            if (i == 11) Host::Call("SDKPay", {3, std::string("order")});
            r.Frame(dts[i % 4]);
            live.push_back(Digest(r));
        }
        recorded = recorder.Finished();
    }
    const auto file = std::filesystem::path(ARCADE_TEST_TMP) / "session.jsonl";
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    ASSERT_TRUE(WriteRecording(recorded, file, error)) << error;
    RecordingRead read = ReadRecording(file);
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_TRUE(read.ended);

    Runtime r(Options(read.recording->seed));
    Replayer replayer(r, std::move(*read.recording));
    ASSERT_TRUE(r.engine().LoadSceneNow("Play"));
    std::vector<std::string> replayed;
    while (!replayer.finished()) {
        r.input().QueuePointerDown({900, 900});         // the window's: a replay ignores it
        r.hostQueue().Post("GetPayCallback", "False");  // the host answering again: dropped
        r.Frame(1.0f / 30);
        replayed.push_back(Digest(r));
    }
    EXPECT_EQ(replayed, live);
    EXPECT_EQ(r.prefs().GetString("typed"), "小明");
    EXPECT_EQ(r.prefs().GetString("answer"), "GetPayCallback=True");
    EXPECT_EQ(r.prefs().GetInt("Coin"), 200);
    EXPECT_FALSE(r.prefs().HasKey("volume"));
    ASSERT_FALSE(r.hostCalls().empty());
    EXPECT_EQ(r.hostCalls().back(), (HostCall{"SDKPay", {3, std::string("order")}}));
}

TEST(Session, ASaveFromInsideAFrameEndsBeforeIt) {
    Runtime r(Options(1));
    Recorder recorder(r, 1, {});
    ASSERT_TRUE(r.engine().LoadSceneNow("Play"));
    recorder.Begin();
    for (int i = 0; i < 5; ++i) r.Frame(1.0f / 60);
    uint64_t savedInside = 0;
    GameObject& saver = r.engine().CreateObject("saver");
    struct Save : Component {
        std::function<void()> run;
        void Update() override { run(); }
    };
    saver.AddComponent<Save>().run = [&] { savedInside = recorder.Finished().frameCount(); };
    r.Frame(1.0f / 60);
    EXPECT_EQ(savedInside, 5u);
    EXPECT_EQ(recorder.Finished().frameCount(), 6u);
}

TEST(Session, TheReplayReadsTheRecordedClockAndZone) {
    Runtime r(Options(1));
    const ClockReading pinned{1'766'400'000'123'456'789, 8 * 3600};
    Recording recording;
    recording.seed = 1;
    recording.clock = pinned;
    recording.dts = {1.0f / 60, 1.0f / 60};
    FrameEvents later;
    later.frame = 1;
    later.clock = ClockReading{pinned.sinceEpochNs + 86'400'000'000'000, 8 * 3600};
    recording.events.push_back(later);
    Replayer replayer(r, recording);
    // Before the first frame (the start scene's load): the recorded start, however often read.
    EXPECT_EQ(WallClock::Now().time_since_epoch().count(), pinned.sinceEpochNs);
    EXPECT_EQ(WallClock::Now().time_since_epoch().count(), pinned.sinceEpochNs);
    // 2025-12-22 10:40:00 UTC is 18:40 at +8; a day later it is the 23rd.
    r.Frame(0.1f);
    r.Frame(0.1f);
    const auto local = WallClock::LocalNow();
    const auto day = std::chrono::floor<std::chrono::days>(local);
    EXPECT_EQ(std::chrono::year_month_day(day),
              std::chrono::year(2025) / std::chrono::December / 23);
    EXPECT_EQ(std::chrono::hh_mm_ss(local - day).hours().count(), 18);
}

}  // namespace
