// Visibility: once a frame, decides for the renderers someone cares about whether an enabled
// camera sees them and tells their objects when that changes.
#pragma once

#include <cstdint>

namespace engine {

class Engine;
class Renderer;

// A renderer is visible when it is enabled, has something to draw, sits on an active object,
// and its bounds meet the view volume (near to far) of at least one enabled camera on an
// active object whose cullingMask holds the object's layer. Every component of the object gets
// OnBecameVisible / OnBecameInvisible when that changes — after all renderers were decided, so
// handlers may create, destroy or move anything. Renderers start invisible.
//
// Only renderers that someone cares about are tested: those whose object has a component that
// overrides OnBecameVisible or OnBecameInvisible, and those asked isVisible() once. A renderer
// that joins them after it has lived through passes is first decided, without telling anyone,
// against the cameras of the last pass, so what it reports is what that pass would have said
// of the renderer as it is now.
//
// Call once a frame after the game has moved things and deferred destroys are done: the
// runtime runs it at FramePhase::Render.
void UpdateVisibility(Engine& engine);

namespace detail {
// Passes run so far, by every engine of the process.
uint64_t VisibilityPassCount();
// What the last pass of the renderer's engine would have decided of it as it is now; false
// when no pass ran since the renderer was made.
bool SeenInLastPass(const Renderer& renderer);
// Tells the renderer's object that it is no longer seen (it is going away).
void TellInvisible(Renderer& renderer);
}  // namespace detail

}  // namespace engine
