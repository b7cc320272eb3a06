/*
 * Stores a new radius if it passes the check and tells the base collider that its shape changed.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include "engine/core/Log.h"

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    // Negated so that NaN is refused too; 0 passes.
    if (!(radius >= 0)) {
        log::Error("physics2d: circle radius {} on '{}' must not be negative; kept {}", radius,
                   name(), radius_);
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

}  // namespace engine
