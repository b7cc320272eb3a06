/*
 * Ties each collider to its scene's Physics3D world and builds the Bullet shapes for boxes,
 * spheres and capsules. Enabling registers it, disabling or destruction unregisters it, and
 * Changed asks for a resync in between. MakeShape and ShapeHash must agree: whatever alters the
 * shape must alter its hash too.
 */
#include "engine/physics3d/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Hash.h"
#include "engine/core/Scene.h"
#include "engine/core/SlabPool.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <new>

namespace engine {

namespace {
// Bullet degenerates on zero-sized shapes: a collider scaled to nothing stays a speck.
constexpr float kSmallest = 1e-4f;

// FNV's constants, a word at a time: the hash only tells shapes apart within a run.
uint64_t Hash(uint64_t kind, std::initializer_list<float> values) {
    uint64_t h = Fnv1a64::kOffsetBasis ^ kind;
    // Rounds to steps of 0.00001, so 1.0 and 1.000001 both enter as 100000 and share a hash.
    for (float v : values) h = (h ^ static_cast<uint64_t>(std::llround(v * 1e5))) * Fnv1a64::kPrime;
    return h;
}
float Biggest(const Vector3& s) {
    return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}
}  // namespace

void Collider::FreeBulletObject::operator()(btCollisionObject* object) const {
    object->~btCollisionObject();
    // The size must match the constructor's allocation, so object_ may hold only a plain
    // btCollisionObject.
    slab::Free(object, sizeof(btCollisionObject));
}

Collider::Collider() : object_(new (slab::Allocate(sizeof(btCollisionObject))) btCollisionObject) {
    object_->setUserIndex(bt::kCollider);
    object_->setUserPointer(this);
}

Collider::~Collider() {
    // Must come before the members are freed, as the world may still use object_ and shape_. The
    // derived part is already gone, so Unregister cannot call the shape virtuals.
    if (world_) world_->Unregister(*this);
}

void Collider::OnEnable() {
    gameObject().scene().System<Physics3D>().Register(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Collider::Changed() {
    if (world_) world_->Resync(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (standsAlone()) return nullptr;
    // Starts at the collider's own object; a disabled body is passed over and the search goes on
    // upwards.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* b = t->gameObject().GetComponent<Rigidbody>(); b && b->isActiveAndEnabled())
            return b;
    return nullptr;
}

Bounds Collider::bounds() const {
    return Bounds::Transformed(transform().localToWorldMatrix(), {center_, LocalExtents()});
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vector3& scale) const {
    // Mirrored scales count by size: size (2, 1, 0) at scale (1, -3, 1) gives halves (1, 1.5,
    // 0.0001).
    const Vector3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vector3(kSmallest));
    return std::make_unique<btBoxShape>(bt::To(half));
}
uint64_t BoxCollider::ShapeHash(const Vector3& scale) const {
    const Vector3 s = size_ * scale;
    return Hash(1, {s.x, s.y, s.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vector3& scale) const {
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2) becomes
    // 1.5.
    return std::make_unique<btSphereShape>(std::max(kSmallest, std::abs(radius_) * Biggest(scale)));
}
uint64_t SphereCollider::ShapeHash(const Vector3& scale) const {
    return Hash(2, {radius_ * Biggest(scale)});
}

Vector3 CapsuleCollider::LocalExtents() const {
    const float r = std::abs(radius_);
    return {r, std::max(std::abs(height_) * 0.5f, r), r};
}
std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vector3& scale) const {
    const float r =
        std::max(kSmallest, std::abs(radius_) * std::max(std::abs(scale.x), std::abs(scale.z)));
    const float h = std::abs(height_ * scale.y);
    // Bullet wants the length between the cap centres: radius 0.5 and height 2 give 1. At scale
    // (3, 1, 1) the caps alone exceed the height, so it stops at 0, a sphere of radius 1.5.
    return std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2 * r));
}
uint64_t CapsuleCollider::ShapeHash(const Vector3& scale) const {
    return Hash(3, {radius_ * std::max(std::abs(scale.x), std::abs(scale.z)), height_ * scale.y});
}

}  // namespace engine
