// Conversions between our glm types and Bullet's (private to the module).
#pragma once

#include "engine/core/Math.h"

#include <btBulletDynamicsCommon.h>

namespace engine::bt {

inline btVector3 To(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 From(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion To(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion From(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

// What a Bullet object's user index says its user pointer is.
enum Kind : int { kNone = 0, kCollider = 1, kBody = 2 };

}  // namespace engine::bt
