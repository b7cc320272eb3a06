// The live canvases of the process, kept by Canvas's constructor and destructor, so that the UI
// walk (drawing, hit tests, pointer events: several times a frame) visits the few canvases there
// are instead of every object of the engine. An entry is valid exactly as long as it is listed.
#pragma once

#include <vector>

namespace engine {

class Canvas;
class Engine;

namespace detail {

std::vector<Canvas*>& CanvasRegistry();  // no particular order

// The root canvases of `engine` on active objects, enabled or not, one an object (its first
// canvas), in the objects' creation order: what FindObjectsOfType<Canvas>() gives, filtered to
// roots, and so what decides which of two canvases of one sorting order lies on top.
void CollectRootCanvases(const Engine& engine, std::vector<Canvas*>& out);

}  // namespace detail
}  // namespace engine
