// The keeper round at its heaviest: every pooled obstacle out at once (sticks in pieces,
// rotators losing theirs: some 150 bodies), five arrows with trails flying at the character,
// a stack of a dozen and more in the juggling zone, stars, 20 live effects, the keeper dragged
// in a circle and the round's display — one frame without drawing, and the drawing of such a
// frame on the software renderer at the default window's size.
#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "bench/DrawTiming.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/Offscreen.h"
#include "games/keeper/CharacterHitManager.h"
#include "games/keeper/GraphicsManager.h"
#include "games/keeper/MainMenuGUI.h"
#include "games/keeper/Obstacle.h"
#include "games/keeper/ObstacleSpawner.h"
#include "games/keeper/StarSpawnerManager.h"

#include <cmath>

namespace {

constexpr float kFrame = 1.0f / 60;
// Arrows reach the character in about 3 s: the round is laid out afresh every 2 s.
constexpr int kFramesPerLayout = 120;

engine::Vector2 Screen(engine::Vector3 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Drops every pooled obstacle over the view, floating, and adds stars and effects.
void LayOut(engine::Runtime& runtime) {
    engine::Engine& e = runtime.engine();
    e.LoadSceneNow("scene");
    runtime.Frame(kFrame);
    // Started as the player starts it, by the menu's play button, which also puts the menu away.
    MainMenuGUI::instance->OnPlayButtonClick();
    runtime.Frame(kFrame);
    auto& spawner = static_cast<ObstacleSpawner&>(*ObstacleSpawnerManager::instance);
    spawner.StopAllRoutines();
    int placed = 0;
    for (int kind = 0; kind < 6; ++kind) {
        ObstaclePool& pool = spawner.PoolOf(kind);
        const bool arrows = kind == static_cast<int>(ObstacleKind::arrow);
        while (!pool.empty()) {
            engine::Ref<Obstacle> o = pool.front();
            pool.pop_front();
            const float x = -2.4f + 0.35f * static_cast<float>(placed % 14);
            const float y = arrows ? 4.5f : -1.8f + 0.55f * static_cast<float>(placed / 14);
            o->transform().setPosition({x, y, 0});
            o->Drop();
            if (o->rigid) o->rigid->setGravityScale(0.05f);
            for (auto& r : o->specialRigids)
                if (r) r->setGravityScale(0.05f);
            ++placed;
        }
    }
    // A point cannot end the round here: the character is out of reach of what falls.
    CharacterHitManager::instance->transform().setPosition({0, -30, 0});
    auto* stars = e.FindObjectOfType<StarSpawnerManager>();
    for (int i = 0; i < 3; ++i) engine::Instantiate(stars->starObject, &spawner.transform());
    for (int i = 0; i < 20; ++i)
        GraphicsManager::instance->SpawnPlusOneEffect({-2 + 0.2f * static_cast<float>(i), 3.5f, 0});
    runtime.input().QueuePointerDown(Screen({0, -1.2f, 0}));
    runtime.Frame(kFrame);
}

void Drag(engine::Runtime& runtime, int frame) {
    const float a = static_cast<float>(frame) * 0.08f;
    runtime.input().QueuePointerMove(Screen({1.6f * std::cos(a), 1.6f * std::sin(a), 0}));
}

void RoundFrame(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    LayOut(runtime);
    int frames = 0;
    for (auto _ : state) {
        Drag(runtime, frames);
        runtime.Frame(kFrame);
        if (++frames == kFramesPerLayout) {
            state.PauseTiming();
            LayOut(runtime);
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(RoundFrame)->Name("frame/keeper_round")->Unit(benchmark::kMicrosecond);

void DrawRound(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    LayOut(runtime);
    bench::TimePlayedDraws(state, runtime, [&](int frame) {
        const bool again = frame % kFramesPerLayout == kFramesPerLayout - 1;
        if (again) LayOut(runtime);
        Drag(runtime, frame);
        return again;
    });
}
BENCHMARK(DrawRound)
    ->Name("draw/keeper_round")
    ->UseManualTime()
    ->Iterations(bench::kDrawnFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
