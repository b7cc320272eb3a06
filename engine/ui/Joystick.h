// Joystick: an on-screen stick. The pointer that went down on it (or, for a stick made at run
// time under a finger, the pointer handed to BeginWithPointer) drives it until that press ends;
// the stick then reads 0 again. Values are the pointer's offset from the stick's position divided
// by the radius, with no dead zone, kept within the unit circle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class RectTransform;

class Joystick : public Component {
public:
    Ref<RectTransform> handle;  // the knob, moved to where the stick points

    float radius() const { return radius_; }  // pixels of pointer travel for a full reading
    // Above 0; other values are refused with a log line.
    void setRadius(float pixels);

    float Horizontal() const { return Value().x; }  // -1 .. 1, +1 right
    float Vertical() const { return Value().y; }    // -1 .. 1, +1 up
    Vector2 Direction() const { return Value(); }   // (Horizontal, Vertical), length <= 1
    bool isHeld() const;

    // Takes over the press that `finger` holds now, for a stick placed under the pointer.
    // A finger that is not down is refused with a log line.
    void BeginWithPointer(int finger);

    bool ReceivesPointer() const override { return true; }
    void OnPointerDown(PointerEventData& e) override;
    // Moves the handle.
    void LateUpdate() override;
    void OnDisable() override;

private:
    Vector2 Value() const;

    float radius_ = 100;
    int finger_ = -1;
    uint64_t press_ = 0;  // which press of the finger drives the stick
};

}  // namespace engine
