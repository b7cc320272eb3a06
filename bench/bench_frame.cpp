// Frame and scene-load costs, headless.
#include "bench/BenchApp.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>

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

}  // namespace
