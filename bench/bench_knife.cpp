// The knife round's frame cost at its heaviest: a turning disc holding ten stuck knives, a knife
// waiting at the spawn point and one in flight.
#include "bench/BenchApp.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"
#include "games/knife/Circle.h"
#include "games/knife/DiscContent.h"
#include "games/knife/GamePlayManager.h"
#include "games/knife/Knife.h"
#include "games/knife/KnifeCatalog.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kDt = 1.0f / 60;

// The first disc, turning, with ten knives in and ten to throw (the counter shows ten icons).
engine::Template CrowdedDisc() {
    const engine::Template base = DiscTemplates().front();
    return {"CrowdedDisc", [base](engine::GameObject& root) {
                base.build(root);
                Circle& circle = *root.GetComponent<Circle>();
                circle.totalKnife = 10;
                circle.RandomRotation = {{1, 120, {}}};
                circle.RandomLevels = {{0, {}, {0, 36, 72, 108, 144, 180, 216, 252, 288, 324}}};
            }};
}

void FrameKnifeRound(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    engine::Engine& engine = runtime.engine();
    engine.LoadSceneNow("1.Game");
    GamePlayManager& round = *GamePlayManager::instance;
    round.circleTemplates.assign(55, CrowdedDisc());
    for (int i = 0; i < 30; ++i) runtime.Frame(kDt);

    // The knife in flight passes beside the disc and is sent round again from below.
    engine::GameObject& flying = engine.Instantiate(KnifeTemplate(0));
    flying.transform().setLocalScale(engine::Vector3(1 / 0.55f));
    Knife& knife = *flying.GetComponent<Knife>();
    runtime.Frame(kDt);
    knife.ThrowKnife();
    auto launch = [&] {
        flying.transform().setPosition({2.3f, -3.3f, 0});
        knife.body()->setVelocity({0, 38});
    };
    launch();
    for (auto _ : state) {
        if (flying.transform().position().y > 5.5f) {
            state.PauseTiming();
            launch();
            state.ResumeTiming();
        }
        runtime.Frame(kDt);
    }
    // Knives, wedges of the burst look and the pieces the disc is drawn with.
    state.counters["disc_children"] =
        static_cast<double>(round.currentCircle->transform().childCount());
}
BENCHMARK(FrameKnifeRound)->Name("frame/knife_round")->Unit(benchmark::kMillisecond);

}  // namespace
