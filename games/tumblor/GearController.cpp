/*
 * Spins its object around the z axis, scaled by frame time.
 */
#include "games/tumblor/GearController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tumblor {

void GearController::Update() {
    transform().Rotate({0, 0, 150 * engine::Time::deltaTime()});
}

}  // namespace Tumblor
