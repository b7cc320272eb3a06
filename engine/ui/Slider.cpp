/*
 * Keeps one value within its limits and mirrors it in the anchors of the fill and the handle. A
 * pointer position becomes a fraction of the screen rect and then a value; a change of limits or
 * rounding sends the stored value through Set again. Set constrains, compares, stores, shows and
 * announces, in that order.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::setMinValue(float v) {
    if (std::isnan(v)) {
        log::Warn("slider minimum of '{}' ignored: not a number", name());
        return;
    }
    min_ = v;
    // The stored value may now lie outside the limits; listeners hear of it only if it has to
    // move.
    Set(value_, true);
}

void Slider::setMaxValue(float v) {
    if (std::isnan(v)) {
        log::Warn("slider maximum of '{}' ignored: not a number", name());
        return;
    }
    max_ = v;
    Set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::Constrain(float v) const {
    if (wholeNumbers_) v = std::round(v);
    // The minimum may be above the maximum, but std::clamp needs its bounds in order.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (wholeNumbers_) {
        // Limits of 0.5 and 3.7 shrink to 1 and 3. Limits of 1.2 and 1.8 would give 2 and 1, so
        // the upper is raised to 2 to keep the bounds in order.
        lo = std::ceil(lo);
        hi = std::max(lo, std::floor(hi));
    }
    return std::clamp(v, lo, hi);
}

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) {
        log::Warn("slider value of '{}' ignored: not a number", name());
        return;
    }
    v = Constrain(v);
    if (v == value_) return;
    value_ = v;
    ShowValue();
    if (notify) onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
    // Swapped limits work too: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
    return min_ == max_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float t) {
    if (std::isnan(t)) {
        log::Warn("slider value of '{}' ignored: not a number", name());
        return;
    }
    setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetFromScreen(Vector2 screen) {
    const Rect r = RectTransform::Of(gameObject()).ScreenRect();
    float t = 0;
    switch (direction) {
        case Direction::LeftToRight:
            t = r.width > 0 ? (screen.x - r.x) / r.width : 0;
            break;
        case Direction::RightToLeft:
            t = r.width > 0 ? (r.xMax() - screen.x) / r.width : 0;
            break;
        case Direction::BottomToTop:
            t = r.height > 0 ? (screen.y - r.y) / r.height : 0;
            break;
        case Direction::TopToBottom:
            t = r.height > 0 ? (r.yMax() - screen.y) / r.height : 0;
            break;
    }
    setNormalizedValue(t);
}

void Slider::OnPressed(PointerEventData& e) {
    SetFromScreen(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromScreen(e.position);
}

void Slider::LateUpdate() {
    // Repeated each frame, so a new direction, fill or handle shows without a change of value.
    ShowValue();
}

void Slider::ShowValue() {
    const float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    const bool horizontal =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // At t = 0.25 a reversed fill spans 0.75 to 1, a normal one 0 to 0.25.
        if (reversed)
            lo[axis] = 1 - t;
        else
            hi[axis] = t;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // Both anchors share one point along the axis, so the handle moves without stretching that
        // way.
        lo[axis] = hi[axis] = reversed ? 1 - t : t;
        handle->SetAnchors(lo, hi);
    }
}

}  // namespace engine
