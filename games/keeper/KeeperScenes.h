// The keeper game's scene "scene", with the pictures and sounds it uses, and the hook by which
// the bridge grants its special points (video order 15).
#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

void RegisterKeeperScenes(engine::Engine& engine);
void BuildKeeperScene(engine::Scene& scene);
