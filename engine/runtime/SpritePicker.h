// SpritePicker: finds the world sprite under a screen point, for pointer events on sprites.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// The sprite drawn on top at `screen` (pixels, origin bottom-left) among those that some
// component of theirs (or of an ancestor) takes pointer events for: cameras from the last drawn
// down, then the highest sorting order, then the nearest. nullptr when none is there.
GameObject* PickSprite(Vector2 screen);

}  // namespace engine
