/*
 * Places the sun by the boundary's top-right corner, then holds it at a fixed offset from the
 * camera.
 */
#include "games/tumblor/SunController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "games/tumblor/BoundaryController.h"

namespace Tumblor {

void SunController::Start() {
    if (BoundaryController* b = BoundaryController::Instance.get())
        transform().setPosition({b->right() + 1, b->top() - 1, 0});
    // The offset is camera minus sun: with 0 and 7 it is -7, so a camera at 10 puts the sun at 17.
    if (engine::Camera* camera = engine::Camera::main())
        pos = camera->transform().position() - transform().position();
}

void SunController::LateUpdate() {
    transform().Rotate({0, 0, 10 * engine::Time::deltaTime()});
    if (engine::Camera* camera = engine::Camera::main())
        transform().setPosition(camera->transform().position() - pos);
}

}  // namespace Tumblor
