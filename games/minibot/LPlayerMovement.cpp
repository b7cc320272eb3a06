/*
 * Turns a mover by dragging over the ground. Update casts the pointer onto the ground, stores the
 * press point and an angle, and sets the heading from the drag's direction plus that angle;
 * FixedUpdate moves the transform along whatever heading results.
 */
#include "games/minibot/LPlayerMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

// The heading of a flat direction, degrees about y (0 along +z).
float Yaw(engine::Vector3 d) {
    // The arguments are x then z, so +z gives 0, +x gives 90 and -x gives -90.
    return engine::math::kRad2Deg * std::atan2(d.x, d.z);
}

}  // namespace

// Returns false and leaves `at` untouched when there is no camera, no physics world or no hit
// within range. The height is flattened to 0, so drags compare in the plane.
bool LPlayerMovement::GroundUnderPointer(engine::Vector3& at) const {
    engine::Camera* camera = engine::Camera::main();
    auto* world = gameObject().scene().FindSystem<engine::Physics3D>();
    if (!camera || !world) return false;
    const engine::Vector3 p = engine::Input::mousePosition();
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector2{p.x, p.y});
    engine::RaycastHit hit;
    if (!world->Raycast(ray.origin, ray.direction, hit, kRange, myLayer)) return false;
    at = {hit.point.x, 0, hit.point.z};
    return true;
}

void LPlayerMovement::Update() {
    engine::Vector3 at{0};
    if (engine::Input::GetMouseButtonDown(0) && GroundUnderPointer(at)) {
        pressed_ = true;
        from_ = lastHit_ = at;
        const engine::Vector3 here = transform().position();
        const engine::Vector3 to{at.x - here.x, 0, at.z - here.z};
        // With a heading of 90 degrees and the press point at 30, the angle is 60; a drag towards
        // 10 then turns the mover to 70.
        angle_ = Yaw(transform().forward()) - Yaw(to);
    } else if (pressed_ && engine::Input::GetMouseButton(0) && GroundUnderPointer(at) &&
               at != lastHit_) {
        lastHit_ = at;
        // Measured from the press point, not from the last position. Back on that point the drag
        // has no direction, so the heading stays.
        const engine::Vector3 drag = at - from_;
        if (glm::length(drag) > 0)
            transform().setRotation(engine::math::Euler(0, Yaw(drag) + angle_, 0));
    }
    // A press that missed the ground never set the flag, so its drag turns nothing until a new
    // press lands.
    if (engine::Input::GetMouseButtonUp(0)) pressed_ = false;
}

void LPlayerMovement::FixedUpdate() {
    transform().setPosition(transform().position() +
                            transform().forward() * (kSpeed * engine::Time::fixedDeltaTime()));
}
