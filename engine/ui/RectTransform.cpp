/*
 * Works out an element's rect from its parent's each time it is asked, walking up to the first
 * parent without a RectTransform, where the screen size takes over. No rect is cached, and the
 * position is held only in the Transform. Setters that change the shape therefore go through
 * Reshape, which notes the anchored positions first and writes new local positions afterwards.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cmath>
#include <utility>
#include <vector>

namespace engine {
namespace {

RectTransform* RectOf(const Transform* t) {
    return t ? t->gameObject().GetComponent<RectTransform>() : nullptr;
}

// Every element whose layout runs through `t` (children with a RectTransform, and theirs).
void CollectAnchored(const Transform& t, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    // Stops at a child without a RectTransform, since elements below it are laid out against the
    // screen.
    for (Transform* child : t.children())
        if (RectTransform* rt = RectOf(child)) {
            out.emplace_back(rt, rt->anchoredPosition());
            CollectAnchored(*child, out);
        }
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

bool RectTransform::Finite(Vector2 v, const char* what) const {
    if (std::isfinite(v.x) && std::isfinite(v.y)) return true;
    log::Warn("RectTransform {} of '{}' ignored: not a number", what, name());
    return false;
}

template <class Change>
void RectTransform::Reshape(Change&& change) {
    // Anchored positions are worked out from the present shape, so they must be read for the whole
    // subtree before the change; afterwards the old values could no longer be found.
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    kept.emplace_back(this, anchoredPosition());
    CollectAnchored(transform(), kept);
    change();
    for (auto& [rt, position] : kept) rt->SetLocalXY(rt->AnchorReference() + position);
}

void RectTransform::setAnchorMin(Vector2 v) {
    if (Finite(v, "anchorMin")) Reshape([&] { anchorMin_ = v; });
}

void RectTransform::setAnchorMax(Vector2 v) {
    if (Finite(v, "anchorMax")) Reshape([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (Finite(min, "anchorMin") && Finite(max, "anchorMax"))
        Reshape([&] {
            anchorMin_ = min;
            anchorMax_ = max;
        });
}

void RectTransform::setPivot(Vector2 v) {
    if (Finite(v, "pivot")) Reshape([&] { pivot_ = v; });
}

void RectTransform::setSizeDelta(Vector2 v) {
    if (Finite(v, "sizeDelta")) Reshape([&] { sizeDelta_ = v; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float pixels) {
    if (!std::isfinite(pixels)) {
        log::Warn("RectTransform size of '{}' ignored: not a number", name());
        return;
    }
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // The anchors already give `span` pixels and the size delta holds the rest: with a parent 400
    // wide and anchors at 0.25 and 0.75 the span is 200, so asking for 150 stores -50.
    const float span = ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    Vector2 delta = sizeDelta_;
    delta[i] = pixels - span;
    setSizeDelta(delta);
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(transform().localPosition()) - AnchorReference();
}

void RectTransform::setAnchoredPosition(Vector2 v) {
    if (Finite(v, "anchoredPosition")) SetLocalXY(AnchorReference() + v);
}

void RectTransform::SetLocalXY(Vector2 xy) {
    Vector3 p = transform().localPosition();
    transform().setLocalPosition({xy.x, xy.y, p.z});
}

Vector2 RectTransform::size() const {
    return ParentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    // Pivot (0.5, 0) and size 100 x 40 give (-50, 0, 100, 40).
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = transform().parent();
    if (const RectTransform* rt = RectOf(parent)) return rt->rect();
    const Engine& engine = gameObject().engine();
    const Vector2 screen(engine.config().screenWidth, engine.config().screenHeight);
    const Vector3 origin = parent ? parent->position() : Vector3(0);
    // The screen as seen from the parent's position: a parent at (100, 50) has the screen's
    // bottom-left corner at (-100, -50).
    return {-origin.x, -origin.y, screen.x, screen.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // Between spread anchors the pivot picks the point: 0.2 and 0.6 with pivot 0.5 give 0.4 of the
    // parent's size.
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.min() + parent.size() * anchor;
}

Rect RectTransform::ScreenRect() const {
    const Vector2 origin(transform().position());
    const Vector2 scale(transform().lossyScale());
    const Rect local = rect();
    const Vector2 a = origin + local.min() * scale;
    const Vector2 b = origin + local.max() * scale;
    // A negative scale swaps the corners, so they are sorted to keep width and height from going
    // negative.
    return Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

Vector2 RectTransform::ScreenPivot() const {
    return Vector2(transform().position());
}

float RectTransform::ScreenAngle() const {
    const Vector3 right = transform().rotation() * Vector3(1, 0, 0);
    // Seen edge-on, the right axis points along z and has no direction on the screen; atan2 would
    // turn rounding noise into an angle.
    if (std::abs(right.x) < 1e-6f && std::abs(right.y) < 1e-6f) return 0;
    return std::atan2(right.y, right.x) * math::kRad2Deg;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    return ScreenRect().ContainsTurned(screen, ScreenAngle(), ScreenPivot());
}

}  // namespace engine
