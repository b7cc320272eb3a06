// Building a navmesh: a 40 × 40 m arena floor with one box cut out, the whole Recast pipeline
// through to the Detour mesh and crowd.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

#include <benchmark/benchmark.h>

namespace {

void BuildArena(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject& floor = engine.CreateObject("Arena");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.AddComponent<engine::NavMeshSurface>().size = {40, 1, 40};
    engine::GameObject& box = engine.CreateObject("Box");
    box.transform().setPosition({0, 1.5f, 0});
    box.AddComponent<engine::NavMeshObstacle>().size = {4, 3, 4};
    for (auto _ : state) benchmark::DoNotOptimize(engine::NavMesh::Build(engine.activeScene()));
}
BENCHMARK(BuildArena)->Name("nav/build_arena")->Unit(benchmark::kMillisecond);

}  // namespace
