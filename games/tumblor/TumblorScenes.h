// The dash game's scene: the run "VRDN", with the pictures and sounds it uses.
#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

void RegisterTumblorScenes(engine::Engine& engine);

// The builder of "VRDN" (benchmarks and tests build it directly).
void BuildVrdn(engine::Scene& scene);
