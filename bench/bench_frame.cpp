// Frame and scene-load costs, headless.
#include "bench/BenchApp.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/Offscreen.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One frame of hub 1 with its pulses, lock check and UI events.
void FrameHub1(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    runtime.engine().LoadSceneNow("GameStart1");
    for (int i = 0; i < 10; ++i) runtime.Frame(1.0f / 60);
    for (auto _ : state) runtime.Frame(1.0f / 60);
}
BENCHMARK(FrameHub1)->Name("frame/hub1");

struct Trivial : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// 10,000 objects, each with a component whose Update does almost nothing.
void Frame10kUpdates(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    for (int i = 0; i < 10000; ++i) runtime.engine().CreateObject("o").AddComponent<Trivial>();
    runtime.Frame(1.0f / 60);
    for (auto _ : state) runtime.Frame(1.0f / 60);
}
BENCHMARK(Frame10kUpdates)->Name("frame/10k_updates")->Unit(benchmark::kMicrosecond);

// Loading hub 1 over itself: the old objects go, the new ones are built and awoken.
void SceneLoadHub1(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    runtime.engine().LoadSceneNow("GameStart1");
    for (auto _ : state) runtime.engine().LoadSceneNow("GameStart1");
}
BENCHMARK(SceneLoadHub1)->Name("scene/load_hub1")->Unit(benchmark::kMicrosecond);

// The first frame of a scene just loaded, where every component's Start runs before the first
// Update: a stall here is what a player feels as the screen opens; drawn, the frame also
// gathers the scene's pictures (painted ahead) and uploads them. The player's way there is
// walked first (the knife home before the round, the name screen before a level), so what
// outlives a load — the knife game's managers, the level music — is there as it would be, and
// the scene is visited once, so its pictures are already painted: this is a return visit, the
// one a player makes most. Each iteration loads the scene afresh, untimed, and times exactly
// the frame after it.
void FirstFrameAfterLoad(benchmark::State& state, const std::vector<std::string_view>& way,
                         std::string_view scene, bool drawn) {
    engine::Runtime runtime(bench::AppOptions());
    engine::Engine& engine = runtime.engine();
    std::optional<engine::Offscreen> screen;
    if (drawn) screen.emplace();
    const auto frame = [&] {
        runtime.Frame(1.0f / 60);
        if (screen) screen->Render(engine);
    };
    std::vector<std::string_view> visits = way;
    visits.push_back(scene);
    for (std::string_view visit : visits) {
        if (!engine.LoadSceneNow(visit)) {
            state.SkipWithError("a scene on the way is not registered");
            return;
        }
        for (int i = 0; i < 30; ++i) frame();
    }
    for (auto _ : state) {
        engine.LoadSceneNow(scene);
        const auto start = std::chrono::steady_clock::now();
        frame();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

struct FirstFrameCase {
    const char* game;
    std::vector<std::string_view> way;
    std::string_view scene;
};

// Each load of a level builds its navigation mesh (about 50 ms, untimed): a fixed count of
// loads keeps the runs short.
const bool kFirstFramesRegistered = [] {
    const FirstFrameCase cases[] = {{"knife_round", {"1.Home"}, "1.Game"},
                                    {"knife_home", {"GameStart1"}, "1.Home"},
                                    {"snowball_level", {"EnterName"}, "s1"},
                                    {"hub1", {}, "GameStart1"},
                                    {"hub2", {}, "GameStart2"}};
    for (const FirstFrameCase& c : cases)
        for (bool drawn : {false, true}) {
            std::string name = "frame/";
            name += c.game;
            name += drawn ? "_first_after_load_drawn" : "_first_after_load";
            benchmark::RegisterBenchmark(name.c_str(),
                                         [c, drawn](benchmark::State& state) {
                                             FirstFrameAfterLoad(state, c.way, c.scene, drawn);
                                         })
                ->UseManualTime()
                ->Iterations(c.scene == "s1" ? 100 : 1000)
                ->Unit(benchmark::kMicrosecond);
        }
    return true;
}();

}  // namespace
