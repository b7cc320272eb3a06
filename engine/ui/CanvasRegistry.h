// The root canvases of an engine, out of the live canvases of the process (a LiveList kept by
// Canvas's constructor and destructor), so that the UI walk (drawing, hit tests, pointer events:
// several times a frame) visits the few canvases there are instead of every object of the
// engine.
#pragma once

#include <vector>

namespace engine {

class Canvas;
class Engine;

namespace detail {

// The root canvases of `engine` on active objects, enabled or not, one an object (its first
// canvas), in the objects' creation order: what FindObjectsOfType<Canvas>() gives, filtered to
// roots, and so what decides which of two canvases of one sorting order lies on top.
void CollectRootCanvases(const Engine& engine, std::vector<Canvas*>& out);

}  // namespace detail
}  // namespace engine
