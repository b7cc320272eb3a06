// The live cameras and renderers of the process, kept up to date by their constructors and
// destructors, so the per-frame passes walk one flat list instead of every component of every
// object. An entry is valid exactly as long as it is listed; filter by engine and alive().
#pragma once

#include <vector>

namespace engine {

class Camera;
class Engine;
class Renderer;

namespace detail {

std::vector<Camera*>& CameraRegistry();      // creation order
std::vector<Renderer*>& RendererRegistry();  // no particular order

// The enabled cameras on active objects of `engine`, by depth then creation, into `out`.
void CollectCameras(const Engine& engine, std::vector<Camera*>& out);

// True when the renderer belongs to `engine` and is not being destroyed.
bool LiveIn(const Renderer& renderer, const Engine& engine);

}  // namespace detail
}  // namespace engine
