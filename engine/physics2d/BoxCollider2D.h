// BoxCollider2D: a box collider; size and offset in the object's local units.
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void setSize(const Vector2& size);

protected:
    Shape2D shape() const override { return {Shape2D::Kind::Box, size_, 0}; }

private:
    Vector2 size_{1};
};

}  // namespace engine
