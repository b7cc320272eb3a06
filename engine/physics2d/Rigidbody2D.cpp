/*
 * Keeps a stored copy of each setting beside the Box2D body, so setters work with or without one
 * and ApplySettings can replay the values onto a body. Enabling and setSimulated join or leave the
 * scene's Physics2D world, which owns the body. Forces and MovePosition need a live body and are
 * logged and dropped without one. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BodyType.h"
#include "engine/physics2d/Physics2D.h"

#include <box2d/box2d.h>

namespace engine {

using physics2d_detail::ToB2;

void Rigidbody2D::OnEnable() {
    if (simulated_) Physics2D::Of(gameObject().scene()).AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    // No world is held if the component was enabled with simulated_ off.
    if (world_) world_->RemoveBody(*this);
}

// Hands the settings kept in the component to the world's body.
void Rigidbody2D::ApplySettings() {
    if (!body_) return;
    body_->SetType(ToB2(type_));
    body_->SetGravityScale(gravityScale_);
    body_->SetFixedRotation(freezeRotation_);
    body_->SetBullet(bullet_);
    // Velocities go last because Box2D zeroes them when a body turns static, and the spin when
    // fixed rotation changes. The stored values replace whatever speed the body has reached.
    body_->SetLinearVelocity({velocity_.x, velocity_.y});
    body_->SetAngularVelocity(angularVelocity_ * math::kDeg2Rad);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (body_) body_->SetType(ToB2(type));
    // Triggers of a dynamic body live in Box2D, the others in the world's own tree.
    if (world_) world_->MarkDirty();
}

float Rigidbody2D::mass() const {
    return body_ ? body_->GetMass() : 1.0f;
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

Vector2 Rigidbody2D::velocity() const {
    // Box2D changes the speed as it steps, so the body is asked first; velocity_ holds just the
    // last value set here.
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(const Vector2& v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * math::kRad2Deg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * math::kDeg2Rad);
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (!body_) {
        log::Warn(
            "physics2d: AddForce on '{}', which is not in a world (inactive or not "
            "simulated); ignored",
            name());
        return;
    }
    // The true wakes a sleeping body, which would otherwise ignore the push. An impulse of 6 on a
    // 2 kg body adds 3 m/s at once.
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) {
        log::Warn("physics2d: AddTorque on '{}', which is not in a world; ignored", name());
        return;
    }
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) body_->SetFixedRotation(freeze);
}

void Rigidbody2D::setIsBullet(bool bullet) {
    bullet_ = bullet;
    if (body_) body_->SetBullet(bullet);
}

void Rigidbody2D::setSimulated(bool on) {
    if (on == simulated_) return;
    simulated_ = on;
    // The flag is already stored, so an inactive component joins the world later, in OnEnable.
    if (!isActiveAndEnabled()) return;
    if (on)
        Physics2D::Of(gameObject().scene()).AddBody(*this);
    else if (world_)
        world_->RemoveBody(*this);
}

void Rigidbody2D::MovePosition(const Vector2& position) {
    if (!body_) {
        log::Warn("physics2d: MovePosition on '{}', which is not in a world; ignored", name());
        return;
    }
    // Only a request: position() still gives the old place, and another call before it is used
    // replaces it.
    move_ = position;
}

Vector2 Rigidbody2D::position() const {
    if (!body_) {
        Vector3 p = transform().position();
        return {p.x, p.y};
    }
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}

}  // namespace engine
