#include "engine/physics3d/CharacterController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/PhysicsInternals.h"

#include <cmath>

namespace engine {

namespace {

// Gap kept between the capsule and what blocks it, so the next sweep does not start inside.
constexpr float kSkin = 0.01f;
constexpr int kSlides = 4;

// Nearest solid shape in the way that the capsule moves into (not away from).
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btCollisionObject& self, const Physics3D& world, const btVector3& dir)
        : ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)),
          self_(self),
          world_(world),
          dir_(dir) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != &self_ && !IsTrigger(*o) && world_.LayersTouch(self_, *o);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                          : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                r.m_hitNormalLocal;
        if (n.dot(dir_) > -1e-4f) return 1;  // moving away from, or along, this surface
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
    const btCollisionObject& self_;
    const Physics3D& world_;
    btVector3 dir_;
};

}  // namespace

void CharacterController::Move(const Vector3& delta) {
    grounded_ = false;
    Transform& t = transform();
    if (!world_ || !std::isfinite(delta.x) || !std::isfinite(delta.y) || !std::isfinite(delta.z)) {
        if (world_) log::Warn("CharacterController on '{}': Move by a non-finite delta", name());
        return;  // not in a world (inactive or disabled): nothing to slide against
    }
    Physics3D* synced = world_;
    synced->Sync();
    // That sync hands a controller whose object changed scene to the new scene's world.
    if (world_ != synced) world_->Sync();
    btCollisionWorld& bw = world_->internals().world;
    auto* shape = static_cast<btConvexShape*>(shape_.get());
    const btQuaternion turn = bt::To(t.rotation());
    const float groundY = std::cos(slopeLimit * math::kDeg2Rad);
    const Vector3 start = t.TransformPoint(center_);
    Vector3 at = start;
    Vector3 remaining = delta;
    for (int i = 0; i < kSlides && glm::length(remaining) > 1e-6f; ++i) {
        const Vector3 to = at + remaining;
        SweepCallback cb(*object_, *world_, bt::To(remaining));
        bw.convexSweepTest(shape, btTransform(turn, bt::To(at)), btTransform(turn, bt::To(to)), cb);
        if (!cb.hasHit()) {
            at = to;
            break;
        }
        const float length = glm::length(remaining);
        const Vector3 dir = remaining / length;
        const float travel = std::max(0.0f, cb.m_closestHitFraction * length - kSkin);
        at += dir * travel;
        const Vector3 normal = glm::normalize(bt::From(cb.m_hitNormalWorld));
        if (normal.y >= groundY) grounded_ = true;
        remaining = dir * (length - travel);
        remaining -= normal * glm::dot(remaining, normal);  // slide along the surface
    }
    t.setPosition(t.position() + (at - start));
    object_->setWorldTransform(btTransform(turn, bt::To(at)));
    const float dt = Engine::Current().time().deltaTime;
    velocity_ = dt > 0 ? (at - start) / dt : Vector3(0);
}

}  // namespace engine
