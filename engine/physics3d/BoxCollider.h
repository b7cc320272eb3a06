// BoxCollider: a box of `size` (object units) around the centre offset.
#pragma once

#include "engine/physics3d/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    void setSize(const Vector3& s) {
        size_ = s;
        Changed();
    }

protected:
    Vector3 LocalExtents() const override { return glm::abs(size_) * 0.5f; }
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
    uint64_t ShapeHash(const Vector3& scale) const override;

private:
    Vector3 size_{1};
};

}  // namespace engine
