/*
 * Turns the main camera's pixel rectangle into world corners once, in Awake. A newer component
 * destroys the object of the older one and takes over Instance. Without a main camera the corners
 * stay at zero.
 */
#include "games/tumblor/BoundaryController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Tumblor {

void BoundaryController::Awake() {
    if (BoundaryController* old = Instance.get(); old && old != this)
        engine::DestroyImmediate(old->gameObject());
    Instance = engine::Ref<BoundaryController>(*this);
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::ViewRect r = camera->pixelRect();
    // A camera at z -10 gives a depth of 10, which puts the corners on the z = 0 plane.
    const float depth = -camera->transform().position().z;
    auto at = [&](float x, float y) {
        const engine::Vector3 p = camera->ScreenToWorldPoint({x, y, depth});
        return engine::Vector2{p.x, p.y};
    };
    border = {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height),
              at(r.x + r.width, r.y)};
}

}  // namespace Tumblor
