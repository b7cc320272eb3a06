// TrailRenderer: leaves a fading ribbon behind a moving object. It records the object's world
// position once a frame (in LateUpdate, after the game has moved it) and forgets points older
// than `time` seconds of scaled time.
#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

struct TrailPoint {
    Vector3 position{0};   // world
    double birthTime = 0;  // Time::time() when recorded, scaled seconds
};

class TrailRenderer : public Renderer {
public:
    TrailRenderer() : Renderer(RendererKind::Trail) {}

    // Seconds a point lives (> 0).
    float time() const { return time_; }
    void setTime(float seconds);
    // Ribbon width in world units (>= 0) at the newest and at the oldest point.
    float startWidth() const { return startWidth_; }
    void setStartWidth(float width);
    float endWidth() const { return endWidth_; }
    void setEndWidth(float width);
    Color startColor() const { return startColor_; }
    void setStartColor(const Color& c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void setEndColor(const Color& c) { endColor_ = c; }
    // While off, no new points are recorded; the old ones still age away.
    bool emitting() const { return emitting_; }
    void setEmitting(bool on) { emitting_ = on; }

    // Forgets every point (after a teleport or when a pooled object is reused).
    void Clear() { points_.clear(); }
    // Oldest first.
    const std::vector<TrailPoint>& points() const { return points_; }
    // A point's age as a part of `time`: 0 just recorded .. 1 about to go.
    float AgeFraction(const TrailPoint& point) const;
    float WidthAt(float ageFraction) const;
    Color ColorAt(float ageFraction) const;

    // A ribbon needs two points.
    bool hasContent() const override { return points_.size() >= 2; }
    // The points' box, widened by half the ribbon's width; the object's position with none.
    Bounds bounds() const override;

    void LateUpdate() override;

private:
    double now() const;

    float time_ = 1;
    float startWidth_ = 0.5f;
    float endWidth_ = 0;
    Color startColor_ = Color::white;
    Color endColor_ = Color::white.WithAlpha(0);
    bool emitting_ = true;
    std::vector<TrailPoint> points_;
};

}  // namespace engine
