// The crowd game: one frame of "Gameplay" mid-round (ten groups, about a hundred people walking,
// scanning and converting, the markers, the ranking, the camera and its fade ray) without
// drawing, and its drawing on the software renderer at the default window's size, the round
// played through the pad and the menu with its preview turned by a drag; the crowd's steering of
// a hundred chasers re-aimed every step (as the followers do it, with low avoidance, and with a
// new search and full avoidance each time, for comparison); the town's navigation mesh built
// anew and kept over a restart.
#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "bench/DrawTiming.h"
#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/Offscreen.h"
#include "games/crowd/CityContent.h"
#include "games/crowd/Follower.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/GameTimer.h"
#include "games/crowd/Menu.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerRound = 1200;  // a fresh round every 20 s, well before the clock ends

// A round started with 90 stored extra followers, five seconds in: the groups are gathering.
void StartRound(engine::Runtime& runtime) {
    runtime.engine().LoadSceneNow("Gameplay");
    engine::Prefs::SetInt("followNum", 90);
    runtime.Frame(kFrame);
    Menu::instance->PlayBtnPress();
    for (int i = 0; i < 300; ++i) runtime.Frame(kFrame);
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
    state.counters["agents"] =
        static_cast<double>(engine::FindObjectsOfType<engine::NavMeshAgent>().size());
}
BENCHMARK(RoundFrame)->Name("frame/crowd_round")->Unit(benchmark::kMicrosecond);

// The player's pad held where a thumb rests, pulled towards the nearest person the group can
// take (a free one, or a member of a smaller group): the camera follows the leader through the
// streets, past the buildings, as the group grows.
struct Steering {
    static constexpr engine::Vector2 kPad{540, 700};  // screen pixels
    static constexpr float kReach = 28;               // pixels of drag for a full turn
    bool held = false;

    void Step(engine::Runtime& runtime) {
        const GroupData& own = *GameManager::Instance->data[0];
        if (!own.groupLeader) return;
        const engine::Vector3 at = own.groupLeader->transform().position();
        engine::Vector3 aim{0};
        float nearest = 1e9f;
        for (Follower* f : engine::FindObjectsOfType<Follower>()) {
            const bool takeable = !f->data || (f->data->groupId != own.groupId &&
                                               f->data->GroupCount < own.GroupCount);
            const engine::Vector3 d = f->transform().position() - at;
            const float distance = glm::length(engine::Vector2(d.x, d.z));
            if (takeable && distance < nearest) {
                nearest = distance;
                aim = d;
            }
        }
        if (nearest > 1e8f || nearest < 0.1f) return;
        if (!held) runtime.input().QueuePointerDown(kPad);
        held = true;
        runtime.input().QueuePointerMove(kPad +
                                         glm::normalize(engine::Vector2(aim.x, aim.z)) * kReach);
    }
};

void DrawRound(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    StartRound(runtime);
    Steering pad;
    bench::TimePlayedDraws(state, runtime, [&](int frame) {
        if (frame % kFramesPerRound == kFramesPerRound - 1) {
            StartRound(runtime);
            pad = {};
            return true;
        }
        if (frame % 6 == 0) pad.Step(runtime);  // a new aim ten times a second
        return false;
    });
}
BENCHMARK(DrawRound)
    ->Name("draw/crowd_round")
    ->UseManualTime()
    ->Iterations(bench::kDrawnFrames)
    ->Unit(benchmark::kMillisecond);

// The menu before Play: a finger held on the preview circles round it, turning the leader.
void DrawMenu(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    runtime.engine().LoadSceneNow("Gameplay");
    runtime.Frame(kFrame);
    const engine::Vector2 centre{540, 1000};
    runtime.input().QueuePointerDown(centre);
    bench::TimePlayedDraws(state, runtime, [&](int frame) {
        const float turn = static_cast<float>(frame) * 0.05f;
        runtime.input().QueuePointerMove(centre +
                                         engine::Vector2(std::cos(turn), std::sin(turn)) * 120.0f);
        return false;
    });
}
BENCHMARK(DrawMenu)
    ->Name("draw/crowd_menu")
    ->UseManualTime()
    ->Iterations(bench::kDrawnFrames)
    ->Unit(benchmark::kMillisecond);

