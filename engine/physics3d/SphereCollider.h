// SphereCollider: a sphere around the centre offset; its radius scales with the largest axis.
#pragma once

#include "engine/physics3d/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r) {
        radius_ = r;
        Changed();
    }

protected:
    Vector3 LocalExtents() const override { return Vector3(std::abs(radius_)); }
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
    uint64_t ShapeHash(const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
