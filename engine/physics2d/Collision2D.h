// Collision2D: what OnCollisionEnter2D hands a component about a contact that just began.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;   // world metres
    Vector2 normal;  // unit, pointing from the other collider towards this one
};

struct Collision2D {
    Ref<Collider2D> collider;       // the other collider
    Ref<Collider2D> otherCollider;  // this component's collider
    Ref<GameObject> gameObject;     // the other collider's object
    Ref<Rigidbody2D> rigidbody;     // the other collider's body (empty for a bare collider)
    Vector2 relativeVelocity{0};    // m/s: the other side's velocity minus this side's, at impact
    std::vector<ContactPoint2D> contacts;
};

}  // namespace engine
