/*
 * Wraps one Bullet rigid body and turns the component's settings into what the solver reads: mass,
 * inertia, damping, gravity and per-axis factors. Setters store the value in a field and push it
 * to Bullet through ApplyMass or ApplyFactors, so the fields can rebuild the Bullet state when the
 * body changes kind. Enabling registers the body with its scene's Physics3D, whose raw pointers
 * require it to unregister before it dies. Velocities and forces go straight to Bullet, while
 * MovePosition and MoveRotation leave a target for the next step.
 */
#include "engine/physics3d/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/Physics3D.h"

#include <cmath>

namespace engine {

namespace {
bool Has(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}
// Our drag is a decay rate per second (v shrinks by e^-drag each second); Bullet's damping is
// the fraction lost per second.
float Damping(float drag) {
    // Bullet scales velocity by (1 - damping)^dt, so this gives e^(-drag * dt) at any step length.
    // Drag 0 gives 0, and 0.05 gives about 0.049.
    return 1.0f - std::exp(-drag);
}
}  // namespace

Rigidbody::Rigidbody() : compound_(std::make_unique<btCompoundShape>(false, 0)) {
    // The inertia here is a placeholder until ApplyMass sets the real one; the compound has no
    // children yet.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get(),
                                                  btVector3(1, 1, 1));
    body_ = std::make_unique<btRigidBody>(info);
    // Index and pointer lead from a bare Bullet object, as in a contact, back to this component.
    body_->setUserIndex(bt::kBody);
    body_->setUserPointer(this);
    // Sleeping bodies stop reporting contacts (a frozen held ball must go on reporting).
    body_->setActivationState(DISABLE_DEACTIVATION);
    // Keeps Bullet from putting the world's gravity on the body, so that ApplyMass can decide it
    // per body from useGravity_.
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_->setDamping(Damping(drag_), Damping(angularDrag_));
}

Rigidbody::~Rigidbody() {
    if (world_) world_->Unregister(*this);
}

void Rigidbody::OnEnable() {
    gameObject().scene().System<Physics3D>().Register(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Rigidbody::DropShape() {
    // The parts' shapes may be freed before the next step rebuilds this body's shape.
    compound_ = std::make_unique<btCompoundShape>(false, 0);
    body_->setCollisionShape(compound_.get());
    shapeKey_ = 0;
    reshape_ = true;
}

// Order matters: Bullet's setGravity turns the acceleration into a force with the current mass, so
// it follows setMassProps.
void Rigidbody::ApplyMass() {
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (isKinematic_) {
        body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body_->setMassProps(0, btVector3(0, 0, 0));
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body_->setCollisionFlags(flags);
        btVector3 inertia(mass_, mass_, mass_);
        // An empty compound has no extent to compute inertia from, so the body keeps its mass on
        // each axis: 2 kg gives (2, 2, 2).
        if (body_->getCollisionShape() != compound_.get() || compound_->getNumChildShapes() > 0)
            body_->getCollisionShape()->calculateLocalInertia(mass_, inertia);
        body_->setMassProps(mass_, inertia);
    }
    body_->updateInertiaTensor();
    body_->setGravity(useGravity_ && world_ ? bt::To(world_->gravity()) : btVector3(0, 0, 0));
    ApplyFactors();
}

void Rigidbody::ApplyFactors() {
    using C = RigidbodyConstraints;
    const btVector3 lin(Has(constraints_, C::FreezePositionX) ? 0 : 1,
                        Has(constraints_, C::FreezePositionY) ? 0 : 1,
                        Has(constraints_, C::FreezePositionZ) ? 0 : 1);
    const btVector3 ang(Has(constraints_, C::FreezeRotationX) ? 0 : 1,
                        Has(constraints_, C::FreezeRotationY) ? 0 : 1,
                        Has(constraints_, C::FreezeRotationZ) ? 0 : 1);
    body_->setLinearFactor(lin);
    body_->setAngularFactor(ang);
    // The factors stop later changes but not motion already there. Freezing Y turns a velocity of
    // (3, -2, 0) into (3, 0, 0).
    body_->setLinearVelocity(body_->getLinearVelocity() * lin);
    body_->setAngularVelocity(body_->getAngularVelocity() * ang);
}

void Rigidbody::setMass(float kg) {
    // Written as !(kg > 0) so that NaN is refused too; the old mass stays in force.
    if (!(kg > 0) || !std::isfinite(kg)) {
        log::Warn("Rigidbody on '{}': mass {} refused, it must be above 0", name(), kg);
        return;
    }
    mass_ = kg;
    ApplyMass();
}

void Rigidbody::setDrag(float d) {
    // Negative drag becomes 0, and so does NaN, because the comparison in std::max fails.
    drag_ = std::max(0.0f, d);
    body_->setDamping(Damping(drag_), Damping(angularDrag_));
}

void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = std::max(0.0f, d);
    body_->setDamping(Damping(drag_), Damping(angularDrag_));
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    ApplyMass();
}

void Rigidbody::setIsKinematic(bool on) {
    if (on == isKinematic_) return;
    isKinematic_ = on;
    // Bullet sorts bodies into static, kinematic and dynamic when they enter the world.
    if (Physics3D* w = world_) {
        // Goes through the local copy, since world_ is set only while the body is in a world.
        w->Unregister(*this);
        w->Register(*this);
    } else {
        ApplyMass();
    }
}

Vector3 Rigidbody::velocity() const {
    return bt::From(body_->getLinearVelocity());
}
void Rigidbody::setVelocity(const Vector3& v) {
    if (isKinematic_) return;
    body_->setLinearVelocity(bt::To(v) * body_->getLinearFactor());
}
Vector3 Rigidbody::angularVelocity() const {
    return bt::From(body_->getAngularVelocity());
}
void Rigidbody::setAngularVelocity(const Vector3& w) {
    if (isKinematic_) return;
    body_->setAngularVelocity(bt::To(w) * body_->getAngularFactor());
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    ApplyFactors();
}

// With 2 kg, an Acceleration of 3 becomes a force of 6, and an Impulse of 6 adds 3 m/s at once.
// Forces add up until the step. VelocityChange bypasses Bullet's apply calls, so it must apply the
// axis locks itself.
void Rigidbody::AddForce(const Vector3& v, ForceMode mode) {
    if (isKinematic_) return;
    const btVector3 f = bt::To(v);
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            body_->applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body_->setLinearVelocity(body_->getLinearVelocity() + f * body_->getLinearFactor());
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& v, ForceMode mode) {
    if (isKinematic_) return;
    const btVector3 t = bt::To(v);
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            body_->applyTorque(t * mass_);
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
            break;
    }
}

Vector3 Rigidbody::position() const {
    return transform().position();
}
void Rigidbody::setPosition(const Vector3& p) {
    // Both poses are written, so Bullet has the new place before the next sync.
    transform().setPosition(p);
    btTransform pose = body_->getWorldTransform();
    pose.setOrigin(bt::To(p));
    body_->setWorldTransform(pose);
}
Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}
void Rigidbody::setRotation(const Quaternion& q) {
    transform().setRotation(q);
    btTransform pose = body_->getWorldTransform();
    // glm turns a zero quaternion into identity, where Bullet would divide by its squared length.
    pose.setRotation(bt::To(glm::normalize(q)));
    body_->setWorldTransform(pose);
}
// Nothing moves yet, and a second call before the step replaces the target.
void Rigidbody::MovePosition(const Vector3& p) {
    movePosition_ = p;
}
void Rigidbody::MoveRotation(const Quaternion& q) {
    moveRotation_ = glm::normalize(q);
}

}  // namespace engine
