// CharacterController: a capsule moved by code, not by forces. Move() slides it along the solid
// geometry in its way; it touches triggers (they get OnTriggerEnter with this collider) and
// pushes nothing.
#pragma once

#include "engine/physics3d/CapsuleCollider.h"

namespace engine {

class CharacterController : public CapsuleCollider {
public:
    // Moves by `delta` (world metres), sliding along whatever blocks the way.
    void Move(const Vector3& delta);
    // The last Move ended standing on something (a blocking normal pointing mostly up).
    bool isGrounded() const { return grounded_; }
    // Velocity of the last Move (m/s over the frame's delta time).
    Vector3 velocity() const { return velocity_; }
    // Steepest ground, in degrees, that still counts as ground.
    float slopeLimit = 45;

protected:
    bool standsAlone() const override { return true; }

private:
    bool grounded_ = false;
    Vector3 velocity_{0};
};

}  // namespace engine
