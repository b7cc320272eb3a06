// The budgets of docs/performance.md, measured as a player meets them:
//   start/first_hub_frame   from making the runtime (the app's sounds first, as main does) to
//                           the first drawn frame of hub 1, the art registry cold;
//   road/<game>             each game's end-to-end road (tests/e2e/scripts) played through the
//                           driver with every frame drawn by the software renderer at 540 × 960:
//                           worst_frame_ms is the slowest frame of play, worst_load_ms the
//                           slowest frame that loaded a scene (its pictures painted ahead),
//                           late_pictures the pictures painted while a frame was drawn (0);
//   tour/demo               the headless demo tour, with the process's peak resident memory.
// Each runs one iteration a repetition: a road is a minute of play.
#include "app/AllScenes.h"
#include "app/DemoTour.h"
#include "app/Driver.h"
#include "bench/BenchApp.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/SilentBackend.h"
#include "engine/audio/SynthClips.h"
#include "engine/core/Log.h"
#include "engine/sdl/Offscreen.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace {

constexpr float kDt = 1.0f / 60;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// What main does before its first frame.
std::unique_ptr<engine::Runtime> StartApp() {
    engine::RegisterSynthClips();
    auto runtime = std::make_unique<engine::Runtime>(bench::AppOptions());
    runtime->audio().SetBackend(std::make_unique<engine::SilentBackend>(true));
    return runtime;
}

// Lets the tune made at start finish outside the measured time, so it does not run into the
// next repetition.
void WaitForTheTune() {
    while (engine::AudioClips::Pending("tune_hub"))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void FirstHubFrame(benchmark::State& state) {
    for (auto _ : state) {
        // A new runtime registers every painter again, which drops their pictures: each
        // repetition paints hub 1 from nothing.
        std::unique_ptr<engine::Runtime> runtime = StartApp();
        engine::Offscreen offscreen;
        runtime->engine().LoadSceneNow("GameStart1");
        runtime->Frame(kDt);
        offscreen.Render(runtime->engine());
        state.PauseTiming();
        WaitForTheTune();
        runtime.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstHubFrame)
    ->Name("start/first_hub_frame")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5);

// Times every frame from its first hook to its drawing, which runs last in it.
class FrameTimer {
public:
    explicit FrameTimer(engine::Engine& engine)
        : engine_(engine),
          begin_(engine.Hook(engine::FramePhase::HostMessages, [this] { start_ = Clock::now(); })),
          // The first frame drawn of a scene is the one that paints its pictures.
          end_(engine.Hook(engine::FramePhase::FrameEnd, [this] {
              offscreen_.Render(engine_);
              const double ms = Milliseconds(Clock::now() - start_);
              double& worst = &engine_.activeScene() != drawn_ ? worstLoad : worstFrame;
              worst = std::max(worst, ms);
              drawn_ = &engine_.activeScene();
              ++frames;
          })) {}

    double worstFrame = 0, worstLoad = 0;
    long frames = 0;

private:
    engine::Engine& engine_;
    engine::Offscreen offscreen_;
    Clock::time_point start_;
    const engine::Scene* drawn_ = nullptr;
    engine::FrameHook begin_, end_;
};

void Road(benchmark::State& state, const char* script) {
    const std::filesystem::path path =
        std::filesystem::path(ARCADE_SOURCE_DIR) / "tests/e2e/scripts" / script;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        state.SkipWithError(("cannot read " + path.string()).c_str());
        return;
    }
    double worstFrame = 0, worstLoad = 0, late = 0, frames = 0;
    for (auto _ : state) {
        engine::log::Capture log;
        std::unique_ptr<engine::Runtime> runtime = StartApp();
        runtime->engine().LoadSceneNow(arcade::kBootScene);
        {
            FrameTimer timer(runtime->engine());
            std::ostringstream answers;
            arcade::Driver driver(*runtime, kDt, answers);
            std::istringstream lines(text.str());
            for (std::string line; std::getline(lines, line);)
                if (!line.empty() && line[0] != '#' && !driver.Handle(line)) break;
            worstFrame = std::max(worstFrame, timer.worstFrame);
            worstLoad = std::max(worstLoad, timer.worstLoad);
            frames = static_cast<double>(timer.frames);
        }
        late = static_cast<double>(
            std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& l) {
                return l.find("was painted while its frame was drawn") != std::string::npos;
            }));
        state.PauseTiming();
        WaitForTheTune();
        runtime.reset();
        state.ResumeTiming();
    }
    state.counters["worst_frame_ms"] = worstFrame;
    state.counters["worst_load_ms"] = worstLoad;
    state.counters["late_pictures"] = late;
    state.counters["frames"] = frames;
}
BENCHMARK_CAPTURE(Road, knife, "knife_road.jsonl")
    ->Name("road/knife")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Road, snowball, "snowball_road.jsonl")
    ->Name("road/snowball")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Road, tumblor, "tumblor_road.jsonl")
    ->Name("road/tumblor")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Road, keeper, "keeper_road.jsonl")
    ->Name("road/keeper")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Road, crowd, "crowd_road.jsonl")
    ->Name("road/crowd")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Road, minibot, "minibot_road.jsonl")
    ->Name("road/minibot")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// Hub 1's six buttons: the games, those still in their placeholders too, and the way back.
BENCHMARK_CAPTURE(Road, hub1_games, "hub1_games.jsonl")
    ->Name("road/hub1_games")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void Tour(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench-tour";
    for (auto _ : state) {
        std::unique_ptr<engine::Runtime> runtime = StartApp();
        std::ostringstream out;
        if (!arcade::RunDemoTour(*runtime, kDt, dir, out)) state.SkipWithError("the tour failed");
        state.PauseTiming();
        WaitForTheTune();
        runtime.reset();
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in KiB. The peak of the whole process: run this alone
    // (--benchmark_filter=tour/) for the tour's own figure.
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(Tour)->Name("tour/demo")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
