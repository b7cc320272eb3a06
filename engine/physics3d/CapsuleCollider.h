// CapsuleCollider: an upright capsule (local y) of total `height` including its caps; the
// radius scales with the larger of x and z, the height with y.
#pragma once

#include "engine/physics3d/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r) {
        radius_ = r;
        Changed();
    }
    float height() const { return height_; }
    void setHeight(float h) {
        height_ = h;
        Changed();
    }

protected:
    Vector3 LocalExtents() const override;
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
    uint64_t ShapeHash(const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
};

}  // namespace engine
