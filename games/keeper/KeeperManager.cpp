/*
 * Drags a 2D body towards the held pointer, a share of the gap at each physics step, and zeroes
 * its velocity when nothing is held or no camera exists.
 */
#include "games/keeper/KeeperManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

void KeeperManager::FixedUpdate() {
    engine::Rigidbody2D* body = rigid.get();
    if (!body) return;
    engine::Camera* camera = engine::Camera::main();
    if (!engine::Input::GetMouseButton(0) || !camera) {
        body->setVelocity({0, 0});
        return;
    }
    engine::Vector3 pointer = engine::Input::mousePosition();
    pointer.z = 1;
    const engine::Vector3 world = camera->ScreenToWorldPoint(pointer);
    const engine::Vector2 at = body->position();
    const engine::Vector2 target{world.x, world.y};
    // Dividing by the gap makes the x step the same at any distance: with movSpeed 400 and a step
    // of 0.02 s it is 0.4 units, so a gap of 2 gives t = 0.2 and one below 0.4 is clamped to 1.
    const float dx = std::fabs(target.x - at.x);
    // A target straight above or below lands at once (the ratio's limit).
    const float t =
        dx > 0 ? std::clamp(movSpeed * engine::Time::deltaTime() / (dx * 20), 0.0f, 1.0f) : 1.0f;
    // The same share applies to y, so the path is straight and a steep one is covered faster.
    body->MovePosition(at + (target - at) * t);
}
