// Rigidbody: puts its object under Bullet's dynamics. The colliders of its object and of the
// children without a body of their own make its shape; after each step a dynamic body writes its
// pose into the transform, a kinematic one follows the transform.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics3d/ForceMode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class btRigidBody;
class btCompoundShape;
class btCollisionObject;

namespace engine {

class Physics3D;
class Collider;

// Axes locked against the solver; combine with |.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
    FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Kilograms, > 0 (bad values are refused with a log line).
    float mass() const { return mass_; }
    void setMass(float kg);
    // Linear and angular damping, per second, >= 0.
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    // A kinematic body is moved by its transform (or MovePosition) and pushes dynamic ones.
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool on);

    // m/s and radians/s, world axes.
    Vector3 velocity() const;
    void setVelocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void setAngularVelocity(const Vector3& w);

    RigidbodyConstraints constraints() const { return constraints_; }
    // Locked axes keep their velocity at zero; a fully frozen body still reports contacts, and
    // follows its transform when a parent moves it.
    void setConstraints(RigidbodyConstraints c);

    void AddForce(const Vector3& v, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& v, ForceMode mode = ForceMode::Force);

    // World pose; setting it teleports and keeps the velocity.
    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    // Moves the body to the pose at the next step (kinematic bodies sweep through, pushing).
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics3D;
    friend Collider* ColliderOf(const btCollisionObject& o, int childIndex);
    void ApplyFactors();
    void ApplyMass();
    void DropShape();  // back to an empty shape until the next step rebuilds it

    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    // The pose written into the transform after the last step: a different transform pose
    // means someone (code or a moving parent) placed the object, and the body follows.
    Vector3 writtenPosition_{0};
    Quaternion writtenRotation_{1, 0, 0, 0};
    bool posed_ = false;
    Vector3 stepVelocity_{0};  // before the last step, for the contacts' relative velocity
    // The compound's children, in the order their colliders were registered; kept by the
    // world's sync as colliders join and leave.
    std::vector<Collider*> parts_;
    std::vector<Collider*> riders_;  // every collider resolved to this body: parts and triggers
    uint64_t shapeKey_ = 0;          // hash of the child colliders the compound was built from
    uint64_t syncedStamp_ = 0;       // the transform's world stamp at the last sync
    bool reshape_ = true;            // a part joined, left or changed since the last sync
    Physics3D* world_ = nullptr;     // set while the body is in a world (that world removes it)
    // Its Bullet body is in the Bullet world. A kinematic body without solid parts has no shape
    // to meet anything with (its triggers are Bullet objects of their own) and stays out.
    bool inBullet_ = false;
    size_t slot_ = 0;  // its place in the world's list
};

}  // namespace engine
