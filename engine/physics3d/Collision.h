// Collision, ContactPoint, RaycastHit: what contact handlers and ray casts are told.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

struct ContactPoint {
    Vector3 point{0};      // world position, on the other collider's surface
    Vector3 normal{0};     // world direction, from the other collider towards this one
    float separation = 0;  // metres; negative while the shapes overlap
};

// Handed to OnCollisionEnter, seen from the receiver: everything here is about the other side.
struct Collision {
    Ref<Collider> collider;
    // The other side's body object when it has a body, else the collider's own object.
    Ref<GameObject> gameObject;
    Ref<Rigidbody> rigidbody;     // empty for a collider without a body
    Vector3 relativeVelocity{0};  // other side's velocity minus ours at the step (m/s)
    std::vector<ContactPoint> contacts;
};

struct RaycastHit {
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;  // metres from the ray's origin
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
};

}  // namespace engine
