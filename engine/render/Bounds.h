// Bounds: an axis-aligned box in world units (centre and half sizes), as renderers report what
// they cover and cameras cull by.
#pragma once

#include "engine/core/Math.h"

#include <glm/mat4x4.hpp>

namespace engine {

struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};  // half the size on each axis, never negative

    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    // False when a coordinate is NaN or infinite (a transform that went bad): such a box is
    // never seen by a camera.
    bool IsFinite() const;
    // Points on the faces count as inside.
    bool Contains(const Vector3& point) const;
    // Boxes that only touch count as intersecting.
    bool Intersects(const Bounds& other) const;
    // Grows the box just enough to hold the point.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size by `amount` on every axis (world units; the extents by half of it).
    void Expand(float amount);

    // The world box around `local` carried through `matrix` (rotation and scale included): the
    // tightest axis-aligned box around the turned box.
    static Bounds Transformed(const glm::mat4& matrix, const Bounds& local);

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
