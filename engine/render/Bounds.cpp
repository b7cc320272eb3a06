/*
 * Keeps an axis-aligned box as a centre and half sizes, so containment and overlap both compare a
 * centre distance with a reach on each axis. Growing to hold something goes through the corners
 * and back through FromMinMax.
 */
#include "engine/render/Bounds.h"

#include <cmath>

namespace engine {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    // Sorting per axis accepts opposite corners in either order and keeps the extents from going
    // negative: (4, 0, 0) and (0, 2, 0) give centre (2, 1, 0) and extents (2, 1, 0).
    Vector3 lo = glm::min(min, max);
    Vector3 hi = glm::max(min, max);
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

bool Bounds::IsFinite() const {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(center[i]) || !std::isfinite(extents[i])) return false;
    return true;
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 d = glm::abs(o.center - center);
    Vector3 reach = extents + o.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

void Bounds::Encapsulate(const Vector3& p) {
    *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
}

void Bounds::Encapsulate(const Bounds& o) {
    *this = FromMinMax(glm::min(min(), o.min()), glm::max(max(), o.max()));
}

void Bounds::Expand(float amount) {
    // A negative amount shrinks the box, and the clamp stops it at its centre: extents of 1 with
    // an amount of -3 become 0, not -0.5.
    extents = glm::max(extents + Vector3(amount * 0.5f), Vector3(0));
}

Bounds Bounds::Transformed(const glm::mat4& m, const Bounds& local) {
    // Each world half size is the sum of the absolute projections of the local half sizes.
    Vector3 center(m * glm::vec4(local.center, 1));
    // A box with half sizes (2, 1, 0) turned 90 degrees about z adds (0, 2, 0) and (1, 0, 0),
    // giving (1, 2, 0).
    Vector3 extents(0);
    for (int col = 0; col < 3; ++col) extents += glm::abs(Vector3(m[col])) * local.extents[col];
    return {center, extents};
}

}  // namespace engine
