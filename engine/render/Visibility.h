// Visibility: once a frame, decides for every renderer whether an enabled camera sees it and
// tells its object when that changes.
#pragma once

namespace engine {

class Engine;

// A renderer is visible when it is enabled, has something to draw, sits on an active object,
// and its bounds meet the view volume (near to far) of at least one enabled camera on an
// active object whose cullingMask holds the object's layer. Every component of the object gets
// OnBecameVisible / OnBecameInvisible when that changes — after all renderers were decided, so
// handlers may create, destroy or move anything. Renderers start invisible.
//
// Call once a frame after the game has moved things and deferred destroys are done: the
// runtime runs it at FramePhase::Render.
void UpdateVisibility(Engine& engine);

}  // namespace engine
