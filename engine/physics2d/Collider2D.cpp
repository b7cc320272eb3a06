#include "engine/physics2d/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

namespace engine {

void Collider2D::OnEnable() {
    Physics2D::Of(gameObject().scene()).AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return attached_.get();
}

void Collider2D::ShapeChanged() {
    dirty_ = true;
    // Re-placed at once while in a world, so a query right after a change sees the new shape.
    if (fixture_ && world_) world_->AddCollider(*this);
}

void Collider2D::setIsTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    ShapeChanged();
}

void Collider2D::setOffset(const Vector2& offset) {
    offset_ = offset;
    ShapeChanged();
}

Bounds2D Collider2D::bounds() const {
    if (!fixture_) return {};
    b2AABB box;
    const b2Shape* shape = fixture_->GetShape();
    shape->ComputeAABB(&box, fixture_->GetBody()->GetTransform(), 0);
    // A Box2D box carries a thin skin around it; the collider's bounds are the box itself.
    float skin = shape->GetType() == b2Shape::e_polygon ? shape->m_radius : 0.0f;
    return {{box.lowerBound.x + skin, box.lowerBound.y + skin},
            {box.upperBound.x - skin, box.upperBound.y - skin}};
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
    return fixture_ && fixture_->TestPoint({point.x, point.y});
}

}  // namespace engine
