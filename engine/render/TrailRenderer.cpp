/*
 * Records a moving object's positions with their birth times and drops them as they age.
 * LateUpdate maintains the points, oldest first; AgeFraction turns a birth time into 0..1, which
 * WidthAt and ColorAt take to blend from start to end values.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TrailRenderer::setTime(float seconds) {
    // The negated test also rejects NaN. time_ has to stay positive because AgeFraction divides by
    // it.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        log::Warn("trail on '{}': time must be > 0 seconds, got {}; kept {}", name(), seconds,
                  time_);
        return;
    }
    time_ = seconds;
}

void TrailRenderer::setStartWidth(float width) {
    if (!(width >= 0)) {
        log::Warn("trail on '{}': startWidth must be >= 0, got {}; kept {}", name(), width,
                  startWidth_);
        return;
    }
    startWidth_ = width;
}

void TrailRenderer::setEndWidth(float width) {
    if (!(width >= 0)) {
        log::Warn("trail on '{}': endWidth must be >= 0, got {}; kept {}", name(), width,
                  endWidth_);
        return;
    }
    endWidth_ = width;
}

double TrailRenderer::now() const {
    return gameObject().engine().time().time;
}

float TrailRenderer::AgeFraction(const TrailPoint& p) const {
    // The subtraction is done in double and only the small result is narrowed, so precision holds
    // late in a long run. A point 0.5 s old with time_ 2 gives 0.25.
    return math::Clamp01(static_cast<float>((now() - p.birthTime) / time_));
}

float TrailRenderer::WidthAt(float f) const {
    return math::Lerp(startWidth_, endWidth_, f);
}

Color TrailRenderer::ColorAt(float f) const {
    return Color::Lerp(startColor_, endColor_, f);
}

void TrailRenderer::LateUpdate() {
    const double t = now();
    // Points expire oldest first, so the dead ones are a prefix.
    auto alive = std::find_if(points_.begin(), points_.end(),
                              [&](const TrailPoint& p) { return t - p.birthTime < time_; });
    points_.erase(points_.begin(), alive);
    // Comes after the expiry, so a trail that has stopped emitting still shrinks away.
    if (!emitting_) return;
    const Vector3 position = transform().position();
    // A frame that took no scaled time (time scale 0) moves the newest point instead of piling
    // up points that would all expire together.
    if (!points_.empty() && points_.back().birthTime == t)
        points_.back().position = position;
    else
        points_.push_back({position, t});
}

// The box grows from the first point, not from a default box, which could draw in the world
// origin. The wider end sets the padding, since either end may be the wider.
Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return {transform().position(), Vector3(0)};
    Bounds box{points_.front().position, Vector3(0)};
    for (const TrailPoint& p : points_) box.Encapsulate(p.position);
    box.Expand(std::max(startWidth_, endWidth_));
    return box;
}

}  // namespace engine
