// Transform: position, rotation and scale of a GameObject relative to its parent, and the
// ordered list of its children. Every object has exactly one, created with it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cstdint>

namespace engine {

enum class Space { Self, World };

class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void setLocalPosition(const Vector3& p) {
        localPosition_ = p;
        Touch();
    }
    void setLocalRotation(const Quaternion& q) {
        localRotation_ = glm::normalize(q);
        Touch();
    }
    void setLocalScale(const Vector3& s) {
        localScale_ = s;
        Touch();
        scaleStamp_ = stamp_;
    }

    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const;  // degrees, each in [0, 360)
    void setEulerAngles(const Vector3& degrees);
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(const Vector3& degrees);
    // Product of the scales up the tree (ignores rotation shear).
    Vector3 lossyScale() const;

    Vector3 forward() const;  // +z
    Vector3 up() const;       // +y
    Vector3 right() const;    // +x

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    // Turns forward towards the target; a zero direction leaves the rotation as it is.
    void LookAt(const Vector3& target, const Vector3& worldUp = {0, 1, 0});

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    // Walks "a/b/c" below this transform; inactive children are found too.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    // "Root/Child/Grandchild"
    std::string Path() const;

    // Differs from an earlier reading whenever the world pose or scale may have changed since:
    // the latest change stamp up the parent chain (every pose or scale setter and every
    // re-parenting stamps its transform from one rising counter). Costs the chain's depth.
    uint64_t worldStamp() const {
        uint64_t stamp = stamp_;
        for (const Transform* t = parent_; t; t = t->parent_) stamp = std::max(stamp, t->stamp_);
        return stamp;
    }
    // As worldStamp, for the world scale alone: the latest scale setter or re-parenting stamp
    // up the chain. A collider that only moves keeps its shape without measuring it.
    uint64_t scaleStamp() const {
        uint64_t stamp = scaleStamp_;
        for (const Transform* t = parent_; t; t = t->parent_)
            stamp = std::max(stamp, t->scaleStamp_);
        return stamp;
    }
    // Rises at every re-parenting anywhere: what hangs on a chain (the body a collider belongs
    // to) needs looking up again only after it changed.
    static uint64_t reparentings() { return reparentings_; }

private:
    friend class GameObject;
    friend class Engine;
    void RemoveChild(Transform* child);
    void Touch() { stamp_ = ++clock_; }
    // A new chain, or none: the world scale may change with it.
    void TouchChain() {
        Touch();
        scaleStamp_ = stamp_;
    }
    // The world matrix and rotation, kept while the world stamp they were made at holds: a
    // child's every position() would otherwise multiply its way up the whole chain.
    const glm::mat4& World() const;
    const glm::mat4& WorldInverse() const;
    const Quaternion& WorldRotation() const;

    static uint64_t clock_;  // the last stamp handed out (one counter: everything runs on main)
    static uint64_t reparentings_;
    static constexpr uint64_t kStale = ~uint64_t{0};  // no world stamp has this value

    Vector3 localPosition_{0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1};
    uint64_t stamp_ = 0;           // beside parent_: worldStamp reads both
    Transform* parent_ = nullptr;  // the hierarchy is kept consistent on every destroy
    uint64_t scaleStamp_ = 0;      // the stamp of the last scale setter or re-parenting
    std::vector<Transform*> children_;
    mutable uint64_t worldAt_ = kStale, inverseAt_ = kStale, rotationAt_ = kStale;
    mutable glm::mat4 world_{1};
    mutable glm::mat4 inverse_{1};
    mutable Quaternion rotation_{1, 0, 0, 0};
};

}  // namespace engine
