/*
 * Keeps a node's local position, rotation and scale, and derives its world values on demand.
 * World-space setters convert their argument into the parent's space and store the local result.
 * The cached matrices and rotation are recomputed, up through the parents, only when the stamp
 * differs from the one they were computed at, so a write to a local value has to be followed by a
 * touch. SetParent keeps parent_ and the children lists in step, then tells the engine.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

uint64_t Transform::clock_ = 0;
uint64_t Transform::reparentings_ = 0;

const glm::mat4& Transform::World() const {
    const uint64_t stamp = worldStamp();
    if (stamp == worldAt_) return world_;
    // Read right to left: scale, then rotate, then move. Unrotated, with scale 2 and position (5,
    // 0, 0), the local point (1, 0, 0) lands on (7, 0, 0).
    const glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) *
                            glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1), localScale_);
    world_ = parent_ ? parent_->World() * local : local;
    worldAt_ = stamp;
    return world_;
}

const glm::mat4& Transform::WorldInverse() const {
    const uint64_t stamp = worldStamp();
    if (stamp == inverseAt_) return inverse_;
    inverse_ = glm::inverse(World());
    inverseAt_ = stamp;
    return inverse_;
}

const Quaternion& Transform::WorldRotation() const {
    const uint64_t stamp = worldStamp();
    if (stamp == rotationAt_) return rotation_;
    // Normalized at each level so rounding errors do not build up down a deep chain.
    rotation_ =
        parent_ ? glm::normalize(parent_->WorldRotation() * localRotation_) : localRotation_;
    rotationAt_ = stamp;
    return rotation_;
}

glm::mat4 Transform::localToWorldMatrix() const {
    return World();
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return WorldInverse();
}

Vector3 Transform::position() const {
    // The local position is already in the parent's space, so this node's own matrix need not be
    // built.
    return parent_ ? Vector3(parent_->World() * glm::vec4(localPosition_, 1)) : localPosition_;
}

void Transform::setPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

Quaternion Transform::rotation() const {
    return parent_ ? WorldRotation() : localRotation_;
}

void Transform::setRotation(const Quaternion& q) {
    // Solves parent * local = q for local: under a parent turned 90 degrees about Y, a wanted 120
    // about Y is stored as 30.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->WorldRotation()) * q : q);
    Touch();
}

Vector3 Transform::eulerAngles() const {
    return math::EulerAngles(rotation());
}
void Transform::setEulerAngles(const Vector3& d) {
    setRotation(math::Euler(d));
}
Vector3 Transform::localEulerAngles() const {
    return math::EulerAngles(localRotation_);
}
void Transform::setLocalEulerAngles(const Vector3& d) {
    localRotation_ = math::Euler(d);
    Touch();
}

Vector3 Transform::lossyScale() const {
    // Multiplied axis by axis without regard to rotation, so the skew a rotated child gets under
    // an uneven scale is not expressed.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::forward() const {
    return rotation() * Vector3(0, 0, 1);
}
Vector3 Transform::up() const {
    return rotation() * Vector3(0, 1, 0);
}
Vector3 Transform::right() const {
    return rotation() * Vector3(1, 0, 0);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(World() * glm::vec4(p, 1));
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(WorldInverse() * glm::vec4(p, 1));
}
Vector3 Transform::TransformDirection(const Vector3& d) const {
    // Rotation only: position and scale have no effect, so the length is kept, unlike in
    // TransformPoint.
    return rotation() * d;
}
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::Translate(const Vector3& delta, Space space) {
    if (space == Space::World)
        setPosition(position() + delta);
    else
        setPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = math::Euler(euler);
    // The side of the product picks the axes: on the right the turn is about the node's own axes,
    // on the left about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = math::AngleAxis(degrees, axis);
    // Swings the offset from the pivot: 180 degrees about Y around the origin takes (1, 0, 0) to
    // (-1, 0, 0). The rotation below then turns the node by the same amount.
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    // A target at this very position gives no direction, so the rotation is left alone.
    if (glm::length(dir) < 1e-6f) return;
    setRotation(math::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts the node itself, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose has to be read before the links change, as afterwards it would be worked out
    // through the new parent.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    Transform* old = parent_;
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(pos);
        setRotation(rot);
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1);
        // Per axis, a world scale of 6 under a parent scale of 2 becomes a local 3. A parent axis
        // of 0 cannot be divided by, so the world scale is taken as it is.
        localScale_ = Vector3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                              parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                              parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
    }
    TouchChain();  // a new chain: the stamps above no longer say what moved this one
    ++reparentings_;
    // Told last, when the links and the pose are already final.
    gameObject().engine().OnSetParent(*this, old);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // An empty path yields this node, and empty parts are skipped, so "a//b" reads as "a/b".
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        // The first child of that name wins and there is no going back: if it lacks the next part
        // the search fails, even when a later sibling of the same name has it.
        for (Transform* child : current->children_)
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    c.erase(std::find(c.begin(), c.end(), this));
    // Clamped after the removal, so the index counts the remaining siblings: of 4 children 3
    // remain, and an index of 9 becomes 3, the end.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

void Transform::DetachChildren() {
    // A copy, because SetParent removes the child from children_ during the loop.
    auto copy = children_;
    for (Transform* child : copy) child->SetParent(nullptr, true);
}

std::string Transform::Path() const {
    // Built from this node upwards, with the root's name included, whereas Find matches names
    // starting at the children.
    std::string path = gameObject().name();
    for (const Transform* t = parent_; t; t = t->parent_)
        path = t->gameObject().name() + "/" + path;
    return path;
}

void Transform::RemoveChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace engine