// The town's mesh with ten leaders walking between its nodes and a hundred chasers, ten after
// each, re-aimed at their leader every step; the scene's own people are put away.
struct Chase {
    engine::Runtime runtime{bench::AppOptions()};
    std::vector<engine::NavMeshAgent*> leaders, chasers;
    int step = 0;

    Chase(float retarget, engine::ObstacleAvoidance avoidance) {
        runtime.engine().LoadSceneNow("Gameplay");
        runtime.Frame(kFrame);
        for (Follower* f : engine::FindObjectsOfType<Follower>()) f->gameObject().SetActive(false);
        const auto& nodes = city::Town().nodes;
        for (int k = 0; k < 10; ++k) {
            auto& o = engine::Engine::Current().CreateObject("Leader");
            o.transform().setPosition(nodes[static_cast<size_t>(k * 7) % nodes.size()]);
            auto& a = o.AddComponent<engine::NavMeshAgent>();
            a.setSpeed(city::kLeaderSpeed);
            leaders.push_back(&a);
        }
        for (int k = 0; k < 100; ++k) {
            auto& o = engine::Engine::Current().CreateObject("Chaser");
            const engine::Vector3 at = leaders[static_cast<size_t>(k % 10)]->transform().position();
            o.transform().setPosition(at +
                                      engine::Vector3(static_cast<float>(k / 10) * 0.3f, 0, 1));
            auto& a = o.AddComponent<engine::NavMeshAgent>();
            a.radius = 0.35f;
            a.setSpeed(8);
            a.retargetDistance = retarget;
            a.setObstacleAvoidance(avoidance);
            if (retarget > 0) a.setAvoidanceRange(city::kAvoidanceRange);
            chasers.push_back(&a);
        }
    }
    void Step() {
        const auto& nodes = city::Town().nodes;
        if (step++ % 180 == 0)
            for (size_t k = 0; k < leaders.size(); ++k)
                leaders[k]->SetDestination(
                    nodes[(k * 13 + static_cast<size_t>(step)) % nodes.size()]);
        for (size_t k = 0; k < chasers.size(); ++k)
            chasers[k]->SetDestination(leaders[k % 10]->transform().position());
        runtime.engine().activeScene().System<engine::NavMesh>().Simulate(kFrame);
    }
};

void CrowdStep(benchmark::State& state, float retarget, engine::ObstacleAvoidance avoidance) {
    Chase chase(retarget, avoidance);
    for (int i = 0; i < 120; ++i) chase.Step();
    for (auto _ : state) chase.Step();
}
// As the followers steer: slid path ends, separation only.
BENCHMARK_CAPTURE(CrowdStep, slid_none, city::kRetargetDistance, engine::ObstacleAvoidance::None)
    ->Name("nav/crowd_step_100")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CrowdStep, slid_low, city::kRetargetDistance, engine::ObstacleAvoidance::Low)
    ->Name("nav/crowd_step_100_low_avoidance")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CrowdStep, search_high, 0.0f, engine::ObstacleAvoidance::High)
    ->Name("nav/crowd_step_100_search_high")
    ->Unit(benchmark::kMicrosecond);

// Built anew: one tree is nudged by a millimetre each time, so no kept mesh applies.
void BuildCity(benchmark::State& state, bool kept) {
    engine::Runtime runtime(bench::AppOptions());
    runtime.engine().LoadSceneNow("Gameplay");
    engine::Scene& scene = runtime.engine().activeScene();
    engine::GameObject* tree = nullptr;
    for (engine::NavMeshObstacle* o : engine::FindObjectsOfType<engine::NavMeshObstacle>())
        if (o->gameObject().name() == "Tree") tree = &o->gameObject();
    float nudge = 0.001f;
    for (auto _ : state) {
        if (!kept && tree) {
            tree->transform().Translate({nudge, 0, 0});
            nudge = -nudge;
        }
        benchmark::DoNotOptimize(engine::NavMesh::Build(scene, city::NavSettings()));
    }
}
BENCHMARK_CAPTURE(BuildCity, anew, false)->Name("nav/build_city")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildCity, kept, true)
    ->Name("nav/build_city_kept")
    ->Unit(benchmark::kMillisecond);

}  // namespace
