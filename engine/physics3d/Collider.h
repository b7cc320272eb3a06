// Collider: a shape on an object. It belongs to the nearest enabled Rigidbody up the tree
// (looked up again whenever its transform chain changes or a body comes or goes, so re-parenting
// moves it); without one it is static geometry, moved from its transform at the step after the
// transform changed. Shapes follow the object's world scale.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

#include <cstdint>
#include <memory>

class btCollisionShape;
class btCollisionObject;
struct btDbvtNode;

namespace engine {

class Physics3D;
class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // Triggers report OnTriggerEnter and never push.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on) {
        isTrigger_ = on;
        Changed();
    }
    // Local offset of the shape's centre from the object (object units, scaled with it).
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& c) {
        center_ = c;
        Changed();
    }

    // The body this collider moves with, or nullptr.
    Rigidbody* attachedRigidbody() const;
    // World axis-aligned box around the shape.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The unscaled local box around the shape, centred on its centre offset.
    virtual Vector3 LocalExtents() const = 0;
    // Makes the Bullet shape for the given world scale.
    virtual std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const = 0;
    // Parameters that change the shape, folded into its cache key.
    virtual uint64_t ShapeHash(const Vector3& scale) const = 0;
    // A character controller stands alone even under a body.
    virtual bool standsAlone() const { return false; }
    // A parameter changed: the next sync looks at the shape again though the transform did not.
    void Changed();

private:
    friend class Physics3D;
    friend class CharacterController;
    friend const Rigidbody* BodyOf(const btCollisionObject& o);

    bool isTrigger_ = false;
    Vector3 center_{0};
    std::unique_ptr<btCollisionShape> shape_;
    // Bullet's own allocator clears every block it hands out; a scene of triggers gets theirs
    // from the slab pool, beside the colliders.
    struct FreeBulletObject {
        void operator()(btCollisionObject* object) const;
    };
    // own Bullet object when not part of a body
    std::unique_ptr<btCollisionObject, FreeBulletObject> object_;
    uint64_t shapeHash_ = 0;
    Physics3D* world_ = nullptr;  // set while registered (that world unregisters it)
    // Resolved by the world's sync; while set, the body is in the same world and lists this
    // collider among its riders (and among its parts when solid).
    Rigidbody* owner_ = nullptr;
    bool part_ = false;     // a solid piece of owner_'s compound
    bool inWorld_ = false;  // object_ is in the Bullet world
    // A trigger without a body is kept out of Bullet, in the world's own box tree: its leaf
    // there, its box (with Bullet's contact threshold) as last placed, and the leaf's roomier
    // box, kept here too so that a move within it reads nothing of the tree.
    btDbvtNode* leaf_ = nullptr;
    Vector3 boxMin_{0}, boxMax_{0};
    Vector3 leafMin_{0}, leafMax_{0};
    uint64_t order_ = 0;  // when it was registered in its world (parts keep it)
    size_t slot_ = 0;     // its place in the world's list
};

}  // namespace engine
