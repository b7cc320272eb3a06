// The snowball round: one frame of a real level — eleven characters pushing growing balls, ten
// of them walking the navigation mesh, the balls meeting and bursting — without drawing; and
// the drawing of such a frame on the software renderer at the default window's size.
#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/Offscreen.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerRound = 600;  // a fresh level every 10 s keeps all eleven on the arena

void StartRound(engine::Runtime& runtime) {
    runtime.engine().LoadSceneNow("s1");
    // Past the round's count and the balls' first second: everything touches, balls grow.
    for (int i = 0; i < 90; ++i) runtime.Frame(kFrame);
}

void RoundFrame(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    StartRound(runtime);
    int frames = 0;
    for (auto _ : state) {
        runtime.Frame(kFrame);
        if (++frames == kFramesPerRound) {
            state.PauseTiming();
            StartRound(runtime);
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(RoundFrame)->Name("frame/snowball_round")->Unit(benchmark::kMicrosecond);

// Three seconds in: the balls have grown, the pictures are uploaded, the labels rendered.
void DrawRound(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    StartRound(runtime);
    for (int i = 0; i < 90; ++i) runtime.Frame(kFrame);
    engine::Offscreen screen;
    screen.Render(runtime.engine());
    for (auto _ : state) screen.Render(runtime.engine());
}
BENCHMARK(DrawRound)->Name("draw/snowball_round")->Unit(benchmark::kMillisecond);

}  // namespace
