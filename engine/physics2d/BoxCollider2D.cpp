/*
 * Stores a new box size if it passes the check and tells the base collider that its shape changed.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/core/Log.h"

namespace engine {

void BoxCollider2D::setSize(const Vector2& size) {
    // Negated so that NaN is refused too; 0 passes.
    if (!(size.x >= 0 && size.y >= 0)) {
        log::Error("physics2d: box size ({}, {}) on '{}' must not be negative; kept ({}, {})",
                   size.x, size.y, name(), size_.x, size_.y);
        return;
    }
    size_ = size;
    ShapeChanged();
}

}  // namespace engine
