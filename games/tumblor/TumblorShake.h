// The shake the dash game's pieces share, and the one way they reach the cube.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace Tumblor {

class PlayerController;

// Every frame for `duration` seconds: the anchor plus a random point in the unit sphere times
// `amplitude`; then back on the anchor.
engine::Routine Shake(engine::Transform& t, engine::Vector3 anchor, float duration,
                      float amplitude);

// The scene's cube (through the game manager), or nothing.
PlayerController* ThePlayer();

// How far the cube has gone past `x`; 0 without a cube.
float PlayerPast(float x);

}  // namespace Tumblor
