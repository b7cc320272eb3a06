// Collider2D: a 2D shape on an object. It belongs to the nearest Rigidbody2D up the tree, or
// stands as a static collider when there is none. A trigger reports overlaps and pushes nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics2D;
class Rigidbody2D;

// A world-aligned box in metres.
struct Bounds2D {
    Vector2 min{0};
    Vector2 max{0};
    Vector2 center() const { return (min + max) * 0.5f; }
    Vector2 size() const { return max - min; }
};

// The shape a collider asks for, in its object's local units (before scale).
struct Shape2D {
    enum class Kind { Box, Circle } kind = Kind::Box;
    Vector2 size{1};
    float radius = 0.5f;
};

class Collider2D : public Component {
public:
    bool isTrigger() const { return trigger_; }
    void setIsTrigger(bool trigger);
    Vector2 offset() const { return offset_; }  // local units
    void setOffset(const Vector2& offset);

    // The body this collider moves with; nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // World box around the shape as last placed in the world (empty while not in it).
    Bounds2D bounds() const;
    bool OverlapPoint(const Vector2& point) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual Shape2D shape() const = 0;
    void ShapeChanged();

private:
    friend class Physics2D;

    bool trigger_ = false;
    Vector2 offset_{0};
    Ref<Rigidbody2D> attached_;
    b2Fixture* fixture_ = nullptr;  // owned by the scene's world
    // The static body of a collider without a Rigidbody2D, and the disabled one a trigger of
    // the world's own trees sits on (Physics2D.cpp says why).
    b2Body* ownBody_ = nullptr;
    int treeProxy_ = -1;          // its leaf in one of the world's trigger trees, or -1
    Bounds2D treeBox_;            // its shape's box where it stood when its leaf was last moved
    Physics2D* world_ = nullptr;  // the world it is registered with
    bool dirty_ = true;
    // Placement of the fixture in its body's frame, to see when it must be rebuilt.
    Vector2 placedCenter_{0};
    float placedAngle_ = 0;
    Vector2 placedExtent_{0};
    Vector3 placedScale_{0};
    int placedLayer_ = -1;
};

}  // namespace engine
