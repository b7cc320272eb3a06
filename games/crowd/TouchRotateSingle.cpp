/*
 * Turns a held pointer drag into a shared direction that PlayerMovement reads each frame. A press
 * records the origin, later held frames update the direction and the knob, and release only
 * recentres the knob. Despite its name, eulerRotation holds a direction vector and not angles.
 */
#include "games/crowd/TouchRotateSingle.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

void TouchRotateSingle::Start() {
    dpi = 96;
    if (knob) knobHome_ = knob->anchoredPosition();
}

void TouchRotateSingle::PlaceKnob(engine::Vector3 direction) {
    if (knob)
        knob->setAnchoredPosition(knobHome_ +
                                  engine::Vector2(direction.x, direction.z) * knobTravel);
}

// At 96 dpi the limit of 0.3 inch is 28.8 pixels: 14.4 pixels right gives x 0.5, and 96 pixels up
// is cut to z 1.
engine::Vector3 TouchRotateSingle::DirectionOf(engine::Vector2 from, engine::Vector2 to) const {
    engine::Vector2 d = (to - from) / dpi;
    const float length = glm::length(d);
    if (length > maxDistanceInInch) d *= maxDistanceInInch / length;
    return {d.x / maxDistanceInInch, 0, d.y / maxDistanceInInch};
}

void TouchRotateSingle::Update() {
    const engine::Vector2 at(engine::Input::mousePosition());
    if (engine::Input::GetMouseButtonDown(0)) {
        initialPosition = at;
        dragging_ = true;
    } else if (dragging_ && engine::Input::GetMouseButton(0)) {
        const engine::Vector3 direction = DirectionOf(initialPosition, at);
        // A drag back at its origin has no direction, so the last one is kept.
        if (engine::math::Magnitude(direction) > 0) eulerRotation = direction;
        PlaceKnob(direction);
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        dragging_ = false;
        PlaceKnob(engine::Vector3(0));
    }
}
