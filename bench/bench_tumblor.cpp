// The dash game: one frame of an obstacle run in full flight, a restart of its scene, and the
// swept triggers the cube relies on; and its drawing on the software renderer (draw/tumblor_round,
// the same run played for ten seconds).
//
// frame/tumblor_round: five groups ahead (a bar conveyor and a floating stone among them), the
// cube on a super chain, a magnet drawing 20 coins, the slow power on, the camera following;
// without drawing. The coins are topped up and the chain renewed outside the timing.
// scene/load_vrdn: a restart — the scene reloads straight into play and the pool makes every
// copy of all its types on the first frame.
// physics2d/triggers_200_moved/{0,1}: 200 kinematic triggers moved 0.4 m a step, each along its
// own lane with a thin static piece across it, without (0) and with (1) sweeping; one frame of
// 1/60 s with one step in it.
#include "bench/BenchApp.h"
#include "bench/DrawTiming.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"
#include "games/tumblor/GameManager.h"
#include "games/tumblor/ObjectPool.h"
#include "games/tumblor/PlayerController.h"
#include "games/tumblor/UIManager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60;

Tumblor::PlayerController& Cube() {
    return *Tumblor::GameManager::Instance->playerController;
}

// Twenty coins in a ring 2 units round the cube, inside the magnet's reach.
void TopUpCoins() {
    auto& pool = *Tumblor::ObjectPool::Instance;
    const engine::Vector3 at = Cube().transform().position();
    for (int i = 0; i < 20 && pool.IdleCount("Diamond") > 0; ++i) {
        const float a = 0.314f * static_cast<float>(i);
        pool.Place("Diamond", at + engine::Vector3{2 * std::cos(a), 2 * std::sin(a), 0});
    }
}

void StartRound(engine::Runtime& runtime) {
    runtime.engine().LoadSceneNow("VRDN");
    runtime.Frame(kFrame);
    Tumblor::UIManager::Instance->StartGame("Mode1Btn");
    for (int i = 0; i < 20; ++i) runtime.Frame(kFrame);
    auto& pool = *Tumblor::ObjectPool::Instance;
    auto& manager = *Tumblor::GameManager::Instance;
    const engine::Vector3 at = Cube().transform().position();
    // The moving pieces among the groups ahead.
    pool.Place("BarGroup", {Tumblor::GameManager::mileStones + 2.5f, 4, 0});
    pool.Place("FloatStone", {Tumblor::GameManager::mileStones + 2.0f, 2, 0});
    manager.PowerCount = 3;
    for (const char* power : {"SuperPower", "MagnetPower", "SlowPower"}) pool.Place(power, at);
    runtime.Frame(kFrame);
    runtime.Frame(kFrame);
    Cube().StepDash = 1'000'000;
    TopUpCoins();
}

void RoundFrame(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    StartRound(runtime);
    int frames = 0;
    for (auto _ : state) {
        runtime.Frame(kFrame);
        if (++frames % 30 == 0) {
            state.PauseTiming();
            TopUpCoins();
            if (frames == 1800) {
                StartRound(runtime);
                frames = 0;
            }
            state.ResumeTiming();
        }
    }
}
BENCHMARK(RoundFrame)->Name("frame/tumblor_round")->Unit(benchmark::kMicrosecond);

void DrawRound(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    StartRound(runtime);
    bench::TimePlayedDraws(state, runtime, [&](int frame) {
        if (frame % 30 == 29) TopUpCoins();
        return false;
    });
}
BENCHMARK(DrawRound)
    ->Name("draw/tumblor_round")
    ->UseManualTime()
    ->Iterations(bench::kDrawnFrames)
    ->Unit(benchmark::kMillisecond);

// A finger across the middle of the screen and back, a swipe every second.
void Swipe(engine::Runtime& runtime, int frame) {
    const int t = frame % 60;
    const float x = 540 + 300 * std::sin(static_cast<float>(t) * 0.1f);
    if (t == 0) runtime.input().QueuePointerDown({x, 960});
    if (t > 0 && t < 30) runtime.input().QueuePointerMove({x, 960});
    if (t == 30) runtime.input().QueuePointerUp({x, 960});
}

// The start screen waiting for a tap, and the cube carousel swiped a cube along and back.
void DrawScreen(benchmark::State& state, bool carousel) {
    engine::Runtime runtime(bench::AppOptions());
    runtime.engine().LoadSceneNow("VRDN");
    runtime.Frame(kFrame);
    if (carousel) Tumblor::UIManager::Instance->ShowCharacterSelectionScene();
    runtime.Frame(kFrame);
    bench::TimePlayedDraws(state, runtime, [&](int frame) {
        if (carousel) Swipe(runtime, frame);
        return false;
    });
}
BENCHMARK_CAPTURE(DrawScreen, start, false)
    ->Name("draw/tumblor_start")
    ->UseManualTime()
    ->Iterations(bench::kDrawnFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawScreen, carousel, true)
    ->Name("draw/tumblor_carousel")
    ->UseManualTime()
    ->Iterations(bench::kDrawnFrames)
    ->Unit(benchmark::kMillisecond);

void LoadVrdn(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    runtime.engine().LoadSceneNow("VRDN");
    runtime.Frame(kFrame);
    for (auto _ : state) {
        Tumblor::GameManager::isRestart = true;
        runtime.engine().LoadSceneNow("VRDN");
        runtime.Frame(kFrame);
    }
}
BENCHMARK(LoadVrdn)->Name("scene/load_vrdn")->Unit(benchmark::kMillisecond);

void TriggersMoved(benchmark::State& state) {
    const bool swept = state.range(0) != 0;
    engine::Engine engine;
    std::vector<engine::GameObject*> movers;
    // A lane a unit high for each trigger, with a thin piece across it somewhere along the
    // 60 units it travels; lanes never touch, so each trigger meets its own piece only.
    for (int i = 0; i < 200; ++i) {
        const float lane = static_cast<float>(i);
        engine::GameObject& piece = engine.CreateObject("Piece");
        piece.transform().setPosition({1.5f + 3.0f * static_cast<float>(i % 20), lane, 0});
        auto& box = piece.AddComponent<engine::BoxCollider2D>();
        box.setSize({0.1f, 0.9f});
        box.setIsTrigger(true);
        engine::GameObject& mover = engine.CreateObject("Mover");
        mover.transform().setPosition({0, lane, 0});
        auto& body = mover.AddComponent<engine::Rigidbody2D>();
        body.setBodyType(engine::RigidbodyType2D::Kinematic);
        body.setSweptTriggers(swept);
        auto& trigger = mover.AddComponent<engine::BoxCollider2D>();
        trigger.setSize({0.5f, 0.5f});
        trigger.setIsTrigger(true);
        movers.push_back(&mover);
    }
    engine::Time::setFixedDeltaTime(kFrame);
    engine.Frame(kFrame);
    int steps = 0;
    for (auto _ : state) {
        const float x = 0.4f * static_cast<float>(steps % 150);
        for (size_t i = 0; i < movers.size(); ++i)
            movers[i]->transform().setPosition({x, static_cast<float>(i), 0});
        engine.Frame(kFrame);
        ++steps;
    }
}
BENCHMARK(TriggersMoved)
    ->Name("physics2d/triggers_200_moved")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
