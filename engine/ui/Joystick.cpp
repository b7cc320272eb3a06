/*
 * Turns the press that began on the stick into a reading no longer than 1. The press is remembered
 * as a finger and a press number, and both are checked against InputState at each read, so nothing
 * has to tell the stick that the finger was lifted.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void Joystick::setRadius(float pixels) {
    // The negated comparison refuses NaN as well; the radius is a divisor in Value().
    if (!(pixels > 0) || !std::isfinite(pixels)) {
        log::Warn("joystick radius {} of '{}' refused: it must be above 0", pixels, name());
        return;
    }
    radius_ = pixels;
}

bool Joystick::isHeld() const {
    if (finger_ < 0) return false;
    const PointerState* p = InputState::Current().FindPointer(finger_);
    // The press number tells a later press of the same finger from the one taken over.
    return p && p->held && p->press == press_;
}

Vector2 Joystick::Value() const {
    if (!isHeld()) return {0, 0};
    const PointerState* p = InputState::Current().FindPointer(finger_);
    Vector2 v = (p->position - Vector2(transform().position())) / radius_;
    const float length = glm::length(v);
    // With radius 100, an offset of (300, 400) gives (3, 4), length 5, cut to (0.6, 0.8).
    return length > 1 ? v / length : v;
}

void Joystick::BeginWithPointer(int finger) {
    const PointerState* p = InputState::Current().FindPointer(finger);
    if (!p || !p->held) {
        log::Warn("joystick '{}' cannot follow finger {}: it is not down", name(), finger);
        return;
    }
    finger_ = finger;
    press_ = p->press;
}

void Joystick::OnPointerDown(PointerEventData& e) {
    BeginWithPointer(e.pointerId);
}

void Joystick::LateUpdate() {
    if (RectTransform* knob = handle.get())
        knob->transform().setPosition(transform().position() + Vector3(Value() * radius_, 0));
}

void Joystick::OnDisable() {
    finger_ = -1;
}

}  // namespace engine
