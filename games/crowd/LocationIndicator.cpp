/*
 * Turns a target's world position into screen places for the marker's two parts. FixedUpdate
 * projects a point above the target through the main camera, Place works out the layout without
 * touching the scene, and the result is then applied to the transforms. Without a target or camera
 * the parts stay where they were.
 */
#include "games/crowd/LocationIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "games/crowd/CrowdLog.h"
#include "games/crowd/CrowdText.h"

#include <cmath>

LocationIndicator::Placement LocationIndicator::Place(engine::Vector3 p, engine::Vector2 size,
                                                      float nearPlane, float farPlane) const {
    Placement out;
    out.onScreen =
        p.x > 0 && p.x < size.x && p.y > 0 && p.y < size.y && p.z > nearPlane && p.z < farPlane;
    if (out.onScreen) {
        // Zero degrees means pointing up, as in the off-screen case, so half a turn points down at
        // the target.
        out.arrowDegrees = 180;
        out.stational = p + onScreenPositionOffset;
        out.arrow = p + onScreenPositionOffset + onScreenPositionOffsetArrow;
        // p.z is a depth, not a UI coordinate, so it must not reach the parts. With the default
        // offsets a target at (400, 300) puts them at (400, 400) and (400, 500).
        out.stational.z = out.arrow.z = 0;
        return out;
    }
    // The centre has z 0, so q.z below is still the depth and its sign tells front from behind.
    const engine::Vector3 c(size.x / 2, size.y / 2, 0);
    engine::Vector3 q = p - c;
    // Behind the camera the projection comes out mirrored.
    if (q.z < 0) q = -q;
    // The angle is measured from straight up, so cos(a) > 0 means the upper half of the screen.
    const float a = std::atan2(q.y, q.x) - engine::math::kPi / 2;
    const float m = std::cos(a) / std::sin(a);
    // Half the screen, scaled: 1 puts the marker on the very edge, smaller values pull it inwards.
    const engine::Vector2 bounds = engine::Vector2(c.x, c.y) * offScreenPositionOffset;
    engine::Vector2 at = std::cos(a) > 0 ? engine::Vector2(-bounds.y / m, bounds.y)
                                         : engine::Vector2(bounds.y / m, -bounds.y);
    // The line was first cut at the top or bottom edge; if that lies beyond a side, it is cut
    // there instead. On 800 by 600 with p (1200, 700), q is (800, 400) and m is -0.5, giving (600,
    // 300). As 600 exceeds 400 it becomes (400, 200), or (800, 500) on screen.
    if (at.x > bounds.x)
        at = {bounds.x, -m * bounds.x};
    else if (at.x < -bounds.x)
        at = {-bounds.x, m * bounds.x};
    out.stational = out.arrow = engine::Vector3(at.x + c.x, at.y + c.y, 0);
    out.arrowDegrees = a * engine::math::kRad2Deg;
    return out;
}

void LocationIndicator::FixedUpdate() {
    engine::Transform* target = TargetToIndicate.get();
    if (!target) {
        crowd_log::Once(crowd_text::Cat({"Attached to ", name()}));
        return;
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 p =
        camera->WorldToScreenPoint(target->position() + engine::Vector3(0, 4, 0));
    const engine::ViewRect screen = camera->pixelRect();
    const Placement place =
        Place(p, {screen.width, screen.height}, camera->nearClipPlane(), camera->farClipPlane());
    isOnScreen = place.onScreen;
    if (engine::Transform* arrow = UiRotational.get()) {
        // Only this part turns; UiStational is just moved, so it stays upright.
        arrow->setLocalRotation(engine::math::Euler(0, 0, place.arrowDegrees));
        arrow->setPosition(place.arrow);
    }
    if (engine::Transform* fixed = UiStational.get()) fixed->setPosition(place.stational);
}
