// CircleCollider2D: a circle collider; radius in the object's local units, scaled by the larger
// of the object's x and y world scales.
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    Shape2D shape() const override { return {Shape2D::Kind::Circle, Vector2{0}, radius_}; }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
