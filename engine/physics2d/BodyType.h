// BodyType: our body kinds in Box2D's terms (inside engine/physics2d only; includes Box2D).
#pragma once

#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

namespace engine::physics2d_detail {

inline b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

}  // namespace engine::physics2d_detail
