// The drawn frame as the player meets it: a scene played frame by frame, each frame drawn by the
// software renderer at the default window's size (540 × 960), the drawing alone timed.
#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/sdl/Offscreen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace bench {

constexpr float kDrawDt = 1.0f / 60;
constexpr int kDrawnFrames = 600;  // ten seconds of play, drawn frame by frame

// A draw is timed by the thread's CPU clock: on a shared machine the time other programs take
// the core away would otherwise make up the tail.
inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const size_t rank = static_cast<size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(rank), values.end());
    return values[rank];
}

// Each iteration runs `step` (input, a restart: not timed), one game frame (not timed) and the
// frame's drawing (timed). A frame that misses its budget is what a player sees, so besides the
// mean it reports the 50th and 99th percentile of the frames (p50_ms, p99_ms). A step that loads
// a scene anew returns true: the scene's first frame is drawn untimed before the timed one, as
// the first frame after a load is the load's budget (road/<game>: worst_load_ms), not play's.
// Register the benchmark with UseManualTime() and Iterations(kDrawnFrames).
inline void TimePlayedDraws(benchmark::State& state, engine::Runtime& runtime,
                            const std::function<bool(int frame)>& step) {
    engine::Offscreen screen;
    screen.Render(runtime.engine());
    std::vector<double> ms;
    ms.reserve(kDrawnFrames);
    int frame = 0;
    for (auto _ : state) {
        if (step(frame++)) {
            runtime.Frame(kDrawDt);
            screen.Render(runtime.engine());
        }
        runtime.Frame(kDrawDt);
        const double t0 = ThreadSeconds();
        screen.Render(runtime.engine());
        const double took = ThreadSeconds() - t0;
        state.SetIterationTime(took);
        ms.push_back(took * 1e3);
    }
    state.counters["p50_ms"] = Percentile(ms, 0.50);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
}

}  // namespace bench
