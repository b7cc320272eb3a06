// The engine's cost per object, with objects shaped like an arena's: a trigger sphere, a mesh,
// a routine that hops in an endless loop of timed waits, and a lerp each fixed step. A frame
// and a load must cost the same per object at 1000 objects as at 8000, and a walk of the UI
// nothing more for the objects beside it.
#include "bench/BenchApp.h"
#include "engine/core/Random.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kSpacing = 1.5f;  // metres between neighbours: their triggers never meet

// Hops between two heights, waiting a random while at each, and eases towards the height in
// every fixed step.
struct Hopper : engine::Component {
    engine::Vector3 target{0};
    void OnEnable() override { StartRoutine(Hop()); }
    engine::Routine Hop() {
        engine::Vector3 ground = transform().position();
        while (true) {
            co_await engine::WaitSeconds{engine::Random::Range(0.2f, 0.8f)};
            target = ground + engine::Vector3(0, 0.4f, 0);
            co_await engine::WaitSeconds{engine::Random::Range(0.2f, 0.8f)};
            target = ground;
        }
    }
    void FixedUpdate() override {
        transform().setPosition(engine::math::Lerp(transform().position(), target, 0.2f));
    }
};

enum class Shape { Arena, NoColliders };

void BuildArena(engine::Scene& scene, int count, Shape shape) {
    engine::GameObject& eye = scene.Create("Main Camera");
    eye.transform().setPosition({0, 30, -40});
    eye.transform().LookAt({0, 0, 0});
    eye.AddComponent<engine::Camera>();
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& o = scene.Create("Bot");
        const float x = static_cast<float>(i % side - side / 2) * kSpacing;
        const float z = static_cast<float>(i / side - side / 2) * kSpacing;
        o.transform().setPosition({x, 0, z});
        if (shape == Shape::Arena) {
            auto& trigger = o.AddComponent<engine::SphereCollider>();
            trigger.setIsTrigger(true);
        }
        o.AddComponent<engine::MeshRenderer>().setMesh(engine::PrimitiveType::Sphere);
        auto& hopper = o.AddComponent<Hopper>();
        hopper.target = o.transform().position();
    }
}

// A hub-sized UI: three canvases of twenty images each.
void BuildHubUi(engine::Scene& scene) {
    for (int c = 0; c < 3; ++c) {
        engine::Canvas& canvas = engine::Canvas::Create(scene, "Canvas", c);
        for (int i = 0; i < 20; ++i) {
            engine::GameObject& o = canvas.gameObject().CreateChild("Icon");
            engine::RectTransform::Of(o).setSizeDelta({100, 100});
            o.transform().setPosition({100 + 40 * i, 200 + 500 * c, 0});
            o.AddComponent<engine::Image>();
        }
    }
}

void PerObject(benchmark::State& state, int count) {
    state.counters["per_object"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One frame of N objects, every phase: fixed steps, routines, visibility.
void Frame(benchmark::State& state, Shape shape) {
    const int count = static_cast<int>(state.range(0));
    engine::Runtime runtime(bench::AppOptions());
    engine::Engine& engine = runtime.engine();
    engine.RegisterScene("arena", [&](engine::Scene& s) { BuildArena(s, count, shape); });
    engine.LoadSceneNow("arena");
    for (int i = 0; i < 60; ++i) runtime.Frame(kFrame);  // past the starts and the first hops
    for (auto _ : state) runtime.Frame(kFrame);
    PerObject(state, count);
}

void Objects(benchmark::State& state) {
    Frame(state, Shape::Arena);
}
BENCHMARK(Objects)
    ->Name("engine/objects")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond);

// The same without the triggers: the difference is the 3D physics' share.
void ObjectsNoColliders(benchmark::State& state) {
    Frame(state, Shape::NoColliders);
}
BENCHMARK(ObjectsNoColliders)
    ->Name("engine/objects_no_colliders")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond);

// Loading a scene of N objects (each starts its hop), loading an empty one over it, and the
// empty scene's first frame, where the engine tidies up after the unload.
void LoadUnload(benchmark::State& state, Shape shape) {
    const int count = static_cast<int>(state.range(0));
    engine::Runtime runtime(bench::AppOptions());
    engine::Engine& engine = runtime.engine();
    engine.RegisterScene("arena", [&](engine::Scene& s) { BuildArena(s, count, shape); });
    engine.RegisterScene("empty", [](engine::Scene&) {});
    for (auto _ : state) {
        engine.LoadSceneNow("arena");
        engine.LoadSceneNow("empty");
        runtime.Frame(kFrame);
    }
    PerObject(state, count);
}

void SceneLoadUnload(benchmark::State& state) {
    LoadUnload(state, Shape::Arena);
}
BENCHMARK(SceneLoadUnload)
    ->Name("scene/load_unload")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond);

void SceneLoadUnloadNoColliders(benchmark::State& state) {
    LoadUnload(state, Shape::NoColliders);
}
BENCHMARK(SceneLoadUnloadNoColliders)
    ->Name("scene/load_unload_no_colliders")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond);

// One walk of a hub-sized UI beside N objects of the world. The event system, the drawing and
// the driver each walk the UI every frame, so a walk must cost what the UI holds, whatever the
// world around it.
void UiWalk(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Runtime runtime(bench::AppOptions());
    engine::Engine& engine = runtime.engine();
    engine.RegisterScene("arena", [&](engine::Scene& s) {
        BuildArena(s, count, Shape::NoColliders);
        BuildHubUi(s);
    });
    engine.LoadSceneNow("arena");
    runtime.Frame(kFrame);
    for (auto _ : state) benchmark::DoNotOptimize(engine::CollectUi(engine).size());
}
BENCHMARK(UiWalk)->Name("ui/walk")->Arg(0)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace
