// Frame and scene-load costs, headless.
#include "bench/BenchApp.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <initializer_list>
#include <string_view>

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
// Update: a stall here is what a player feels as the screen opens. The player's way there is
// walked first (the knife home before the round, the name screen before a level), so what
// outlives a load — the knife game's managers, the level music — is there as it would be.
// Each iteration loads the scene afresh, untimed, and times exactly the frame after it.
void FirstFrameAfterLoad(benchmark::State& state, std::initializer_list<std::string_view> way,
                         std::string_view scene) {
    engine::Runtime runtime(bench::AppOptions());
    engine::Engine& engine = runtime.engine();
    for (std::string_view before : way) {
        engine.LoadSceneNow(before);
        for (int i = 0; i < 30; ++i) runtime.Frame(1.0f / 60);
    }
    for (auto _ : state) {
        if (!engine.LoadSceneNow(scene)) {
            state.SkipWithError("the scene is not registered");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        runtime.Frame(1.0f / 60);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK_CAPTURE(FirstFrameAfterLoad, knife_round, {"1.Home"}, "1.Game")
    ->Name("frame/knife_round_first_after_load")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FirstFrameAfterLoad, knife_home, {"GameStart1"}, "1.Home")
    ->Name("frame/knife_home_first_after_load")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
// Each load of a level builds its navigation mesh (about 50 ms, untimed): a fixed count of
// loads keeps the run short.
BENCHMARK_CAPTURE(FirstFrameAfterLoad, snowball_level, {"EnterName"}, "s1")
    ->Name("frame/snowball_level_first_after_load")
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FirstFrameAfterLoad, hub1, {}, "GameStart1")
    ->Name("frame/hub1_first_after_load")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FirstFrameAfterLoad, hub2, {}, "GameStart2")
    ->Name("frame/hub2_first_after_load")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
