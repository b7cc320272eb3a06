// TrailingCamera: the physics step of an arena camera that trails its player from a fixed
// height and a distance behind, never turning, and eases its offsets toward new ones when the
// player grows. The arenas' camera components keep their own offsets and call this.
#pragma once

#include "engine/core/Transform.h"

struct CameraOffsets {
    float x = 0, y = 0, z = 0;
};

// Moves `camera` a twentieth of the way to the followed point plus `now` (y is a height, not
// above the point), then eases `now` toward `wanted` by the step; x is not eased.
void TrailStep(engine::Transform& camera, engine::Vector3 followed, CameraOffsets& now,
               const CameraOffsets& wanted);
